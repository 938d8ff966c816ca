// The three preview pages: their bytes (GBK, CR LF, marker) and how they
// hold a module in the browser.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { launch, openPage, chromiumMissing } from './lib/browser.js';
import { PAGES, copyFilesDir, writePreview, readFixture } from './lib/pages.js';
import { fullWidthBox } from './lib/inspect.js';
import { repoFilesDir } from './lib/paths.js';

const skip = chromiumMissing();
const MARKERS = ['这里是自定主内容', '这里是自定义内容'];

describe('page files', () => {
  for (const [kind, page] of Object.entries(PAGES)) {
    test(`${kind}: GBK with CR LF, charset declared, marker once, assets present`, () => {
      const bytes = fs.readFileSync(path.join(repoFilesDir, page.source));
      const text = new TextDecoder('gbk', { fatal: true }).decode(bytes);
      assert.equal(/\r(?!\n)|(?<!\r)\n/.test(text), false, 'every line ends in CR LF');
      assert.ok(text.endsWith('\r\n'));
      assert.match(text, /<meta charset="gbk">/i);
      for (const marker of MARKERS) {
        assert.equal(text.split(marker).length - 1, marker === page.marker ? 1 : 0, `marker ${marker}`);
      }
      const refs = [...text.matchAll(/\b(?:src|href)="([^"#][^"]*)"/g)].map((m) => m[1]);
      assert.deepEqual(refs.sort(), ['quorvel-shop.css', 'quorvel-widgets.js']);
      for (const ref of refs) assert.ok(fs.existsSync(path.join(repoFilesDir, ref)), ref);
    });
  }

  test('script and style sheet are ASCII, so the page encoding never matters', () => {
    for (const name of ['quorvel-widgets.js', 'quorvel-shop.css']) {
      const bytes = fs.readFileSync(path.join(repoFilesDir, name));
      assert.equal(bytes.findIndex((b) => b > 0x7e || (b < 0x20 && b !== 0x0a && b !== 0x0d && b !== 0x09)), -1, name);
    }
  });

  test('the colour chart: GBK with CR LF, charset declared, every colour labelled with its code, nothing from outside', () => {
    const text = new TextDecoder('gbk', { fatal: true }).decode(fs.readFileSync(path.join(repoFilesDir, '颜色表.html')));
    assert.equal(/\r(?!\n)|(?<!\r)\n/.test(text), false, 'every line ends in CR LF');
    assert.match(text, /<meta charset="gbk">/i);
    assert.equal(/\b(?:src|href)=/.test(text), false);
    const cells = [...text.matchAll(/<td style="background:#([0-9A-F]{6});[^"]*">([0-9A-F]{6})<\/td>/g)];
    assert.ok(cells.length >= 216, `${cells.length} colours`);
    for (const [, background, label] of cells) assert.equal(label, background);
  });
});

describe('pages in the browser', { skip }, () => {
  let browser;
  let dir;
  before(async () => { browser = await launch(); dir = copyFilesDir(); });
  after(async () => { if (browser) await browser.close(); });

  for (const [kind, page] of Object.entries(PAGES)) {
    test(`${kind}: a full-width module spans the 1920-pixel page, centred; the column stays put`, async () => {
      const file = writePreview(dir, kind, readFixture('fullscreen-poster.html'));
      const { page: p, context, report } = await openPage(browser, file);
      try {
        const text = await p.evaluate(() => document.body.innerText);
        for (const marker of MARKERS) assert.ok(!text.includes(marker), 'marker gone');
        const box = await p.evaluate(fullWidthBox);
        assert.deepEqual([box.left, box.width, box.page, box.scrollWidth], [0, 1920, 1920, 1920]);

        const styles = await p.evaluate(() => {
          const probe = (cls) => {
            const el = document.createElement('div');
            el.className = cls;
            document.body.appendChild(el);
            const s = getComputedStyle(el);
            const out = { display: s.display, position: s.position, width: s.width };
            el.remove();
            return out;
          };
          return { hidden: probe('hidden').display, trigger: probe('footer-more-trigger'), script: !!window.QuorvelWidgets };
        });
        assert.deepEqual(styles, { hidden: 'none', trigger: { display: 'block', position: 'absolute', width: '37px' }, script: true });

        if (page.column) {
          const column = await p.evaluate(() => {
            const r = document.querySelector('.qv-custom').getBoundingClientRect();
            const sign = document.querySelector('.qv-sign').getBoundingClientRect();
            return [r.left, r.width, sign.left, sign.width, sign.height];
          });
          const left = (1920 - page.column) / 2;
          assert.deepEqual(column, [left, page.column, left, page.column, 120]);
          const below = await p.evaluate(() => {
            const module = document.querySelector('.qv-custom').getBoundingClientRect();
            const next = document.querySelector('.qv-custom + .qv-module').getBoundingClientRect();
            return next.top - module.top;
          });
          assert.equal(below, 490 + 10, 'the module reserves its height (500 less the 10-pixel pull) and the next module follows');
        }
        assert.deepEqual(report.errors, []);
        assert.deepEqual(report.warnings, []);
      } finally {
        await context.close();
      }
    });
  }

  // As in the shop, the custom module's body (skin-box-bd) holds floated
  // blocks and clips what is wider than the column; code that uses the
  // class for a box of its own gets it clipped too.
  for (const [kind, page] of Object.entries(PAGES).filter(([, p]) => p.column)) {
    test(`${kind}: the module holds floated blocks and its body clips`, async () => {
      const content = [
        '<div style="float:left;width:400px;height:300px;background:#9ab;"></div>',
        '<div class="skin-box-bd" style="float:left;width:100px;height:50px;">',
        '<div id="inner" style="width:400px;height:50px;background:#c98;"></div></div>',
        '<div id="wide" style="clear:both;width:1500px;height:40px;background:#8a9;"></div>',
      ].join('\n');
      const file = writePreview(dir, kind, content);
      const { page: p, context, report } = await openPage(browser, file);
      try {
        const seen = await p.evaluate(() => {
          const module = document.querySelector('.qv-custom').getBoundingClientRect();
          const next = document.querySelector('.qv-custom + .qv-module').getBoundingClientRect();
          const box = document.querySelector('.qv-custom .skin-box-bd .skin-box-bd').getBoundingClientRect();
          const wide = document.getElementById('wide').getBoundingClientRect();
          const at = (x, y) => (document.elementFromPoint(x, y) || {}).id || '';
          return {
            below: next.top - module.top,
            inBox: at(box.left + 50, box.top + 25),
            pastBox: at(box.right + 50, box.top + 25),
            inColumn: at(module.right - 20, wide.top + 20),
            pastColumn: at(module.right + 20, wide.top + 20),
          };
        });
        assert.deepEqual(seen, { below: 300 + 40 + 10, inBox: 'inner', pastBox: '', inColumn: 'wide', pastColumn: '' },
          `${page.column}-pixel column`);
        assert.deepEqual(report.errors, []);
      } finally {
        await context.close();
      }
    });
  }
});

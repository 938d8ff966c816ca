// Every generator window's default output, previewed through quorvel-cli
// and looked at as a shopper would. A window is tested as soon as the
// program lists it; the table says what to check beyond the generic checks.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { launch, openPage, chromiumMissing } from './lib/browser.js';
import { copyFilesDir, fromGbk, PAGES } from './lib/pages.js';
import { binDir } from './lib/paths.js';
import { cliMissing, listWindows } from './lib/cli.js';
import { WINDOWS, previewPages, clockFor } from './lib/windows.js';
import { fullWidthBox, shownPanels, seenBox, countdownState, uncoveredTrigger } from './lib/inspect.js';
import { meanDifference } from './lib/png.js';

function config(text) {
  return JSON.parse(text.replace(/'/g, '"'));
}

const CHECKS = {
  async fullWidth({ page }) {
    const box = await page.evaluate(fullWidthBox);
    assert.ok(box, 'a full-width wrapper');
    assert.ok(box.width >= 1920, `spans the page: ${box.width}`);
    assert.ok(Math.abs(box.left + box.width / 2 - box.page / 2) <= 1, `centred: left ${box.left}`);
    assert.equal(box.scrollWidth, box.page, 'no sideways scrolling');
  },

  async flash({ page, html }) {
    const sizes = [...html.matchAll(/<embed\b[^>]*>/gi)].map((m) => [
      Number((/\bwidth="(\d+)"/.exec(m[0]) || [])[1]), Number((/\bheight="(\d+)"/.exec(m[0]) || [])[1])]);
    assert.ok(sizes.length > 0, 'the code has flash');
    assert.equal(await page.locator('embed').count(), 0);
    const boxes = await page.locator('.quorvel-flash').evaluateAll((els) => els.map((e) => {
      const r = e.getBoundingClientRect();
      return [r.width, r.height];
    }));
    assert.deepEqual(boxes, sizes);
  },

  async carousel({ page }) {
    const carousel = page.locator('[data-widget-type="Carousel"]').first();
    const cfg = config(await carousel.getAttribute('data-widget-config'));
    const count = await carousel.evaluate((w) => w.querySelector('.ks-switchable-content').children.length);
    const shown = () => carousel.evaluate(shownPanels);
    const view = await carousel.evaluate((w) => {
      let clip = w.querySelector('.ks-switchable-content').parentElement;
      while (clip !== w && getComputedStyle(clip).overflow !== 'hidden') clip = clip.parentElement;
      const r = clip.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    const settle = ((Number(cfg.duration) || 0.5) * 1000) + 300;
    const twoRows = String(cfg.activeTriggerCls).replace(/^\./, '') === 'hidden'
      && await carousel.evaluate((w) => w.getElementsByClassName('ks-switchable-nav').length >= 2);
    const expectAt = async (i, why) => {
      assert.deepEqual(await shown(), [i], why);
      if (twoRows) {
        for (let k = 0; k < count; k++) {
          assert.equal(await carousel.evaluate(uncoveredTrigger, k), k === i, `${why}: navigation item ${k} ${k === i ? '' : 'not '}in the current colour`);
        }
      }
    };

    await expectAt(0, 'exactly one slide at start');
    let at = 0;
    if (cfg.autoplay) {
      const interval = (Number(cfg.interval) || 5) * 1000;
      await page.clock.runFor(interval - 200);
      await expectAt(0, 'still before the interval');
      await page.clock.runFor(200 + settle);
      await expectAt(1, 'advanced after the interval');
      at = 1;
    }
    const hover = async () => {
      await page.mouse.move(view.x, view.y, { steps: 2 });
      await page.clock.runFor(200);
    };
    const click = async (locator) => {
      await hover();
      const box = await locator.evaluate(seenBox);
      assert.ok(box.shown && box.onTop, 'the control is visible');
      await page.mouse.click(box.cx, box.cy);
      await page.clock.runFor(settle);
    };
    const cls = (name) => `.${String(name).replace(/^\./, '')}`;
    const next = carousel.locator(cls(cfg.nextBtnCls)).first();
    const prev = carousel.locator(cls(cfg.prevBtnCls)).first();
    for (const [button, step] of [[next, 1], [next, 1], [prev, -1]]) {
      await click(button);
      at = (at + step + count) % count;
      await expectAt(at, `after ${step > 0 ? 'next' : 'previous'}`);
    }
    const target = (at + 1) % count;
    await click(carousel.locator(`.ks-switchable-nav >> nth=0`).locator(':scope > *').nth(target));
    await expectAt(target, 'after a click on its navigation');
  },

  async popupArrows({ page }) {
    const carousel = page.locator('[data-widget-type="Carousel"]').first();
    const box = await carousel.evaluate((w) => {
      const r = w.querySelector('.ks-switchable-content').parentElement.parentElement.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    });
    const popups = carousel.locator('[data-widget-type="Popup"]');
    assert.ok(await popups.count() >= 2, 'arrows are pop-ups');
    await page.mouse.move(5, Math.min(box.bottom + 20, page.viewportSize().height - 2));
    await page.clock.runFor(300);
    for (const p of await popups.all()) assert.equal((await p.evaluate(seenBox)).shown, false, 'hidden while the mouse is elsewhere');
    await page.mouse.move((box.left + box.right) / 2, (box.top + box.bottom) / 2, { steps: 2 });
    await page.clock.runFor(200);
    for (const p of await popups.all()) {
      const b = await p.evaluate(seenBox);
      assert.ok(b.shown && b.onTop, 'arrow shown on top while hovering');
      assert.ok(b.left >= box.left && b.left + b.width <= box.right && b.top >= box.top && b.top + b.height <= box.bottom,
        `arrow over the carousel: ${JSON.stringify(b)} in ${JSON.stringify(box)}`);
    }
  },

  async countdown({ page }) {
    const widget = page.locator('[data-widget-type="Countdown"]').first();
    let s = await widget.evaluate(countdownState);
    assert.ok(s.runShown && !s.endShown, 'running part shown');
    assert.ok(Math.abs(s.left - 90) <= 1, `90 s left, shows ${JSON.stringify(s.texts)}`);
    await page.clock.runFor(2000);
    const later = await widget.evaluate(countdownState);
    assert.equal(later.left, s.left - 2, 'counts down');
    await page.clock.runFor(90000);
    s = await widget.evaluate(countdownState);
    assert.equal(s.runShown, false, 'running part gone at the end');
    if (s.endCount) assert.ok(s.endShown, 'end part shown');
  },

  async fixedBackground({ page }) {
    const bg = await page.evaluate(() => {
      const s = getComputedStyle(document.body);
      return { attachment: s.backgroundAttachment, image: s.backgroundImage };
    });
    assert.equal(bg.attachment, 'fixed');
    assert.match(bg.image, /^url\(/);
    // a patch of page background beside the column, below the navigation bar
    // before and after scrolling
    const patch = () => page.screenshot({ clip: { x: 0, y: 260, width: 400, height: 120 } });
    const still = await patch();
    await page.evaluate(() => window.scrollTo(0, 150));
    assert.equal(await page.evaluate(() => window.scrollY), 150);
    const fixed = meanDifference(still, await patch());
    assert.ok(fixed < 0.5, `background stays while the page scrolls (differs by ${fixed})`);
    await page.evaluate(() => { document.body.style.backgroundAttachment = 'scroll'; });
    const moved = meanDifference(still, await patch());
    assert.ok(moved > 1, `the patch shows the background: it moves once not fixed (${moved})`);
  },
};

const missing = chromiumMissing() || cliMissing();
const windows = missing ? [] : listWindows();

if (missing) test('generator windows through quorvel-cli', { skip: missing }, () => {});
else describe('generator windows through quorvel-cli', () => {
  let browser;
  let dir;
  before(async () => {
    browser = await launch();
    dir = copyFilesDir(`${binDir}/files`);
  });
  after(async () => { if (browser) await browser.close(); });

  test('the program lists its windows', () => {
    assert.ok(windows.length > 0);
    for (const w of windows) assert.ok(w.caption && w.title, JSON.stringify(w));
  });

  for (const { caption } of windows) {
    const entry = WINDOWS[caption] || { checks: [] };
    test(`${caption}: ${['loads', ...entry.checks].join(', ')}`, async (t) => {
      const pages = previewPages(caption, dir);
      if (!pages.length) {
        t.skip('the window shows no code to preview');
        return;
      }
      for (const { label, kind, file } of pages) {
        const html = fromGbk(fs.readFileSync(file));
        const viewport = entry.checks.includes('fixedBackground') ? { width: 1920, height: 500 } : undefined;
        const { page, context, report } = await openPage(browser, file, { clock: clockFor(html), viewport });
        try {
          // generic: the code replaced the marker, the page loads whole, no widget failed
          assert.ok(!html.includes(PAGES[kind].marker), `${label}: marker replaced`);
          assert.ok(await page.evaluate(() => !!(window.QuorvelWidgets && window.QuorvelWidgets.last)), `${label}: widgets started`);
          const inert = entry.inert || 0;
          assert.equal(await page.locator('[data-quorvel-widget="inert"]').count(), inert, report.warnings.join('\n'));
          for (const check of entry.checks) await CHECKS[check]({ page, html, label });
          assert.deepEqual(report.errors, [], label);
          assert.equal(report.warnings.length, inert, `${label}: ${report.warnings.join('\n')}`);
        } finally {
          await context.close();
        }
      }
    });
  }
});

// Windows whose previews change with time, watched with the page clock
// (no waiting): the marquees stay full across the page for a minute and a
// half, the countdowns count down from their default end time, and the
// tabs under the bottom tray's carousel mark the current one.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { launch, openPage, chromiumMissing } from './lib/browser.js';
import { copyFilesDir } from './lib/pages.js';
import { binDir } from './lib/paths.js';
import { cliMissing } from './lib/cli.js';
import { previewPages } from './lib/windows.js';
import { countdownState } from './lib/inspect.js';
import { decodePng } from './lib/png.js';

const missing = chromiumMissing() || cliMissing();

// The x positions (every 10 px) across the page where, on the strip's
// middle line, no picture of the strip is seen: neither a picture nor the
// place of one (its item or span, with the spacing the strip puts between
// pictures).
function emptyStretches() {
  const strip = document.querySelector('.qv-custom [data-widget-type="Carousel"]');
  const r = strip.getBoundingClientRect();
  const y = r.top + r.height / 2;
  const empty = [];
  for (let x = 5; x < document.documentElement.clientWidth; x += 10) {
    const hit = document.elementFromPoint(x, y);
    const place = hit && (hit.tagName === 'IMG' || hit.tagName === 'LI' ? hit : hit.closest('span'));
    if (!place || !strip.contains(place)) empty.push(x);
  }
  return empty;
}

if (missing) test('previews over time', { skip: missing }, () => {});
else describe('previews over time', () => {
  let browser;
  let dir;
  before(async () => {
    browser = await launch();
    dir = copyFilesDir(`${binDir}/files`);
  });
  after(async () => {
    if (browser) await browser.close();
    if (dir) fs.rmSync(dir, { recursive: true, force: true });
  });

  async function open(caption) {
    const [{ file }] = previewPages(caption, dir);
    // the real date: the countdowns' default end time lies ahead of it
    return openPage(browser, file, { clock: Date.now(), viewport: { width: 1920, height: 1000 } });
  }

  for (const caption of ['全屏跑马灯', '十图全屏跑马灯']) {
    test(`${caption}: pictures across the whole page at every second from 0 to 90 s`, async () => {
      const { page, context, report } = await open(caption);
      try {
        for (let second = 0; second <= 90; second++) {
          if (second) await page.clock.runFor(1000);
          const empty = await page.evaluate(emptyStretches);
          assert.deepEqual(empty, [], `${second} s: no picture at x = ${empty.slice(0, 5).join(', ')}${empty.length > 5 ? ' ...' : ''}`);
        }
        assert.deepEqual(report.errors, []);
      } finally {
        await context.close();
      }
    });
  }

  for (const caption of ['全屏倒数计时A', '全屏倒数计时B']) {
    test(`${caption}: counts down to its default end time`, async () => {
      const { page, context, report } = await open(caption);
      try {
        const widget = page.locator('[data-widget-type="Countdown"]').first();
        const before = await widget.evaluate(countdownState);
        assert.ok(before.runShown && !before.endShown, 'running, not ended');
        for (const [unit, text] of Object.entries(before.texts)) assert.match(String(text), /^\d{2,}$/, `${unit}: ${text}`);
        assert.ok(before.left > 0, 'time left');
        await page.clock.runFor(3000);
        const after = await widget.evaluate(countdownState);
        assert.equal(before.left - after.left, 3, 'three seconds later');
        assert.deepEqual(report.errors, []);
      } finally {
        await context.close();
      }
    });
  }

  test('五图底部卡盘轮播: the tab of the picture shown is marked, and the mark moves on with it', async () => {
    const { page, context, report } = await open('五图底部卡盘轮播');
    try {
      const tabs = page.locator('.qv-custom .fenrik-trigger').first().locator(':scope > *');
      // the mean colour of a tab as seen
      // (the current tab itself is unseen: what is seen at its place counts)
      const colour = async (i) => {
        const png = decodePng(await page.screenshot({ clip: await tabs.nth(i).boundingBox() }));
        const sum = [0, 0, 0];
        for (let p = 0; p < png.width * png.height; p++) for (let c = 0; c < 3; c++) sum[c] += png.pixels[p * png.channels + c];
        return sum.map((v) => v / (png.width * png.height));
      };
      const distance = (a, b) => Math.max(...a.map((v, c) => Math.abs(v - b[c])));
      // the current tab looks unlike the others, which look alike
      const looks = async (current) => {
        const colours = await Promise.all([0, 1, 2, 3, 4].map(colour));
        for (const other of [0, 1, 2, 3, 4].filter((i) => i !== current)) {
          assert.ok(distance(colours[current], colours[other]) > 20,
            `tab ${current + 1} (${colours[current].map(Math.round)}) stands out from tab ${other + 1} (${colours[other].map(Math.round)})`);
        }
      };
      await looks(0);
      await page.clock.runFor(4000 + 500 + 100);
      await looks(1);
      assert.deepEqual(report.errors, []);
    } finally {
      await context.close();
    }
  });
});

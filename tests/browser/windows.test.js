// Every generator window's default output, previewed through quorvel-cli
// and looked at as a shopper would. A window is tested as soon as the
// program lists it; the table says what to check beyond the generic checks.
// With its defaults every window must show all its pictures and stay in
// its place on the page (lib/reach.js).
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { launch, openPage, chromiumMissing } from './lib/browser.js';
import { copyFilesDir, fromGbk, PAGES } from './lib/pages.js';
import { binDir } from './lib/paths.js';
import { cliMissing, listWindows } from './lib/cli.js';
import { WINDOWS, previewPages, clockFor } from './lib/windows.js';
import { CHECKS } from './lib/checks.js';
import { moduleReach, pictureFaults } from './lib/reach.js';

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
  after(async () => {
    if (browser) await browser.close();
    if (dir) fs.rmSync(dir, { recursive: true, force: true });
  });

  test('the program lists its windows', () => {
    assert.ok(windows.length > 0);
    for (const w of windows) assert.ok(w.caption && w.title, JSON.stringify(w));
  });

  const runs = windows.flatMap(({ caption }) => {
    const entry = WINDOWS[caption] || { checks: [] };
    return [{ caption, entry, settings: [] },
      ...(entry.variants || []).map((v) => ({ caption, entry: { ...entry, ...v }, settings: v.settings }))];
  });
  for (const { caption, entry, settings } of runs) {
    const name = settings.length ? `${caption} with ${settings.join(' ')}` : caption;
    test(`${name}: ${['loads', ...entry.checks].join(', ')}`, async (t) => {
      const pages = previewPages(caption, dir, settings);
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
          if (!settings.length) {
            // the defaults make a finished module: every picture shows, and
            // nothing reaches into the next module or under the navigation
            // bar beyond what the window's row allows on purpose
            assert.deepEqual(await page.evaluate(pictureFaults), [], `${label}: pictures`);
            const reach = await page.evaluate(moduleReach);
            const allowed = entry.reaches || { below: 0, above: 0 };
            assert.ok(reach.below <= allowed.below && reach.above <= allowed.above, `${label}: ${reach.parts.join('; ')}`);
          }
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

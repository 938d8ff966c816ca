// The browser face served by the Windows build (quorvel-cli.exe serve under
// Wine), driven by the Linux chromium: the catalogue lists the windows, and
// a window's live preview follows what is typed into its form.
//
//   node tests/windows/face.mjs ADDRESS
// (ADDRESS: the line quorvel-cli.exe serve printed). Exits 0 when it works.
import assert from 'node:assert/strict';
import { launch } from '../browser/lib/browser.js';
import { faceContext, windowAddress } from '../browser/lib/serve.js';

const address = process.argv[2];
assert.match(address || '', /^http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]{32}\/$/, 'an address with a token on 127.0.0.1');

const browser = await launch();
try {
  const context = await faceContext(browser, address);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e && e.message)));
  await page.goto(address);
  const shown = await page.locator('[data-window]').evaluateAll((as) => as.map((a) => a.getAttribute('data-window')));
  assert.ok(shown.includes('全屏轮播－数字导行'), 'the catalogue lists the windows');

  await page.goto(windowAddress(address, '全屏轮播－数字导行'));
  const frame = page.frame({ name: 'preview' });
  const version = () => frame.evaluate(() => Number(document.documentElement.getAttribute('data-quorvel-version')));
  await frame.waitForFunction(() => document.documentElement.hasAttribute('data-quorvel-version'));
  const before = await version();
  const picture = 'https://img.example/quorvel/图片-1920x500.jpg';
  await page.locator('[data-control="图片1"]').fill(picture);
  await frame.waitForFunction((v) => Number(document.documentElement.getAttribute('data-quorvel-version')) > v, before);
  const html = await frame.evaluate(() => document.querySelector('[data-quorvel-live]').innerHTML);
  assert.ok(html.includes('img.example/quorvel/'), 'the live module shows the typed picture');
  assert.deepEqual(errors, []);
  console.log('face: the catalogue and a live preview work');
} finally {
  await browser.close();
}

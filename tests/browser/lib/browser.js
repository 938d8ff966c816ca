// Headless Debian chromium driven by playwright-core; nothing is downloaded.
import fs from 'node:fs';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { pictureHints, pictureFor } from './pictures.js';
import { fromGbk } from './pages.js';

export const CHROMIUM = process.env.QUORVEL_CHROMIUM || '/usr/bin/chromium';

export function chromiumMissing() {
  return fs.existsSync(CHROMIUM) ? false : `${CHROMIUM} not found (apt-get install -y chromium)`;
}

export function launch() {
  return chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run',
    ],
  });
}

export const VIEWPORT = { width: 1920, height: 900 };

// Opens a preview page file. Pictures on the web are answered with local
// drawings, everything else off this machine is refused. `clock` (ms since
// the epoch) stops the page's clock at that time before the page loads;
// tests then move time with page.clock.runFor. `refusePictures` (a RegExp):
// pictures whose address matches fail as on a server that does not exist.
// `beforeLoad(page)` runs just before the page is loaded. Returns the page
// and what it reported.
export async function openPage(browser, file, { clock, viewport = VIEWPORT, refusePictures, beforeLoad } = {}) {
  const context = await browser.newContext({ viewport, timezoneId: 'Asia/Shanghai', locale: 'zh-CN' });
  const hints = pictureHints(fromGbk(fs.readFileSync(file)));
  await context.route(/^https?:/i, (route) => {
    const request = route.request();
    if (request.resourceType() === 'image') {
      const url = request.url();
      if (refusePictures && refusePictures.test(url)) return route.abort('namenotresolved');
      return route.fulfill({ status: 200, contentType: 'image/svg+xml', body: pictureFor(url, hints.get(url)) });
    }
    return route.abort('blockedbyclient');
  });
  const page = await context.newPage();
  const report = { errors: [], warnings: [], console: [] };
  page.on('pageerror', (e) => report.errors.push(String(e && e.message)));
  page.on('console', (m) => {
    report.console.push(`${m.type()}: ${m.text()}`);
    if (m.type() === 'warning' && m.text().startsWith('[Quorvel widgets]')) report.warnings.push(m.text());
  });
  if (clock !== undefined) {
    await page.clock.install({ time: clock - 1000 });
    await page.clock.pauseAt(clock);
  }
  if (beforeLoad) await beforeLoad(page);
  await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
  return { page, context, report };
}

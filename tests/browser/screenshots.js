// Writes PNGs of the preview page(s) of every window quorvel-cli lists, as
// a user sees them offline:
//   node screenshots.js OUTDIR [--after SECONDS]
// Pictures on the web fail to load, so the preview's own stand-ins show
// (each labelled with its file name and drawn size). Time runs on the page
// clock from the real date: a shot once the widgets have run for 2 s, and
// with --after a second one at that many seconds.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, openPage, chromiumMissing } from './lib/browser.js';
import { copyFilesDir } from './lib/pages.js';
import { binDir } from './lib/paths.js';
import { cliMissing, listWindows } from './lib/cli.js';
import { previewPages } from './lib/windows.js';

const args = process.argv.slice(2);
const afterAt = args.indexOf('--after');
const after = afterAt >= 0 ? Number(args.splice(afterAt, 2)[1]) : null;
if (after !== null && !(after > 2)) {
  console.error('screenshots: --after takes a number of seconds above 2');
  process.exit(2);
}
const outDir = path.resolve(args[0] || path.join(os.tmpdir(), 'quorvel-screenshots'));
const FIRST = 2; // seconds

const missing = chromiumMissing() || cliMissing();
if (missing) {
  console.error(`screenshots: ${missing}`);
  process.exit(1);
}
fs.mkdirSync(outDir, { recursive: true });

// The widgets have started and every picture has loaded or got its stand-in.
function settled() {
  return !!(window.QuorvelWidgets && window.QuorvelWidgets.last)
    && [...document.images].every((img) => img.complete && (img.naturalWidth > 0 || img.hasAttribute('data-quorvel-stand-in')));
}

const browser = await launch();
const dir = copyFilesDir(path.join(binDir, 'files'));
let n = 0;
try {
  for (const { caption } of listWindows()) {
    const pages = previewPages(caption, dir);
    if (!pages.length) {
      console.log(`-  ${caption}: shows no code to preview`);
      continue;
    }
    for (const { label, file } of pages) {
      n++;
      const { page, context } = await openPage(browser, file, { clock: Date.now(), refusePictures: /^https?:/i });
      try {
        await page.waitForFunction(settled, null, { timeout: 10000 }).catch(() => {});
        // a <marquee> notice scrolls in real time, outside the page clock
        if (await page.locator('marquee').count()) await page.waitForTimeout(1500);
        const base = `${String(n).padStart(2, '0')}-${caption}${pages.length > 1 ? `-${label}` : ''}`.replace(/[\\/:*?"<>|\s]+/g, '_');
        const shoot = async (seconds) => {
          const shot = path.join(outDir, `${base}-${seconds}s.png`);
          await page.screenshot({ path: shot, fullPage: true });
          console.log(shot);
        };
        await page.clock.runFor(FIRST * 1000);
        await shoot(FIRST);
        if (after !== null) {
          await page.clock.runFor((after - FIRST) * 1000);
          await shoot(after);
        }
      } finally {
        await context.close();
      }
    }
  }
} finally {
  await browser.close();
  fs.rmSync(dir, { recursive: true, force: true });
}

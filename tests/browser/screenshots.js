// Writes one PNG per preview page of every window quorvel-cli lists:
//   node screenshots.js OUTDIR
// Pictures on the web are drawn locally (labelled with their file name and
// size), so the shots show layout and widgets without network.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, openPage, chromiumMissing } from './lib/browser.js';
import { copyFilesDir } from './lib/pages.js';
import { binDir } from './lib/paths.js';
import { cliMissing, listWindows } from './lib/cli.js';
import { previewPages } from './lib/windows.js';

const outDir = path.resolve(process.argv[2] || path.join(os.tmpdir(), 'quorvel-screenshots'));
const missing = chromiumMissing() || cliMissing();
if (missing) {
  console.error(`screenshots: ${missing}`);
  process.exit(1);
}
fs.mkdirSync(outDir, { recursive: true });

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
      const { page, context } = await openPage(browser, file);
      await page.waitForTimeout(400);
      const name = `${String(n).padStart(2, '0')}-${caption}${pages.length > 1 ? `-${label}` : ''}.png`
        .replace(/[\\/:*?"<>|\s]+/g, '_');
      const shot = path.join(outDir, name);
      await page.screenshot({ path: shot, fullPage: true });
      await context.close();
      console.log(shot);
    }
  }
} finally {
  await browser.close();
}

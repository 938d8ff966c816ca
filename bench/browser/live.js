// The live preview through quorvel-cli serve, in headless chromium:
// - the median time from an input event in the browser face to the new
//   module in the preview frame, for the heaviest window (the one whose
//   default code is longest), typing one character at a time with a pause
//   between (each edit its own build);
// - the memory (resident set) of the serve process with 10 windows open in
//   the face, each with its live preview following.
//   node live.js [ROUNDS]
import fs from 'node:fs';
import { execFileSync } from 'node:child_process';
import { launch } from '../../tests/browser/lib/browser.js';
import { copyFilesDir } from '../../tests/browser/lib/pages.js';
import { binDir } from '../../tests/browser/lib/paths.js';
import { cliPath, listWindows } from '../../tests/browser/lib/cli.js';
import { startServe, windowAddress, faceContext } from '../../tests/browser/lib/serve.js';

const rounds = Number(process.argv[2]) || 30;

function generated(caption) {
  try {
    return execFileSync(cliPath, ['generate', caption], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  } catch {
    return '';
  }
}

function firstEditBox(caption) {
  return execFileSync(cliPath, ['controls', caption], { encoding: 'utf8' }).split('\n').map((l) => l.split('\t'))
    .find((f) => (f[1] === 'edit') && f[4] === 'visible')[0];
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}

function rssMb(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+)/.exec(status)[1]) / 1024;
}

const windows = listWindows().map(({ caption }) => ({ caption, size: generated(caption).length }));
windows.sort((a, b) => b.size - a.size);
const heaviest = windows[0];
const box = firstEditBox(heaviest.caption);

const dir = copyFilesDir(`${binDir}/files`);
const serve = await startServe(dir);
const browser = await launch();
try {
  const context = await faceContext(browser, serve.address);
  const page = await context.newPage();
  await page.goto(windowAddress(serve.address, heaviest.caption));
  const input = page.locator(`[data-control="${box}"]`);
  await input.waitFor();
  const frame = page.frame({ name: 'preview' });
  await frame.waitForFunction(() => document.documentElement.hasAttribute('data-quorvel-version'));
  // The frame notes when its module was last replaced (absolute time).
  await frame.evaluate(() => {
    const root = document.querySelector('[data-quorvel-live]');
    new MutationObserver(() => { window.__swappedAt = performance.timeOrigin + performance.now(); })
      .observe(root, { childList: true });
  });
  const times = [];
  for (let i = 0; i < rounds; i++) {
    const before = await frame.evaluate(() => Number(document.documentElement.getAttribute('data-quorvel-version')));
    const sentAt = await input.evaluate((e, text) => {
      e.value = text;
      const at = performance.timeOrigin + performance.now();
      e.dispatchEvent(new Event('input', { bubbles: true }));
      return at;
    }, `bench-${i}-${Date.now()}`);
    await frame.waitForFunction((v) => Number(document.documentElement.getAttribute('data-quorvel-version')) > v, before);
    times.push(await frame.evaluate(() => window.__swappedAt) - sentAt);
    await page.waitForTimeout(150); // a quiet spell: the next edit builds at once
  }
  console.log(`live preview, ${heaviest.caption} (${heaviest.size} characters of code), ${rounds} edits:`);
  console.log(`  input event to new module in the frame: median ${median(times).toFixed(1)} ms, ` +
    `min ${Math.min(...times).toFixed(1)} ms, max ${Math.max(...times).toFixed(1)} ms`);

  // Ten windows open in the face, each following.
  const pages = [page];
  for (const { caption } of windows.slice(1, 10)) {
    const p = await context.newPage();
    await p.goto(windowAddress(serve.address, caption));
    await p.frame({ name: 'preview' }).waitForFunction(() => document.documentElement.hasAttribute('data-quorvel-version'));
    pages.push(p);
  }
  console.log(`serve with ${pages.length} windows open and following: ${rssMb(serve.pid).toFixed(1)} MB resident`);
} finally {
  await browser.close();
  await serve.stop();
}

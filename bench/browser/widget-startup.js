// How long the widget script takes to start every widget of a preview page
// holding 20 full-width carousels (60 widgets with their arrow pop-ups), in
// headless chromium. Each round loads the page afresh; the script measures
// its own start-up with performance.now().
//   node widget-startup.js [ROUNDS]
import { launch, openPage } from '../../tests/browser/lib/browser.js';
import { copyFilesDir, writePreview, readFixture } from '../../tests/browser/lib/pages.js';

const rounds = Number(process.argv[2]) || 30;
const carousels = 20;
const code = Array.from({ length: carousels }, () => readFixture('carousel-number.html')).join('\n');
const file = writePreview(copyFilesDir(), 'shop', code);

const browser = await launch();
const times = [];
let started = 0;
try {
  for (let i = 0; i < rounds + 1; i++) {
    const { page, context } = await openPage(browser, file);
    const last = await page.evaluate(() => window.QuorvelWidgets.last);
    await context.close();
    if (i === 0) continue; // warm-up: first load compiles and caches
    times.push(last.ms);
    started = last.started;
  }
} finally {
  await browser.close();
}
times.sort((a, b) => a - b);
const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
console.log(`widget start-up, ${carousels} carousels (${started} widgets), ${rounds} page loads:`);
console.log(`  median ${at(0.5).toFixed(1)} ms   p90 ${at(0.9).toFixed(1)} ms   min ${times[0].toFixed(1)} ms   max ${times[times.length - 1].toFixed(1)} ms`);

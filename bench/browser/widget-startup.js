// How long the widget script takes to start every widget of a preview page
// holding 20 full-width carousels (60 widgets with their arrow pop-ups), in
// headless chromium. Each round loads the page afresh; the script measures
// its own start-up with performance.now(). Two pages: the carousels as
// generated (their pictures load), and the same with every picture given by
// data-ks-lazyload plus 20 inline backgrounds, none of which loads (the
// start-up then also swaps the lazy addresses in and tries the backgrounds;
// the stand-ins are drawn afterwards, as the failures arrive).
//   node widget-startup.js [ROUNDS]
import { launch, openPage } from '../../tests/browser/lib/browser.js';
import { copyFilesDir, writePreview, readFixture } from '../../tests/browser/lib/pages.js';

const rounds = Number(process.argv[2]) || 30;
const carousels = 20;
const code = Array.from({ length: carousels }, () => readFixture('carousel-number.html')).join('\n');
const failing = code.replace(/<img src="([^"]+)"/g, '<img src="" data-ks-lazyload="$1"')
  + Array.from({ length: carousels }, (_, i) =>
    `<div style="width:190px;height:100px;background:url(https://pictures.quorvel.invalid/wall-${i}.jpg) no-repeat;"></div>`).join('\n');
const dir = copyFilesDir();
const PAGES = [
  { name: 'as generated', file: writePreview(dir, 'shop', code) },
  { name: 'lazy pictures and backgrounds, none loads', file: writePreview(dir, 'bare', failing), refusePictures: /./ },
];

const browser = await launch();
try {
  for (const { name, file, refusePictures } of PAGES) {
    const times = [];
    let last = null;
    for (let i = 0; i < rounds + 1; i++) {
      const { page, context } = await openPage(browser, file, { refusePictures });
      const summary = await page.evaluate(() => window.QuorvelWidgets.last);
      await context.close();
      if (i === 0) continue; // warm-up: first load compiles and caches
      times.push(summary.ms);
      last = summary;
    }
    times.sort((a, b) => a - b);
    const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
    console.log(`widget start-up, ${carousels} carousels (${last.started} widgets, ${last.lazy} lazy pictures, `
      + `${last.backgrounds} backgrounds), ${name}, ${rounds} page loads:`);
    console.log(`  median ${at(0.5).toFixed(1)} ms   p90 ${at(0.9).toFixed(1)} ms   min ${times[0].toFixed(1)} ms   max ${times[times.length - 1].toFixed(1)} ms`);
  }
} finally {
  await browser.close();
}

// How long the widget script takes to start every widget of a preview page
// holding 20 full-width carousels (60 widgets with their arrow pop-ups), in
// headless chromium. Each round loads the page afresh; the script measures
// its own start-up with performance.now() (wall time), and a trace of the
// page gives the main thread's CPU time for running the script, which it
// starts the widgets in (compiling included): on a machine shared with
// other work the CPU time is the steadier figure. Two pages: the carousels as
// generated (their pictures load), and the same with every picture given by
// data-ks-lazyload plus 20 inline backgrounds, none of which loads (the
// start-up then also swaps the lazy addresses in; the stand-ins come later,
// as the failures arrive and once the page has loaded).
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

// Main-thread CPU time of running the widget script (a deferred script
// starts the widgets as it runs).
function scriptCpuMs(trace) {
  return trace.traceEvents.filter((e) => e.ph === 'X' && e.name === 'EvaluateScript'
    && /quorvel-widgets\.js/.test((e.args && e.args.data && e.args.data.url) || ''))
    .reduce((sum, e) => sum + (e.tdur || 0), 0) / 1000;
}

function figures(values) {
  const v = [...values].sort((a, b) => a - b);
  const at = (q) => v[Math.min(v.length - 1, Math.floor(q * v.length))];
  return `median ${at(0.5).toFixed(1)} ms   p90 ${at(0.9).toFixed(1)} ms   min ${v[0].toFixed(1)} ms   max ${v[v.length - 1].toFixed(1)} ms`;
}

const browser = await launch();
try {
  for (const { name, file, refusePictures } of PAGES) {
    const wall = [];
    const cpu = [];
    let last = null;
    for (let i = 0; i < rounds + 1; i++) {
      const { page, context } = await openPage(browser, file, {
        refusePictures,
        beforeLoad: (p) => browser.startTracing(p, { categories: ['devtools.timeline'] }),
      });
      const summary = await page.evaluate(() => window.QuorvelWidgets.last);
      const trace = JSON.parse((await browser.stopTracing()).toString());
      await context.close();
      if (i === 0) continue; // warm-up: first load compiles and caches
      wall.push(summary.ms);
      cpu.push(scriptCpuMs(trace));
      last = summary;
    }
    console.log(`widget start-up, ${carousels} carousels (${last.started} widgets, ${last.lazy} lazy pictures), `
      + `${name}, ${rounds} page loads:`);
    console.log(`  wall time     ${figures(wall)}`);
    console.log(`  CPU (script)  ${figures(cpu)}`);
  }
} finally {
  await browser.close();
}

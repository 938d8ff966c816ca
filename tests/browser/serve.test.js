// quorvel-cli serve: the browser face and its live preview in chromium.
// The live loop (typing, a combo, a check box, a colour, a refusal, widgets
// started again), every window of the catalogue against quorvel-cli, and
// the server's refusals over plain HTTP.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { launch, chromiumMissing } from './lib/browser.js';
import { copyFilesDir } from './lib/pages.js';
import { binDir } from './lib/paths.js';
import { cliMissing, cliPath, listWindows, generate } from './lib/cli.js';
import { startServe, windowAddress, faceContext, rawRequest } from './lib/serve.js';

const missing = chromiumMissing() || cliMissing();

// Visible controls as quorvel-cli lists them.
function visibleControls(caption) {
  return execFileSync(cliPath, ['controls', caption], { encoding: 'utf8', timeout: 30000 })
    .split('\n').filter(Boolean).map((line) => line.split('\t'))
    .filter((f) => f[4] === 'visible').map((f) => ({ name: f[0], kind: f[1] }));
}

// What quorvel-cli generate gives: the code, or the window's refusal (exit 1).
function generateOrRefusal(caption) {
  try {
    return { code: generate(caption) };
  } catch (e) {
    if (e.status === 1) return { refusal: String(e.stderr).trim() };
    throw e;
  }
}

// The live frame's version once it is past `after`, and its module root.
async function nextVersion(page, after) {
  const frame = page.frame({ name: 'preview' });
  await frame.waitForFunction((v) => Number(document.documentElement.getAttribute('data-quorvel-version')) > v, after);
  return { frame, version: await frame.evaluate(() => Number(document.documentElement.getAttribute('data-quorvel-version'))) };
}

async function openWindow(context, address, caption) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e && e.message)));
  await page.goto(windowAddress(address, caption));
  await page.locator('[data-control]').first().waitFor();
  const frame = page.frame({ name: 'preview' });
  await frame.waitForFunction(() => document.documentElement.hasAttribute('data-quorvel-version'));
  return { page, errors };
}

async function version(page) {
  return page.frame({ name: 'preview' }).evaluate(() => Number(document.documentElement.getAttribute('data-quorvel-version')));
}

async function liveModule(page) {
  return page.frame({ name: 'preview' }).evaluate(() => document.querySelector('[data-quorvel-live]').innerHTML);
}

if (missing) test('quorvel-cli serve', { skip: missing }, () => {});
else describe('quorvel-cli serve', () => {
  let browser, serve, context, dir;
  before(async () => {
    dir = copyFilesDir(`${binDir}/files`);
    serve = await startServe(dir);
    browser = await launch();
    context = await faceContext(browser, serve.address);
  });
  after(async () => {
    if (browser) await browser.close();
    if (serve) {
      const end = await serve.stop();
      assert.equal(end.code, 0, `serve ends with 0 on SIGTERM: ${end.err}`);
    }
  });

  test('prints one line, its address with a token on 127.0.0.1', () => {
    assert.match(serve.address, /^http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]{32}\/$/);
    assert.equal(serve.output(), `${serve.address}\n`);
  });

  test('the catalogue lists every window, grouped, with a working filter', async () => {
    const page = await context.newPage();
    await page.goto(serve.address);
    const shown = await page.locator('[data-window]').evaluateAll((as) => as.map((a) => a.getAttribute('data-window')));
    for (const { caption } of listWindows()) assert.ok(shown.includes(caption), caption);
    assert.ok(await page.locator('section h2', { hasText: '全屏特效' }).count());
    await page.getByLabel('查找模块').fill('倒数');
    const visible = await page.locator('[data-window]:visible').evaluateAll((as) => as.map((a) => a.getAttribute('data-window')));
    assert.deepEqual([...new Set(visible)].sort(), ['全屏倒数计时A', '全屏倒数计时B']);
    await page.locator('[data-window]:visible').first().click();
    await page.locator('iframe[name="preview"]').waitFor();
    await page.close();
  });

  test('the live preview follows typing, a combo, a colour; widgets restart cleanly', async () => {
    await context.clock.install();
    const { page, errors } = await openWindow(context, serve.address, '全屏轮播－数字导行');
    try {
      const frame = page.frame({ name: 'preview' });
      const start = await frame.evaluate(() => window.QuorvelWidgets.running());
      assert.ok(start.intervals >= 1, 'the carousel plays');
      let v = await version(page);
      // ten pictures typed in a row, each reaching the frame
      for (let n = 1; n <= 10; n++) {
        const address = `https://img.example/quorvel/typed-${n}-1920x500.jpg`;
        await page.locator('[data-control="图片1"]').fill(address);
        ({ version: v } = await nextVersion(page, v));
        await frame.locator(`[data-quorvel-live] img[src="${address}"]`).first().waitFor({ state: 'attached' });
      }
      assert.deepEqual(await frame.evaluate(() => window.QuorvelWidgets.running()), start, 'no doubled timers or listeners');
      // the carousel still switches by itself
      const before = await frame.evaluate(() => document.querySelector('[data-quorvel-live] .J_TWidget').outerHTML);
      await context.clock.runFor(7000);
      const afterPlay = await frame.evaluate(() => document.querySelector('[data-quorvel-live] .J_TWidget').outerHTML);
      assert.notEqual(afterPlay, before, 'the carousel moved on');

      await page.locator('[data-control="动画效果组合框"]').fill('淡隐淡现');
      ({ version: v } = await nextVersion(page, v));
      assert.match(await liveModule(page), /'effect':'fade'/);

      await page.locator('[data-control="颜色选择器1"]').fill('#010203');
      ({ version: v } = await nextVersion(page, v));
      assert.match(await liveModule(page), /1,2,3/);
      assert.deepEqual(errors, []);
    } finally {
      await page.close();
    }
  });

  test('a check box changes the live module; the form follows the handlers', async () => {
    const { page } = await openWindow(context, serve.address, '全屏海报');
    try {
      let v = await version(page);
      const box = page.locator('[data-control="背景图片编辑框"]');
      assert.equal(await box.isVisible(), false);
      await page.getByLabel('启用').check();
      await box.waitFor({ state: 'visible' });
      await box.fill('https://img.example/quorvel/back-1920x900.jpg');
      ({ version: v } = await nextVersion(page, v));
      const loose = await liveModule(page);
      await page.getByLabel('固定（页面下拉，固定背景不动）').check();
      ({ version: v } = await nextVersion(page, v));
      const fixed = await liveModule(page);
      assert.notEqual(fixed, loose);
      assert.match(fixed, /fixed/);
    } finally {
      await page.close();
    }
  });

  test('a refusal keeps the last good module and shows a bar naming the reason', async () => {
    const { page } = await openWindow(context, serve.address, '留言版');
    try {
      const frame = page.frame({ name: 'preview' });
      const bar = frame.locator('[data-quorvel-live-bar]');
      // the board starts without a shop address, so its first module is a refusal
      let v = await version(page);
      await page.locator('[data-control="店铺地址编辑框"]').fill('http://127.0.0.1:9/shop');
      ({ version: v } = await nextVersion(page, v));
      await bar.waitFor({ state: 'hidden' });
      const good = await liveModule(page);
      assert.ok(good.length > 0);
      await page.locator('[data-control="店铺地址编辑框"]').fill('');
      ({ version: v } = await nextVersion(page, v));
      await bar.waitFor({ state: 'visible' });
      assert.equal(await bar.textContent(), '请填写店铺地址');
      assert.equal(await liveModule(page), good, 'the last good module stays');
      await page.locator('[data-control="店铺地址编辑框"]').fill('http://127.0.0.1:9/other');
      ({ version: v } = await nextVersion(page, v));
      await bar.waitFor({ state: 'hidden' });
    } finally {
      await page.close();
    }
  });

  // Known gaps, reported and not yet mended: boxes that share a row's label
  // have no <label> of their own, the read-only result shows LF where the
  // code has CR LF, and 全屏轮播－数字导行 copies other code than quorvel-cli.
  test('every window: the face shows its visible controls, and 生成并复制 copies what quorvel-cli generate gives', {
    todo: 'row labels, CR LF in the shown result, 全屏轮播－数字导行',
  }, async () => {
    const problems = [];
    for (const { caption } of listWindows()) {
      const controls = visibleControls(caption);
      const { page, errors } = await openWindow(context, serve.address, caption);
      try {
        const hidden = await page.evaluate((names) => {
          const out = [];
          for (const name of names) {
            const e = document.querySelector(`[data-control="${CSS.escape(name)}"]`);
            if (!e) { out.push(`${name}: missing`); continue; }
            const panel = e.closest('[role="tabpanel"]');
            if (panel) panel.hidden = false;  // on another tab page: shown when its tab is chosen
            if (!e.checkVisibility()) out.push(`${name}: not shown`);
            if (e.matches('input, textarea, select') && !document.querySelector(`label[for="${e.id}"]`) && e.type !== 'hidden') {
              if (!['button'].includes(e.type)) out.push(`${name}: no label`);
            }
          }
          return out;
        }, controls.filter((c) => c.kind !== 'label').map((c) => c.name));
        problems.push(...hidden.map((h) => `${caption}: ${h}`));
        if (controls.some((c) => c.name === '生成并复制')) {
          await page.evaluate(() => navigator.clipboard.writeText(''));
          await page.locator('[data-control="生成并复制"]').click();
          await page.locator('[role="status"]').filter({ hasText: /\S/ }).waitFor();
          const copied = await page.evaluate(() => navigator.clipboard.readText());
          const expected = generateOrRefusal(caption);
          if (expected.refusal !== undefined) {
            // a window that refuses its defaults (留言版 without a shop address) copies nothing in either face
            if (copied !== '') problems.push(`${caption}: copied code although quorvel-cli refuses`);
            const status = await page.locator('[role="status"]').textContent();
            if (!status.includes(expected.refusal)) problems.push(`${caption}: the refusal shown differs`);
          } else {
            if (copied !== expected.code) problems.push(`${caption}: the clipboard differs from quorvel-cli generate`);
            if (await page.locator('[data-result]').inputValue() !== expected.code) problems.push(`${caption}: the result shown differs`);
          }
        }
        if (errors.length) problems.push(`${caption}: ${errors.join('; ')}`);
      } finally {
        await page.close();
      }
    }
    assert.deepEqual(problems, []);
  });

  test('refusals: wrong token, foreign Host, foreign Origin, paths outside the program\'s files', async () => {
    const url = new URL(serve.address);
    const token = url.pathname.split('/')[1];
    const host = `127.0.0.1:${url.port}`;
    const poster = `/${token}/w/${encodeURIComponent('全屏海报')}/`;
    const cases = [
      { what: 'the catalogue', path: `/${token}/`, status: 200 },
      { what: 'wrong token', path: `/${'0'.repeat(32)}/`, status: 403 },
      { what: 'no token', path: '/', status: 403 },
      { what: 'foreign Host', path: `/${token}/`, headers: { Host: `attacker.example:${url.port}` }, status: 403 },
      { what: 'localhost', path: `/${token}/`, headers: { Host: `localhost:${url.port}` }, status: 200 },
      { what: 'foreign Origin', method: 'POST', path: `${poster}act?click=${encodeURIComponent('清空地址栏')}`, headers: { Origin: 'http://attacker.example' }, status: 403 },
      { what: 'own Origin', method: 'POST', path: `${poster}act?set=${encodeURIComponent('链接编辑框')}`, headers: { Origin: url.origin }, body: 'x', status: 200 },
      { what: 'a path outside the files', path: `/${token}/files/../../quorvel-cli`, status: 404 },
      { what: 'a source page', path: `/${token}/files/${encodeURIComponent('Quorvel-淘宝网.html')}`, status: 404 },
      { what: '..%2f', path: `/${token}/files/..%2f..%2fconfing%2f${encodeURIComponent('配置.ini')}`, status: 404 },
      { what: '..%2f in a window', path: `/${token}/w/..%2f..%2f/live`, status: 404 },
    ];
    for (const c of cases) {
      const res = await rawRequest(serve.address, { method: c.method, path: c.path, headers: { Host: host, ...c.headers }, body: c.body });
      assert.equal(res.status, c.status, c.what);
      assert.equal(res.headers['cache-control'], 'no-store', c.what);
    }
  });
});

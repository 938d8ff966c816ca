// Checks of the show family's previews (item shows, picture blocks, the
// ranking), named in the window table (lib/windows.js) like those of
// lib/checks.js. Each gets { page, html, label }.
import assert from 'node:assert/strict';
import path from 'node:path';
import { CHECKS, widgetConfig } from './checks.js';
import { shownPanels, seenBox } from './inspect.js';
import { openPage } from './browser.js';
import { copyFilesDir, writePreview } from './pages.js';
import { generate } from './cli.js';
import { binDir } from './paths.js';
import { NOW } from './windows.js';

const POPUP_WAIT = 250; // past the pop-up delay (0.1 s) either way

// Puts the element's top at the top of the window, so a module taller than
// the rest of the window is seen whole.
async function scrollToTop(page, locator) {
  await locator.evaluate((el) => window.scrollBy(0, el.getBoundingClientRect().top - 10));
}

const mouseTo = (page, box) => page.mouse.move(box.cx, box.cy, { steps: 2 });
const away = (page) => page.mouse.move(5, page.viewportSize().height - 5, { steps: 2 });

// The window's code with some controls set, previewed in a page of its own
// in the same browser. The page is closed by the caller's `close`.
async function previewVariant(page, caption, settings) {
  const dir = copyFilesDir(path.join(binDir, 'files'));
  const file = writePreview(dir, 'shop', generate(caption, settings));
  const opened = await openPage(page.context().browser(), file, { clock: NOW });
  return { ...opened, close: () => opened.context.close() };
}

// The twelve-item show: a Slide whose thumbnails switch the picture while
// the mouse rests on them, in both layouts and with its two effects.
async function twelveSlide(page, { layout }) {
  const slide = page.locator('[data-widget-type="Slide"]').first();
  const cfg = widgetConfig(await slide.getAttribute('data-widget-config'));
  assert.equal(cfg.triggerType, 'mouse');
  const shown = () => slide.evaluate(shownPanels, cfg.contentCls);
  const thumbnails = slide.locator(`.${cfg.navCls} > *`);
  assert.equal(await thumbnails.count(), 12);
  const module = await slide.evaluate(seenBox);
  const settle = Number(cfg.duration) * 1000 + 300;

  assert.deepEqual(await shown(), [0], 'the first picture at start');
  // where the picture lies: between the thumbnail columns, or on the left
  const picture = await slide.locator(`.${cfg.contentCls} > *`).first().evaluate(seenBox);
  assert.equal(Math.round(picture.left - module.left), layout === 'sides' ? 240 : 0, 'the picture\'s place');
  assert.equal(Math.round(picture.width), 470);
  for (const k of [0, 3, 8, 11]) {
    const b = await thumbnails.nth(k).evaluate(seenBox);
    assert.ok(b.shown && b.onTop, `thumbnail ${k + 1} seen`);
    const overlaps = b.left < picture.left + picture.width && picture.left < b.left + b.width;
    assert.ok(!overlaps, `thumbnail ${k + 1} beside the picture`);
  }

  let at = 0;
  for (const k of [4, 10, 1]) {
    const b = await thumbnails.nth(k).evaluate(seenBox);
    await mouseTo(page, b);
    await page.clock.runFor(50);
    assert.deepEqual(await shown(), [at], 'not before the delay');
    await page.clock.runFor(100 + settle);
    assert.deepEqual(await shown(), [k], `picture ${k + 1} under its thumbnail`);
    assert.ok(await thumbnails.nth(k).evaluate((el, cls) => el.classList.contains(cls), cfg.activeTriggerCls));
    at = k;
  }
  // a mouse passing over a thumbnail on its way does not switch
  const passed = await thumbnails.nth(2).evaluate(seenBox);
  const rest = await thumbnails.nth(6).evaluate(seenBox);
  await mouseTo(page, passed);
  await page.clock.runFor(40);
  await mouseTo(page, rest);
  await page.clock.runFor(100 + settle);
  assert.deepEqual(await shown(), [6], 'only the thumbnail the mouse rests on');
  // it plays on by itself once the mouse has gone, and not while it stays
  await page.clock.runFor(Number(cfg.interval) * 1000 + settle);
  assert.deepEqual(await shown(), [6], 'paused while the mouse is on it');
  await away(page);
  await page.clock.runFor(Number(cfg.interval) * 1000 + settle);
  assert.deepEqual(await shown(), [7], 'plays on after the mouse has gone');
}

export const SHOW_CHECKS = {
  // 十二图宝贝秀: its default preview (scrolly, thumbnails on both sides),
  // then fading and the thumbnails on the right, each in a page of its own.
  async twelveItemSlide({ page }) {
    await twelveSlide(page, { layout: 'sides' });
    for (const settings of [['动画效果组合框=淡隐淡现'], ['左右布局单选框=真']]) {
      const variant = await previewVariant(page, '十二图宝贝秀', settings);
      try {
        await twelveSlide(variant.page, { layout: settings.includes('左右布局单选框=真') ? 'right' : 'sides' });
        assert.deepEqual(variant.report.errors, [], settings.join(' '));
      } finally {
        await variant.close();
      }
    }
  },

  // 十图宝贝秀: the arrows are pop-ups inside the show they move. They show
  // while the mouse is anywhere over the show, stay after a click and while
  // the mouse goes back onto the pictures, and go once it leaves the show.
  async arrowsWhileOverTheShow({ page }) {
    const carousel = page.locator('[data-widget-type="Carousel"]').first();
    const cfg = widgetConfig(await carousel.getAttribute('data-widget-config'));
    const arrows = [carousel.locator(`.${cfg.prevBtnCls}`).first(), carousel.locator(`.${cfg.nextBtnCls}`).first()];
    const shown = () => carousel.evaluate(shownPanels, cfg.contentCls);
    const settle = Number(cfg.duration) * 1000 + 300;
    const show = await carousel.evaluate(seenBox);
    const seen = async () => Promise.all(arrows.map(async (a) => {
      const b = await a.evaluate(seenBox);
      return b.shown && b.onTop;
    }));

    await away(page);
    await page.clock.runFor(POPUP_WAIT);
    assert.deepEqual(await seen(), [false, false], 'hidden while the mouse is elsewhere');
    await mouseTo(page, show);
    await page.clock.runFor(POPUP_WAIT);
    assert.deepEqual(await seen(), [true, true], 'shown over the show');
    const before = await shown();
    const next = await arrows[1].evaluate(seenBox);
    await page.mouse.click(next.cx, next.cy);
    await page.clock.runFor(settle);
    assert.notDeepEqual(await shown(), before, 'the arrow moved the show');
    assert.deepEqual(await seen(), [true, true], 'both stay after the click');
    await mouseTo(page, show);
    await page.clock.runFor(POPUP_WAIT);
    assert.deepEqual(await seen(), [true, true], 'and while the mouse is back on the pictures');
    const prev = await arrows[0].evaluate(seenBox);
    await page.mouse.click(prev.cx, prev.cy);
    await page.clock.runFor(settle);
    assert.deepEqual(await shown(), before, 'back by the other arrow');
    await away(page);
    await page.clock.runFor(POPUP_WAIT);
    assert.deepEqual(await seen(), [false, false], 'gone once the mouse has left the show');
  },

  // 衣服搭配秀: two carousels, one inside the other, each with its own
  // classes and arrows; the inner one never plays by itself. The board is
  // taller than the window: it is scrolled into view first.
  async nestedCarousels({ page }) {
    const carousels = page.locator('[data-widget-type="Carousel"]');
    assert.equal(await carousels.count(), 2);
    await scrollToTop(page, carousels.first());
    const [outer, inner] = [carousels.nth(0), carousels.nth(1)];
    const configs = [widgetConfig(await outer.getAttribute('data-widget-config')),
      widgetConfig(await inner.getAttribute('data-widget-config'))];
    assert.notEqual(configs[0].contentCls, configs[1].contentCls);
    assert.equal(configs[1].autoplay, undefined, 'the inner carousel has no autoplay');
    assert.ok(await outer.evaluate((o, i) => o.contains(i), await inner.elementHandle()), 'nested');

    await CHECKS.carousel({ page, widget: outer });
    await CHECKS.carousel({ page, widget: inner });
    const shown = (widget, cfg) => widget.evaluate(shownPanels, cfg.contentCls);
    const before = [await shown(outer, configs[0]), await shown(inner, configs[1])];
    await away(page);
    await page.clock.runFor((Number(configs[0].interval) || 5) * 1000 + 1000);
    assert.notDeepEqual(await shown(outer, configs[0]), before[0], 'the outer carousel plays');
    assert.deepEqual(await shown(inner, configs[1]), before[1], 'the inner one stays meanwhile');
  },

  // 七图高级展示: the overlay of each item shows over that item alone while
  // the mouse is on it, stays while the mouse is on the overlay itself, and
  // goes when the mouse leaves.
  async itemOverlays({ page }) {
    const layers = page.locator('[data-widget-type="Popup"]');
    const count = await layers.count();
    assert.ok(count > 0, 'overlays are pop-ups');
    const seen = () => layers.evaluateAll((els) => els.map((e) => getComputedStyle(e).display !== 'none'));
    for (let n = 0; n < count; n++) {
      const cfg = widgetConfig(await layers.nth(n).getAttribute('data-widget-config'));
      const item = await page.locator(cfg.trigger).first().evaluate(seenBox);
      await mouseTo(page, item);
      await page.clock.runFor(POPUP_WAIT);
      assert.deepEqual(await seen(), Array.from({ length: count }, (_, k) => k === n), `overlay ${n + 1} alone`);
      const layer = await layers.nth(n).evaluate(seenBox);
      assert.ok(layer.shown && layer.onTop, `overlay ${n + 1} on top`);
      assert.ok(Math.abs(layer.left - item.left) <= 1 && Math.abs(layer.top - item.top) <= 1
        && Math.abs(layer.width - item.width) <= 1 && Math.abs(layer.height - item.height) <= 1,
        `overlay ${n + 1} covers its item: ${JSON.stringify(layer)} on ${JSON.stringify(item)}`);
      await page.mouse.move(layer.left + 5, layer.top + 5, { steps: 2 });
      await page.clock.runFor(POPUP_WAIT);
      assert.equal((await layers.nth(n).evaluate(seenBox)).shown, true, `overlay ${n + 1} stays under the mouse`);
    }
    await away(page);
    await page.clock.runFor(POPUP_WAIT);
    assert.ok((await seen()).every((s) => !s), 'all gone once the mouse has left');
  },
};

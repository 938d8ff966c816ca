// The widget script on hand-written samples of generated modules: what a
// shopper sees and can do, with the page clock under the test's control.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage, chromiumMissing } from './lib/browser.js';
import { copyFilesDir, writePreview, readFixture } from './lib/pages.js';
import { shownPanels, seenBox, countdownState, uncoveredTrigger } from './lib/inspect.js';
import { CHECKS } from './lib/checks.js';

const skip = chromiumMissing();
const START = new Date('2015-12-11T23:58:30+08:00').getTime(); // 90 s before the sample end time

let browser;
let dir;
const contexts = [];

before(async () => {
  if (skip) return;
  browser = await launch();
  dir = copyFilesDir();
});
after(async () => {
  for (const c of contexts) await c.close().catch(() => {});
  if (browser) await browser.close();
});

// Previews `html` in the shop page with the clock paused at START.
async function open(html, { kind = 'shop', clock = START, refusePictures } = {}) {
  const file = writePreview(dir, kind, html);
  const opened = await openPage(browser, file, { clock, refusePictures });
  contexts.push(opened.context);
  return opened;
}

// Waits (in real time: the page clock is stopped) until `fn` is true in the page.
async function until(page, fn, arg) {
  for (let i = 0; i < 100; i++) {
    if (await page.evaluate(fn, arg)) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`timed out waiting for ${fn}`);
}

// Sets a key of the first data-widget-config in the sample.
function withConfig(html, edits) {
  for (const [key, value] of Object.entries(edits)) {
    const text = typeof value === 'string' ? `'${value}'` : String(value);
    html = html.replace(new RegExp(`'${key}':[^,}]+`), `'${key}':${text}`);
  }
  return html;
}

async function mouseTo(page, x, y) {
  await page.mouse.move(x, y, { steps: 2 });
}

async function clickAt(page, box) {
  await page.mouse.click(box.cx, box.cy);
}

describe('full-width carousel', { skip }, () => {
  const CASES = [
    { name: 'scrollx, circular (as generated)', edits: {} },
    { name: 'no effect', edits: { effect: 'none' } },
    { name: 'fade', edits: { effect: 'fade' } },
    { name: 'scrolly', edits: { effect: 'scrolly' } },
    { name: 'scrollx, not circular', edits: { circular: false } },
    { name: 'click triggers, misspelt easing', edits: { easing: 'easeBothe', triggerType: 'click' } },
  ];

  for (const { name, edits } of CASES) {
    test(name, async () => {
      let html = withConfig(readFixture('carousel-number.html'), edits);
      if (edits.triggerType) html = html.replace("'steps':1,", `'steps':1,'triggerType':'${edits.triggerType}',`);
      const { page, report } = await open(html);
      const carousel = page.locator('[data-widget-type="Carousel"]');
      const shown = () => carousel.evaluate(shownPanels);
      const activeTrigger = () => carousel.evaluate((w) =>
        [...w.querySelector('.ks-switchable-nav').children].findIndex((li) => li.classList.contains('hidden')));
      const view = await page.locator('.nesmira').evaluate((n) => {
        const r = n.parentElement.getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height };
      });

      assert.deepEqual(await shown(), [0], 'one slide at start');
      assert.equal(await activeTrigger(), 0);
      assert.deepEqual(await Promise.all([0, 1, 2].map((i) => carousel.evaluate(uncoveredTrigger, i))), [true, false, false],
        'the current number shows the square behind it');

      // autoplay: nothing moves before the interval, one step after it
      await page.clock.runFor(3900);
      assert.deepEqual(await shown(), [0]);
      await page.clock.runFor(1200);
      assert.deepEqual(await shown(), [1], 'advanced after the interval');
      assert.equal(await activeTrigger(), 1);

      // hovering the carousel shows both arrows over the slides and pauses it
      await mouseTo(page, view.left + view.width / 2, view.top + view.height / 2);
      await page.clock.runFor(200);
      const prev = page.locator('.J_TWidget.prev');
      const next = page.locator('.J_TWidget.next');
      const nextBox = await next.evaluate(seenBox);
      const prevBox = await prev.evaluate(seenBox);
      for (const [box, dx] of [[prevBox, -525], [nextBox, 525]]) {
        assert.ok(box.shown && box.onTop, 'arrow visible on top');
        assert.ok(Math.abs(box.cx - (view.left + view.width / 2 + dx)) <= 1, `arrow at centre ${dx >= 0 ? '+' : ''}${dx}`);
        assert.ok(box.top > view.top && box.top + box.height < view.top + view.height, 'arrow inside the slides');
      }
      await page.clock.runFor(10000);
      assert.deepEqual(await shown(), [1], 'paused while hovered');

      // next, next (wraps to the first), previous (wraps to the last)
      for (const [button, expected] of [[nextBox, 2], [nextBox, 0], [prevBox, 2], [prevBox, 1]]) {
        // as a shopper does: over the slides (the arrows show), then onto the arrow
        await mouseTo(page, view.left + view.width / 2, view.top + view.height / 2);
        await page.clock.runFor(200);
        await clickAt(page, button);
        await page.clock.runFor(1100);
        assert.deepEqual(await shown(), [expected], `after a click, slide ${expected}`);
      }

      // a click on a number
      const third = await carousel.evaluate((w) => {
        const r = w.querySelector('.ks-switchable-nav').children[2].getBoundingClientRect();
        return { cx: r.left + r.width / 2, cy: r.top + r.height / 2 };
      });
      await clickAt(page, third);
      await page.clock.runFor(1100);
      assert.deepEqual(await shown(), [2]);
      assert.equal(await activeTrigger(), 2);

      // leaving hides the arrows and autoplay goes on
      await mouseTo(page, 5, 5);
      await page.clock.runFor(300);
      assert.equal((await next.evaluate(seenBox)).shown, false, 'arrows hidden after leaving');
      await page.clock.runFor(5100);
      assert.deepEqual(await shown(), [0]);

      assert.deepEqual(report.errors, []);
      assert.deepEqual(report.warnings, []);
    });
  }

  test('easing: progress half-way through a switch', async () => {
    const CASES = [
      ['easeNone', 0.5], ['easeBothe', 0.5], ['noSuchEasing', 0.5], ['easeIn', 0.25],
      ['easeOutStrong', 0.9375], ['bounceOut', 0.7656], ['backIn', -0.0877],
    ];
    for (const [easing, expected] of CASES) {
      const { page } = await open(withConfig(readFixture('carousel-number.html'), { easing, autoplay: false, duration: 1 }));
      await page.locator('.ks-switchable-nav li').nth(1).dispatchEvent('click');
      await page.clock.runFor(500);
      const left = await page.locator('.ks-switchable-content').evaluate((c) => parseFloat(c.style.left));
      assert.ok(Math.abs(-left / 1920 - expected) < 0.03, `${easing}: ${-left / 1920} not near ${expected}`);
    }
  });

  test('dot carousel with a flash overlay slide, fading', async () => {
    const { page, report } = await open(readFixture('carousel-dots-flash.html'));
    const carousel = page.locator('[data-widget-type="Carousel"]');
    assert.deepEqual(await carousel.evaluate(shownPanels), [0]);
    const boxes = await page.locator('.quorvel-flash').evaluateAll((els) => els.map((e) => {
      const r = e.getBoundingClientRect();
      return [r.width, r.height, e.parentElement.style.width];
    }));
    assert.deepEqual(boxes, Array(4).fill([475, 500, '480px']), 'four placeholders of the embeds\' size');
    assert.equal(await page.locator('embed').count(), 0);
    await page.clock.runFor(5100);
    assert.deepEqual(await carousel.evaluate(shownPanels), [1], 'the overlay slide shows after fading in');
    assert.deepEqual(report.errors, []);
  });
});

describe('switchable family', { skip }, () => {
  test('Tabs switch on hover after the delay, and not on a passing mouse', async () => {
    const { page } = await open(readFixture('switchable-family.html'));
    const tabs = page.locator('.qa-tabs');
    const triggers = tabs.locator('.ks-switchable-nav li');
    assert.deepEqual(await tabs.evaluate(shownPanels), [0]);
    const box = async (i) => triggers.nth(i).evaluate((e) => {
      const r = e.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    const b2 = await box(2);
    await mouseTo(page, b2.x, b2.y);
    await page.clock.runFor(50);
    await mouseTo(page, 900, 890);
    await page.clock.runFor(300);
    assert.deepEqual(await tabs.evaluate(shownPanels), [0], 'a passing mouse does not switch');
    const b1 = await box(1);
    await mouseTo(page, b1.x, b1.y);
    await page.clock.runFor(150);
    assert.deepEqual(await tabs.evaluate(shownPanels), [1]);
    assert.deepEqual(await triggers.evaluateAll((els) => els.map((e) => e.classList.contains('ks-active'))), [false, true, false]);
  });

  test('Tabs with click triggers ignore hovering', async () => {
    const { page } = await open(readFixture('switchable-family.html'));
    const tabs = page.locator('.qa-tabs-click');
    const b = tabs.locator('.ks-switchable-nav li').nth(1);
    await b.dispatchEvent('mouseenter');
    await page.clock.runFor(300);
    assert.deepEqual(await tabs.evaluate(shownPanels), [0]);
    await b.dispatchEvent('click');
    assert.deepEqual(await tabs.evaluate(shownPanels), [1]);
    assert.equal(await b.evaluate((e) => e.className), 'on');
  });

  test('Slide plays on its own, scrolling vertically', async () => {
    const { page } = await open(readFixture('switchable-family.html'));
    const slide = page.locator('.qa-slide');
    assert.deepEqual(await slide.evaluate(shownPanels), [0]);
    await page.clock.runFor(800);
    assert.deepEqual(await slide.evaluate(shownPanels), [1]);
    await page.clock.runFor(500);
    assert.deepEqual(await slide.evaluate(shownPanels), [0], 'wraps forward');
  });

  test('Accordion opens one panel at a time; multiple opens and closes each', async () => {
    const { page } = await open(readFixture('switchable-family.html'));
    const open_ = (sel) => page.locator(`${sel} .ks-switchable-panel`).evaluateAll((els) =>
      els.map((e) => getComputedStyle(e).display !== 'none'));
    const click = (sel, i) => page.locator(`${sel} .ks-switchable-trigger`).nth(i).dispatchEvent('click');
    assert.deepEqual(await open_('.qa-accordion'), [true, false, false]);
    await click('.qa-accordion', 2);
    assert.deepEqual(await open_('.qa-accordion'), [false, false, true]);
    await click('.qa-accordion', 2);
    assert.deepEqual(await open_('.qa-accordion'), [false, false, true], 'the open one stays open');

    await click('.qa-accordion-multi', 1);
    assert.deepEqual(await open_('.qa-accordion-multi'), [true, true]);
    await click('.qa-accordion-multi', 0);
    assert.deepEqual(await open_('.qa-accordion-multi'), [false, true]);
  });

  test('Carousel of two panels a page, not circular: buttons mark the ends and still wrap', async () => {
    const { page } = await open(readFixture('switchable-family.html'));
    const c = page.locator('.qa-steps');
    const read = async () => ({
      shown: await c.evaluate(shownPanels),
      off: await c.evaluate((w) => ['.qa-prev', '.qa-next'].map((b) => w.querySelector(b).classList.contains('off'))),
    });
    assert.deepEqual(await read(), { shown: [0, 1], off: [true, false] });
    const next = c.locator('.qa-next');
    for (const expected of [{ shown: [2, 3], off: [false, false] }, { shown: [4], off: [false, true] }, { shown: [0, 1], off: [true, false] }]) {
      await next.dispatchEvent('click');
      await page.clock.runFor(300);
      assert.deepEqual(await read(), expected);
    }
  });
});

describe('carousels working together', { skip }, () => {
  test('nested carousels stepped by one pair of buttons: each from its own start page, one reversed by swapped classes', async () => {
    const { page, report } = await open(readFixture('linked-carousels.html'));
    const middle = page.locator('.qa-linked [data-widget-type="Carousel"]').first();
    assert.equal(await middle.locator('.qa-b-nav li').count(), 4, 'its navigation sits in its first panel');
    // start pages (the middle on its third), autoplay, then next, next, previous
    await CHECKS.linkedCarousels({ page });
    assert.deepEqual(await page.locator('[data-widget-type="Carousel"]').evaluateAll((els) => els.map((e, k) => {
      const content = e.getElementsByClassName(['qa-a', 'qa-b', 'qa-c'][k])[0];
      return [...content.children].findIndex((p) => {
        const r = p.getBoundingClientRect();
        const box = content.parentElement.getBoundingClientRect();
        return getComputedStyle(p).display !== 'none' && Math.abs(r.top - box.top) < 1 && Math.abs(r.left - box.left) < 1;
      });
    })), [2, 0, 0], 'one step on from the start, then next, next and previous: outer 1+2-1, middle 3+2-1 wrapped, inner 1-2+1 wrapped');
    assert.deepEqual(report.warnings, []);
    assert.deepEqual(report.errors, []);
  });

  test('a Tabs with no content and a Carousel of one panel without navigation stay still, without a warning', async () => {
    const { page, report } = await open(readFixture('nothing-to-switch.html'));
    assert.deepEqual(await page.locator('.J_TWidget').evaluateAll((els) => els.map((e) => e.getAttribute('data-quorvel-widget'))), ['on', 'on']);
    await CHECKS.stillWidgets({ page });
    assert.ok((await page.locator('.qa-one li').evaluate(seenBox)).onTop, 'the one panel is seen');
    assert.deepEqual(report.warnings, []);
    assert.deepEqual(report.errors, []);
  });
});

describe('Popup', { skip }, () => {
  const NODE = '<div class="qa-node" style="position:relative;margin:40px 0 0 100px;width:200px;height:100px;background:#ddd;"></div>';
  // how generated layers start hidden: by display, by the class "hidden",
  // or (the shop's positioned overlays, a magnifier) display:block with
  // visibility:hidden and the overlay's state classes
  const HIDDEN_BY = {
    display: { cls: '', style: 'display:none;' },
    class: { cls: ' hidden', style: '' },
    visibility: { cls: ' ks-popup ks-overlay ks-ext-position ks-popup-hidden ks-overlay-hidden',
      style: 'z-index:9999;display:block;visibility:hidden;top:-53px;left:234.1px;' },
  };
  const popup = (points, offset, extra = '', hiddenBy = 'display') => NODE +
    `<div class="J_TWidget qa-pop${HIDDEN_BY[hiddenBy].cls}" data-widget-type="Popup" style="${HIDDEN_BY[hiddenBy].style}width:50px;height:20px;background:#333;"`
    + ` data-widget-config="{'trigger':'.qa-node','align':{'node':'.qa-node','points':['${points[0]}','${points[1]}'],'offset':[${offset}]}${extra}}"></div>`;
  const CASES = [
    // node point meets popup point, then offset: expected popup top-left relative to the node
    { points: ['cc', 'cc'], offset: [0, 0], at: [75, 40] },
    { points: ['bl', 'tl'], offset: [5, 6], at: [5, 106] },
    { points: ['tr', 'tl'], offset: [-10, 0], at: [190, 0], hiddenBy: 'class' },
    { points: ['tc', 'bc'], offset: [0, -3], at: [75, -23] },
    // read letter by letter: row t/c/b else top, column l/c/r else left
    { points: ['lc', 'lc'], offset: [35, -8], at: [110, -8], hiddenBy: 'visibility' },
    { points: ['cr', 'cr'], offset: [0, 0], at: [150, 40], hiddenBy: 'visibility' },
    { points: ['tb', 'tc'], offset: [0, 0], at: [-25, 0] },
    { points: ['xx', 'br'], offset: [0, 0], at: [-50, -20], hiddenBy: 'class' },
  ];

  for (const { points, offset, at, hiddenBy = 'display' } of CASES) {
    test(`align ${points.join('/')} offset ${offset}, hidden by ${hiddenBy}`, async () => {
      const { page } = await open(popup(points, offset, '', hiddenBy));
      const layer = page.locator('.qa-pop');
      const states = () => layer.evaluate((e) => ['ks-popup-hidden', 'ks-popup-shown', 'ks-overlay-hidden', 'ks-overlay-shown']
        .filter((c) => e.classList.contains(c)).join(' '));
      const node = await page.locator('.qa-node').evaluate(seenBox);
      assert.equal((await layer.evaluate(seenBox)).shown, false, 'hidden at start');
      await mouseTo(page, node.cx, node.cy);
      await page.clock.runFor(50);
      assert.equal((await layer.evaluate(seenBox)).shown, false, 'not before the delay');
      await page.clock.runFor(100);
      const pop = await layer.evaluate(seenBox);
      assert.ok(pop.shown && pop.onTop, 'shown on top');
      assert.deepEqual([Math.round(pop.left - node.left), Math.round(pop.top - node.top)], at);
      if (hiddenBy === 'visibility') assert.equal(await states(), 'ks-popup-shown ks-overlay-shown');
      await mouseTo(page, 1800, 880);
      await page.clock.runFor(150);
      assert.equal((await layer.evaluate(seenBox)).shown, false, 'hidden after leaving');
      if (hiddenBy === 'visibility') assert.equal(await states(), 'ks-popup-hidden ks-overlay-hidden');
      await mouseTo(page, node.cx, node.cy);
      await page.clock.runFor(150);
      assert.equal((await layer.evaluate(seenBox)).shown, true, 'shown again');
    });
  }

  test('click trigger toggles', async () => {
    const { page } = await open(popup(['bl', 'tl'], [0, 0], ",'triggerType':'click'"));
    const pop = page.locator('.qa-pop');
    await page.locator('.qa-node').dispatchEvent('mouseenter');
    await page.clock.runFor(300);
    assert.equal((await pop.evaluate(seenBox)).shown, false, 'hover does nothing');
    await page.locator('.qa-node').dispatchEvent('click');
    assert.equal((await pop.evaluate(seenBox)).shown, true);
    await page.locator('.qa-node').dispatchEvent('click');
    assert.equal((await pop.evaluate(seenBox)).shown, false);
  });

  test('a layer inside its trigger stays while the mouse moves from it onto the trigger, goes once it leaves both', async () => {
    const { page } = await open('<div class="qa-host" style="position:relative;margin:40px 0 0 100px;width:300px;height:100px;background:#ddd;">'
      + '<div class="J_TWidget qa-arrow" data-widget-type="Popup" style="display:none;width:40px;height:40px;background:#333;"'
      + " data-widget-config=\"{'trigger':'.qa-host','align':{'node':'.qa-host','points':['cc','cc'],'offset':[-120,0]}}\"></div></div>");
    const arrow = page.locator('.qa-arrow');
    const host = await page.locator('.qa-host').evaluate(seenBox);
    await mouseTo(page, host.cx, host.cy);
    await page.clock.runFor(150);
    const b = await arrow.evaluate(seenBox);
    assert.ok(b.shown && b.onTop, 'shown over its trigger');
    await mouseTo(page, b.cx, b.cy);
    await page.clock.runFor(150);
    await mouseTo(page, host.cx + 60, host.cy);
    await page.clock.runFor(300);
    assert.equal((await arrow.evaluate(seenBox)).shown, true, 'stays while the mouse is on the trigger');
    await mouseTo(page, b.cx, b.cy);
    await mouseTo(page, host.left - 50, host.cy);
    await page.clock.runFor(300);
    assert.equal((await arrow.evaluate(seenBox)).shown, false, 'goes once the mouse has left both');
  });
});

describe('switchable out of sight', { skip }, () => {
  // A scrolling Slide that starts inside a hidden pop-up (a hover layer over
  // a grid) or a hidden tab measures 0 at start-up and goes on playing
  // unseen; once shown it must show its current page and scroll by whole pages.
  const slide = (effect) => `<div class="J_TWidget qa-inner" data-widget-type="Slide" data-widget-config="{'hasTriggers':false,'contentCls':'lst-main','autoplay':true,'effect':'${effect}','easing':'easeNone','interval':'1','duration':'0.2','pauseOnHover':false}" style="width:300px;height:100px;overflow:hidden;">`
    + `<ul class="stage lst-main">${[1, 2, 3].map((i) => `<li style="width:300px;height:100px;background:#d${i}d;">${i}</li>`).join('')}</ul></div>`;
  const CONTAINERS = {
    'pop-up': {
      html: (inner) => '<div class="qa-grid" style="width:300px;height:100px;margin:20px;background:#eee;">grid</div>'
        + `<div class="J_TWidget hidden" data-widget-type="Popup" data-widget-config="{'trigger':'.qa-grid','align':{'node':'.qa-grid','offset':[0,0],'points':['tl','tl']}}">${inner}</div>`,
      show: async (page) => {
        const grid = await page.locator('.qa-grid').evaluate(seenBox);
        await mouseTo(page, grid.cx, grid.cy);
      },
    },
    tab: {
      html: (inner) => `<div class="J_TWidget" data-widget-type="Tabs" data-widget-config="{'triggerType':'click'}">`
        + `<ul class="ks-switchable-nav"><li>A</li><li class="qa-tab-b">B</li></ul>`
        + `<div class="ks-switchable-content"><div>panel A</div><div>${inner}</div></div></div>`,
      show: (page) => page.locator('.qa-tab-b').dispatchEvent('click'),
    },
  };
  for (const [where, container] of Object.entries(CONTAINERS)) {
    for (const effect of ['scrollx', 'scrolly']) {
      test(`${effect} Slide in a hidden ${where}`, async () => {
        const { page, report } = await open(container.html(slide(effect)));
        const shown = () => page.locator('.qa-inner').evaluate(shownPanels, 'lst-main');
        await page.clock.runFor(2100); // two switches out of sight: the third page is current
        await container.show(page);
        await page.clock.runFor(150);
        assert.deepEqual(await shown(), [2], 'the current page once shown');
        await page.clock.runFor(1000);
        assert.deepEqual(await shown(), [0], 'on to the next page, wrapping');
        await page.clock.runFor(1000);
        assert.deepEqual(await shown(), [1]);
        assert.deepEqual(report.errors, []);
      });
    }
  }
});

describe('current trigger marked hidden', { skip }, () => {
  test('outside a ks-switchable-nav list it keeps its place unseen; in such a list and elsewhere .hidden hides', async () => {
    const { page, report } = await open(readFixture('dots-hidden-trigger.html'));
    const carousel = page.locator('.qa-dot-carousel');
    const row = () => carousel.evaluate((w) => [...w.querySelector('.qa-dots').children].map((a) => {
      const s = getComputedStyle(a);
      return [Math.round(a.getBoundingClientRect().left - w.getBoundingClientRect().left), s.display, s.visibility];
    }));
    assert.deepEqual(await row(), [[20, 'inline-block', 'hidden'], [40, 'inline-block', 'visible'], [60, 'inline-block', 'visible']]);
    // its own classes, no buttons, the current colour beneath the current trigger only
    await CHECKS.carousel({ page, widget: carousel });
    assert.deepEqual((await row()).map(([left]) => left), [20, 40, 60], 'the row has not closed up');

    assert.equal(await page.locator('.qa-not-trigger').evaluate((e) => getComputedStyle(e).display), 'none');
    const tabs = page.locator('.qa-plain-nav li');
    const laidOut = () => tabs.evaluateAll((els) => els.map((e) => getComputedStyle(e).display !== 'none'));
    assert.deepEqual(await laidOut(), [false, true], 'the current item of a ks-switchable-nav list without inline display');
    await tabs.nth(1).dispatchEvent('click');
    assert.deepEqual(await laidOut(), [true, false]);
    assert.deepEqual(report.errors, []);
  });
});

describe('widget types', { skip }, () => {
  test('Compatible is known and does nothing; another type is marked unknown', async () => {
    const { page, report } = await open(
      `<div class="J_TWidget qa-compat" data-widget-type="Compatible" data-widget-config="{'version':'1.1.6'}" style="width:200px;height:30px;"><p>kept as is</p></div>`
      + '<div class="J_TWidget qa-other" data-widget-type="Sparkle"></div>');
    const compat = page.locator('.qa-compat');
    assert.equal(await compat.getAttribute('data-quorvel-widget'), 'on');
    assert.equal(await page.locator('.qa-other').getAttribute('data-quorvel-widget'), 'unknown');
    const last = await page.evaluate(() => window.QuorvelWidgets.last);
    assert.deepEqual([last.started, last.unknown, last.inert], [1, 1, 0]);
    assert.equal(await compat.evaluate((e) => `${e.getAttribute('style')}|${e.innerHTML}`), 'width:200px;height:30px;|<p>kept as is</p>');
    assert.ok((await compat.evaluate(seenBox)).shown);
    assert.deepEqual(report.warnings, []);
  });
});

describe('pictures', { skip }, () => {
  test('data-ks-lazyload pictures load at start-up: empty or placeholder src, in a carousel, in a module started later', async () => {
    const { page, report } = await open(readFixture('lazy-pictures.html'));
    const pictures = () => page.locator('img[data-ks-lazyload]').evaluateAll((imgs) => imgs.map((i) =>
      [i.getAttribute('src') === i.getAttribute('data-ks-lazyload'), i.naturalWidth]));
    assert.deepEqual(await pictures(), [[true, 140], [true, 140], [true, 140], [true, 330], [true, 330]]);
    assert.equal((await page.evaluate(() => window.QuorvelWidgets.last)).lazy, 5);
    const later = await page.evaluate(() => {
      const div = document.createElement('div');
      div.innerHTML = '<img data-ks-lazyload="https://pictures.quorvel.invalid/lazy/later.jpg" src="" width="50" height="50">';
      document.body.appendChild(div);
      window.QuorvelWidgets.start(div);
      return div.firstChild.getAttribute('src');
    });
    assert.equal(later, 'https://pictures.quorvel.invalid/lazy/later.jpg');
    assert.deepEqual(report.errors, []);
  });

  // element, file name in the label, size drawn
  const STAND_INS = [
    ['.qa-named', 'item-310x310.jpg', 310, 310],
    ['.qa-named-suffix', 'card-180x255-1.jpg', 180, 255],
    ['.qa-attrs', 'poster.jpg', 400, 150],
    ['.qa-style', 'banner.jpg', 200, 80],
    ['.qa-attrs-over-name', 'thumb-310x310.jpg', 100, 50],
    ['.qa-shape', 'half-400x200.jpg', 200, 100],
    ['.qa-escaped', '商品-120x90.jpg', 120, 90],
  ];

  // The SVG of a stand-in: its size and the lines of its label.
  function drawing(url) {
    const m = /^data:image\/svg\+xml;charset=utf-8,(.*)$/.exec(url || '');
    if (!m) return null;
    const svg = decodeURIComponent(m[1]);
    return {
      size: [Number(/\bwidth="(\d+)"/.exec(svg)[1]), Number(/\bheight="(\d+)"/.exec(svg)[1])],
      label: [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((t) => t[1]),
    };
  }

  test('a picture that fails to load is drawn as a stand-in of its size, labelled with file name and size', async () => {
    const { page, report } = await open(readFixture('missing-pictures.html'), { refusePictures: /\/\/gone\./ });
    await until(page, () => document.querySelectorAll('[data-quorvel-stand-in]').length >= 13
      && decodeURIComponent(document.querySelector('.qa-stretched').src).includes('300\u00d7100')
      && [...document.images].every((i) => i.complete));
    const picture = (sel) => page.locator(sel).evaluate((img) => {
      const r = img.getBoundingClientRect();
      return { box: [r.width, r.height], natural: [img.naturalWidth, img.naturalHeight],
        src: img.getAttribute('src'), from: img.getAttribute('data-quorvel-stand-in') };
    });
    for (const [sel, name, w, h] of STAND_INS) {
      const got = await picture(sel);
      assert.deepEqual([got.box, got.natural], [[w, h], [w, h]], `${sel} drawn at its size`);
      assert.deepEqual(drawing(got.src), { size: [w, h], label: [name, `${w}×${h}`] }, sel);
      assert.match(got.from, /^https:\/\/gone\.quorvel\.invalid\/pics\//, 'the address it stands in for');
    }
    // drawn at the size its box gives it, and says so
    const stretched = await picture('.qa-stretched');
    assert.deepEqual([stretched.box, drawing(stretched.src)], [[300, 100], { size: [300, 100], label: ['wide-713x333.jpg', '300×100'] }]);
    // each address in a hue of its own
    const fills = await page.evaluate(() => [...document.querySelectorAll('img[data-quorvel-stand-in]')].map((img) =>
      /fill="([^"]+)"/.exec(decodeURIComponent(img.getAttribute('src')))[1]));
    assert.equal(new Set(fills).size, fills.length, `hues: ${fills.join(' ')}`);
    const unknown = await picture('.qa-unknown');
    assert.deepEqual(drawing(unknown.src).label, ['mystery.jpg', '?×?'], 'no size known: the name only');
    const fine = await picture('.qa-loads');
    assert.deepEqual([fine.src, fine.from, fine.natural], ['https://pictures.quorvel.invalid/pics/fine.jpg', null, [120, 60]]);
    // a picture that failed outside the page (unheard), in a part started later
    const late = await page.evaluate(() => new Promise((resolve) => {
      const img = new Image();
      img.className = 'qa-late';
      img.onerror = () => {
        const div = document.createElement('div');
        div.appendChild(img);
        document.body.appendChild(div);
        window.QuorvelWidgets.start(div);
        resolve(img.getAttribute('data-quorvel-stand-in'));
      };
      img.src = 'https://gone.quorvel.invalid/pics/late-64x48.jpg';
    }));
    assert.equal(late, 'https://gone.quorvel.invalid/pics/late-64x48.jpg');
    await until(page, () => document.querySelector('.qa-late').complete);
    assert.deepEqual((await picture('.qa-late')).natural, [64, 48]);

    const background = (sel) => page.locator(sel).evaluate((e) => ({
      image: getComputedStyle(e).backgroundImage, from: e.getAttribute('data-quorvel-stand-in') }));
    const BACKGROUNDS = [
      // a size in the file name wins (a picture shifted by background-position is larger than its box)
      ['.qa-bg-box', 'bg.jpg', 300, 120],
      ['.qa-bg-named', 'wall-950x400.jpg', 950, 400],
      // a rule of a <style> element: the size of the element it applies to
      ['.qa-bg-rule', 'rule.jpg', 150, 60],
    ];
    for (const [sel, name, w, h] of BACKGROUNDS) {
      const got = await background(sel);
      const url = (/^url\("(.*)"\)$/.exec(got.image) || [])[1];
      assert.deepEqual(drawing(url), { size: [w, h], label: [name, `${w}×${h}`] }, sel);
      assert.match(got.from, /^https:\/\/gone\./);
    }
    // a background attribute (<table background>)
    const table = await page.locator('.qa-bg-table').evaluate((e) => ({
      url: e.getAttribute('background'), from: e.getAttribute('data-quorvel-stand-in') }));
    assert.deepEqual(drawing(table.url), { size: [240, 100], label: ['frame-240x100.png', '240×100'] });
    assert.equal(table.from, 'https://gone.quorvel.invalid/pics/frame-240x100.png');
    assert.deepEqual(await background('.qa-bg-loads'), { image: 'url("https://pictures.quorvel.invalid/pics/fine-bg.jpg")', from: null });
    assert.deepEqual(await background('.qa-bg-nosize'), { image: 'url("https://gone.quorvel.invalid/pics/dot.png")', from: null },
      'no size to draw at: left alone');
    assert.deepEqual(report.errors, []);
    assert.deepEqual(report.warnings, []);
  });
});

describe('Countdown', { skip }, () => {
  test('panel counts down, then shows its end part', async () => {
    const { page, report } = await open(readFixture('countdown-panel.html'));
    const w = page.locator('[data-widget-type="Countdown"]');
    let s = await w.evaluate(countdownState);
    assert.deepEqual(s.texts, { d: '00', h: '00', m: '01', s: '30' });
    assert.ok(s.runShown && !s.endShown, 'running part only');
    await page.clock.runFor(2000);
    s = await w.evaluate(countdownState);
    assert.equal(s.left, 88);
    await page.clock.runFor(88000);
    s = await w.evaluate(countdownState);
    assert.ok(!s.runShown && s.endShown, 'end part after the end time');
    assert.equal(s.left, 0);
    assert.deepEqual(report.errors, []);
  });

  const UNIT_CASES = [
    // endTime, units present, expected texts
    { name: 'all units, padded', endTime: "'2015-12-13 01:02:03'", units: 'dhms', minDigit: 2, texts: { d: '01', h: '01', m: '03', s: '33' } },
    { name: 'no day element: hours take the days', endTime: "'2015-12-13 01:02:03'", units: 'hms', minDigit: 1, texts: { h: '25', m: '3', s: '33' } },
    { name: 'no minute element: seconds take the minutes', endTime: 3723000, units: 'hs', minDigit: 1, texts: { h: '1', s: '123' } },
    { name: 'remaining milliseconds as a number', endTime: 61000, units: 'ms', minDigit: 2, texts: { m: '01', s: '01' } },
    { name: 'end time already past', endTime: "'2015-01-01 00:00:00'", units: 'dhms', minDigit: 2, texts: { d: '00', h: '00', m: '00', s: '00' } },
  ];
  for (const { name, endTime, units, minDigit, texts } of UNIT_CASES) {
    test(`units: ${name}`, async () => {
      const spans = [...units].map((u) => `<span class="ks-${u}"></span>`).join(':');
      const { page } = await open(`<div class="J_TWidget" data-widget-type="Countdown" data-widget-config="{'endTime':${endTime},'minDigit':${minDigit}}">`
        + `<div class="ks-countdown-run">${spans}</div><div class="ks-countdown-end">over</div></div>`);
      const got = await page.locator('[data-widget-type="Countdown"]').evaluate((w) =>
        Object.fromEntries([...w.querySelectorAll('span')].map((e) => [e.className.slice(3), e.textContent])));
      assert.deepEqual(got, texts);
    });
  }
});

describe('flash placeholders', { skip }, () => {
  test('a video embed becomes a box of its size in its place', async () => {
    const { page } = await open(readFixture('fullscreen-video.html'));
    const box = await page.locator('.quorvel-flash').evaluate((e) => {
      const r = e.getBoundingClientRect();
      const p = e.parentElement.getBoundingClientRect();
      return [r.width, r.height, r.left - p.left, r.top - p.top];
    });
    assert.deepEqual(box, [550, 300, 0, 0]);
    assert.equal(await page.locator('embed').count(), 0);
  });
});

describe('bad input', { skip }, () => {
  test('a config that is not JSON after the quote swap leaves that widget inert, with one console line', async () => {
    const { page, report } = await open(readFixture('bad-config.html'));
    assert.equal(report.warnings.length, 3, report.warnings.join('\n'));
    for (const [type, warning] of [['Carousel', report.warnings[0]], ['Popup', report.warnings[1]], ['Tabs', report.warnings[2]]]) {
      assert.match(warning, new RegExp(`^\\[Quorvel widgets\\] ${type} widget left inactive: data-widget-config is not JSON`));
    }
    assert.deepEqual(await page.locator('.qa-bad').evaluate(shownPanels), [0, 1], 'the broken carousel is untouched');
    const good = page.locator('.qa-good');
    await good.locator('li').nth(1).dispatchEvent('click');
    assert.deepEqual(await good.evaluate(shownPanels), [1], 'the next widget still works');
    assert.equal(await good.locator('li').nth(1).evaluate((e) => e.className), 'on');
    assert.deepEqual(report.errors, []);
  });

  test('broken HTML, odd configs and flash in odd places: the page loads, start-up never throws', async () => {
    const { page, report } = await open(readFixture('bad-broken-html.html'));
    const last = await page.evaluate(() => window.QuorvelWidgets.last);
    assert.ok(last && last.started >= 4, JSON.stringify(last));
    assert.deepEqual(report.errors, []);
    assert.equal(report.warnings.length, 1, report.warnings.join('\n')); // the countdown's end time
    assert.match(report.warnings[0], /Countdown widget left inactive: endTime "soon"/);
    await page.clock.runFor(3000); // a zero interval and duration must not spin
    assert.deepEqual(report.errors, []);
    assert.equal(await page.locator('embed, object').count(), 0);
  });

  for (const kind of ['shop', 'tmall', 'bare']) {
    test(`user scripts that throw, write and load the widget script again (${kind} page)`, async () => {
      const { page, report } = await open(readFixture('bad-own-script.html'), { kind });
      await page.clock.runFor(1000);
      assert.deepEqual(report.errors, ['user code fails on purpose']);
      assert.equal(await page.locator('.qa-written').count(), 1);
      const tabs = page.locator('.qa-after-script');
      assert.equal(await tabs.getAttribute('data-quorvel-widget'), 'on');
      await tabs.locator('li').nth(1).dispatchEvent('click');
      assert.deepEqual(await tabs.evaluate(shownPanels), [1]);
    });
  }

  test('hundreds of widgets nested in each other', async () => {
    const one = readFixture('carousel-number.html');
    const many = Array.from({ length: 60 }, () => one).join('\n');
    let nested = '';
    for (let i = 0; i < 40; i++) nested = `<div class="J_TWidget" data-widget-type="Tabs"><ul class="ks-switchable-nav"><li>${i}</li></ul><div class="ks-switchable-content"><div>${nested}</div></div></div>`;
    const { page, report } = await open(many + nested);
    const last = await page.evaluate(() => window.QuorvelWidgets.last);
    assert.equal(last.started, 60 * 3 + 40);
    await page.clock.runFor(5100);
    const carousels = page.locator('[data-widget-type="Carousel"]');
    for (let i = 0; i < 60; i++) assert.deepEqual(await carousels.nth(i).evaluate(shownPanels), [1], `carousel ${i} advanced`);
    assert.deepEqual(report.errors, []);
  });
});

describe('shop furniture', { skip }, () => {
  test('the sign: its notice ticker shows one notice every interval, its pop-ups open over their buttons', async () => {
    const { page, report } = await open(readFixture('shop-sign.html'));
    await CHECKS.noticeTicker({ page });
    await CHECKS.hoverPopups({ page });
    assert.deepEqual(report.errors, []);
    assert.deepEqual(report.warnings, []);
  });

  test('chat status pictures that fail are drawn at their icon size: the entries keep their shape', async () => {
    const account = 'quorvel%E7%A4%BA%E4%BE%8B';
    const entry = (n) => `<div style="float:left;margin:9px 5px 0px 5px;"><a target="_blank" href="https://chat.quorvel.invalid/webww/ww.php?ver=3&touid=${account}${n}&siteid=cntaobao&status=2&charset=utf-8" `
      + 'style="background-image:url(https://pictures.quorvel.invalid/pics/avatar-60x60.jpg);background-repeat:no-repeat;margin:0px;padding:44px 0px 0px 44px;border:1px solid #f2f2f2;display:block;">'
      + `<img border="0" src="https://gone.quorvel.invalid/online.aw?v=2&uid=${account}${n}&site=cntaobao&s=2&charset=utf-8" alt="点这里给我发消息" /></a></div>`;
    const { page, report } = await open(`<div class="qa-entries" style="width:300px;overflow:hidden;">${entry(1)}${entry(2)}</div>`,
      { refusePictures: /\/\/gone\./ });
    await until(page, () => document.querySelectorAll('[data-quorvel-stand-in]').length === 2
      && [...document.images].every((i) => i.complete));
    await CHECKS.chatStatusIcons({ page });
    const frames = await page.locator('.qa-entries a').evaluateAll((links) => links.map((a) => a.clientWidth));
    assert.deepEqual(frames, [60, 60]);
    // too small for a label: the box and its cross only
    const svg = decodeURIComponent(await page.locator('.qa-entries img').first().getAttribute('src'));
    assert.match(svg, /^data:image\/svg\+xml;charset=utf-8,<svg [^>]*width="16" height="16"/);
    assert.equal(svg.includes('<text'), false);
    assert.deepEqual(report.errors, []);
  });
});

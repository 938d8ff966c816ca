// The checks the window table (lib/windows.js) names, each run on an opened
// preview page as a shopper would look at it. A check gets { page, html }
// and, for the widget checks, may be given the widget to look at.
import assert from 'node:assert/strict';
import { fullWidthBox, shownPanels, seenBox, countdownState, uncoveredTrigger } from './inspect.js';
import { meanDifference } from './png.js';
import { FURNITURE_CHECKS } from './checks-furniture.js';

// A data-widget-config as the shop reads it: quotes swapped, then JSON.
export function widgetConfig(text) {
  return text && text.trim() ? JSON.parse(text.replace(/'/g, '"')) : {};
}

// A class option as the widget script reads it ('.hidden' is the class
// hidden; several classes may be given), as a getElementsByClassName text.
function classNames(value) {
  return String(value ?? '').replace(/\./g, ' ').split(/\s+/).filter(Boolean).join(' ');
}

function selector(names) {
  return names ? `.${names.split(' ').join('.')}` : '';
}

// The first carousel of the page: a Carousel, else a Slide.
async function firstSwitchable(page) {
  const carousels = page.locator('[data-widget-type="Carousel"]');
  return (await carousels.count()) ? carousels.first() : page.locator('[data-widget-type="Slide"]').first();
}

// The parts of a switchable widget, read by the classes its config names
// (with the widget script's defaults for content and navigation; buttons
// only where the config names them), and what it lacks.
async function switchableParts(widget) {
  const type = await widget.getAttribute('data-widget-type');
  const cfg = widgetConfig(await widget.getAttribute('data-widget-config'));
  const names = {
    content: classNames(cfg.contentCls ?? 'ks-switchable-content'),
    nav: cfg.hasTriggers === false ? '' : classNames(cfg.navCls ?? 'ks-switchable-nav'),
    prev: classNames(cfg.prevBtnCls),
    next: classNames(cfg.nextBtnCls),
  };
  const found = await widget.evaluate((w, n) => {
    const content = w.getElementsByClassName(n.content)[0];
    const navs = n.nav ? w.getElementsByClassName(n.nav) : [];
    let clip = content ? content.parentElement : w;
    while (clip !== w && getComputedStyle(clip).overflow !== 'hidden') clip = clip.parentElement;
    const r = clip.getBoundingClientRect();
    const has = (cls) => !!cls && w.getElementsByClassName(cls).length > 0;
    return {
      panels: content ? content.children.length : 0,
      triggers: navs.length ? navs[0].children.length : 0,
      navRows: navs.length,
      prev: has(n.prev),
      next: has(n.next),
      view: { x: r.left + r.width / 2, y: r.top + r.height / 2 },
    };
  }, names);
  return { type, cfg, names, ...found };
}

export const CHECKS = {
  async fullWidth({ page }) {
    const box = await page.evaluate(fullWidthBox);
    assert.ok(box, 'a full-width wrapper');
    assert.ok(box.width >= 1920, `spans the page: ${box.width}`);
    assert.ok(Math.abs(box.left + box.width / 2 - box.page / 2) <= 1, `centred: left ${box.left}`);
    assert.equal(box.scrollWidth, box.page, 'no sideways scrolling');
  },

  async flash({ page, html }) {
    const sizes = [...html.matchAll(/<embed\b[^>]*>/gi)].map((m) => [
      Number((/\bwidth="(\d+)"/.exec(m[0]) || [])[1]), Number((/\bheight="(\d+)"/.exec(m[0]) || [])[1])]);
    assert.ok(sizes.length > 0, 'the code has flash');
    assert.equal(await page.locator('embed').count(), 0);
    const boxes = await page.locator('.quorvel-flash').evaluateAll((els) => els.map((e) => {
      const r = e.getBoundingClientRect();
      return [r.width, r.height];
    }));
    assert.deepEqual(boxes, sizes);
  },

  // One page shown at start; autoplay after its interval; next, next and
  // previous by its buttons and a click on its navigation, each where the
  // widget has them. Two navigation rows (the current trigger hidden over
  // a row in the current colour): the current colour shows at the current
  // trigger only. With pauseOnHover off the clicks would race the autoplay,
  // so such a widget is checked up to its autoplay.
  async carousel({ page, widget }) {
    const carousel = widget || await firstSwitchable(page);
    const parts = await switchableParts(carousel);
    const { cfg, names } = parts;
    assert.ok(parts.panels > 0, `panels of class ${names.content}`);
    const steps = Math.max(1, Math.floor(Number(cfg.steps) || 1));
    const pages = Math.ceil(parts.panels / steps);
    const autoplay = cfg.autoplay ?? parts.type === 'Slide';
    const shown = () => carousel.evaluate(shownPanels, names.content);
    const settle = ((Number(cfg.duration) || 0.5) * 1000) + 300;
    const twoRows = classNames(cfg.activeTriggerCls).split(' ').includes('hidden') && parts.navRows >= 2;
    const expectAt = async (i, why) => {
      const panels = Array.from({ length: Math.min(steps, parts.panels - i * steps) }, (_, k) => i * steps + k);
      assert.deepEqual(await shown(), panels, why);
      if (twoRows) {
        for (let k = 0; k < Math.min(parts.triggers, pages); k++) {
          assert.equal(await carousel.evaluate(uncoveredTrigger, { index: k, navCls: names.nav }), k === i,
            `${why}: navigation item ${k} ${k === i ? '' : 'not '}in the current colour`);
        }
      }
    };

    await expectAt(0, 'exactly one page at start');
    let at = 0;
    if (autoplay) {
      const interval = (Number(cfg.interval) || 5) * 1000;
      await page.clock.runFor(interval - 200);
      await expectAt(0, 'still before the interval');
      await page.clock.runFor(200 + settle);
      await expectAt(1 % pages, 'advanced after the interval');
      at = 1 % pages;
      if (cfg.pauseOnHover === false) return;
    }
    const hover = async () => {
      await page.mouse.move(parts.view.x, parts.view.y, { steps: 2 });
      await page.clock.runFor(200);
    };
    const click = async (locator) => {
      await hover();
      const box = await locator.evaluate(seenBox);
      assert.ok(box.shown && box.onTop, 'the control is visible');
      await page.mouse.click(box.cx, box.cy);
      await page.clock.runFor(settle);
    };
    const next = parts.next ? carousel.locator(selector(names.next)).first() : null;
    const prev = parts.prev ? carousel.locator(selector(names.prev)).first() : null;
    const presses = [[next, 1], [next, 1], [prev, -1]].filter(([button]) => button);
    for (const [button, step] of presses) {
      await click(button);
      at = (at + step + pages) % pages;
      await expectAt(at, `after ${step > 0 ? 'next' : 'previous'}`);
    }
    if (parts.triggers > 0) {
      const target = (at + 1) % Math.min(pages, parts.triggers);
      await click(carousel.locator(selector(names.nav)).first().locator(':scope > *').nth(target));
      await expectAt(target, 'after a click on its navigation');
    }
  },

  async popupArrows({ page, widget }) {
    const carousel = widget || await firstSwitchable(page);
    const { names } = await switchableParts(carousel);
    const box = await carousel.evaluate((w, content) => {
      const r = w.getElementsByClassName(content)[0].parentElement.parentElement.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    }, names.content);
    const popups = carousel.locator('[data-widget-type="Popup"]');
    assert.ok(await popups.count() >= 2, 'arrows are pop-ups');
    await page.mouse.move(5, Math.min(box.bottom + 20, page.viewportSize().height - 2));
    await page.clock.runFor(300);
    for (const p of await popups.all()) assert.equal((await p.evaluate(seenBox)).shown, false, 'hidden while the mouse is elsewhere');
    await page.mouse.move((box.left + box.right) / 2, (box.top + box.bottom) / 2, { steps: 2 });
    await page.clock.runFor(200);
    for (const p of await popups.all()) {
      const b = await p.evaluate(seenBox);
      assert.ok(b.shown && b.onTop, 'arrow shown on top while hovering');
      assert.ok(b.left >= box.left && b.left + b.width <= box.right && b.top >= box.top && b.top + b.height <= box.bottom,
        `arrow over the carousel: ${JSON.stringify(b)} in ${JSON.stringify(box)}`);
    }
  },

  async countdown({ page }) {
    const widget = page.locator('[data-widget-type="Countdown"]').first();
    let s = await widget.evaluate(countdownState);
    assert.ok(s.runShown && !s.endShown, 'running part shown');
    assert.ok(Math.abs(s.left - 90) <= 1, `90 s left, shows ${JSON.stringify(s.texts)}`);
    await page.clock.runFor(2000);
    const later = await widget.evaluate(countdownState);
    assert.equal(later.left, s.left - 2, 'counts down');
    await page.clock.runFor(90000);
    s = await widget.evaluate(countdownState);
    assert.equal(s.runShown, false, 'running part gone at the end');
    if (s.endCount) assert.ok(s.endShown, 'end part shown');
  },

  async fixedBackground({ page }) {
    const bg = await page.evaluate(() => {
      const s = getComputedStyle(document.body);
      return { attachment: s.backgroundAttachment, image: s.backgroundImage };
    });
    assert.equal(bg.attachment, 'fixed');
    assert.match(bg.image, /^url\(/);
    // a patch of page background beside the column, below the navigation bar
    // before and after scrolling
    const patch = () => page.screenshot({ clip: { x: 0, y: 260, width: 400, height: 120 } });
    const still = await patch();
    await page.evaluate(() => window.scrollTo(0, 150));
    assert.equal(await page.evaluate(() => window.scrollY), 150);
    const fixed = meanDifference(still, await patch());
    assert.ok(fixed < 0.5, `background stays while the page scrolls (differs by ${fixed})`);
    await page.evaluate(() => { document.body.style.backgroundAttachment = 'scroll'; });
    const moved = meanDifference(still, await patch());
    assert.ok(moved > 1, `the patch shows the background: it moves once not fixed (${moved})`);
  },
  ...FURNITURE_CHECKS,
};

// Checks for the carousel and full-screen families: several carousels in
// one module, carousels stepped together by one pair of buttons, marquee
// strips, slides driven by one title list, hover layers over tiles and
// cards, lazily loaded pictures, and widgets with nothing to switch. Each
// gets { page, html } like the checks in checks.js.
import assert from 'node:assert/strict';
import { CHECKS, widgetConfig, classNames } from './checks.js';
import { shownPanels, seenBox } from './inspect.js';

const SWITCHABLE = '[data-widget-type="Tabs"], [data-widget-type="Slide"], [data-widget-type="Carousel"]';

// The widget script's reading of a switchable widget's config: its content,
// navigation and button classes (getElementsByClassName texts), pages and
// timing in ms.
function switchable(cfg, type) {
  const steps = Math.max(1, Math.floor(Number(cfg.steps) || 1));
  return {
    content: classNames(cfg.contentCls ?? 'ks-switchable-content'),
    nav: cfg.hasTriggers === false ? '' : classNames(cfg.navCls ?? 'ks-switchable-nav'),
    prev: type === 'Carousel' ? classNames(cfg.prevBtnCls ?? 'ks-switchable-prev-btn') : '',
    next: type === 'Carousel' ? classNames(cfg.nextBtnCls ?? 'ks-switchable-next-btn') : '',
    steps,
    start: Math.floor(Number(cfg.activeIndex) || 0),
    autoplay: cfg.autoplay ?? type === 'Slide',
    interval: (Number(cfg.interval) || 5) * 1000,
    duration: (Number(cfg.duration) || 0.5) * 1000,
  };
}

async function widgetsOf(locator) {
  return Promise.all((await locator.all()).map(async (el) => {
    const type = await el.getAttribute('data-widget-type');
    const cfg = widgetConfig(await el.getAttribute('data-widget-config'));
    return { el, type, cfg, ...switchable(cfg, type) };
  }));
}

// The page a switchable widget shows: the first of its panels on screen
// (a strip wider than one page shows that page and the ones after it).
async function pageShown(w) {
  const shown = await w.el.evaluate(shownPanels, w.content);
  return shown.length ? Math.floor(shown[0] / w.steps) : -1;
}

async function pageCount(w) {
  const panels = await w.el.evaluate((el, cls) => {
    const content = el.getElementsByClassName(cls)[0];
    return content ? content.children.length : 0;
  }, w.content);
  return Math.ceil(panels / w.steps);
}

// A point where the element itself is hit (not something laid over part of
// it), on a grid over its box; null if it is covered everywhere.
function hitPoint(el) {
  const r = el.getBoundingClientRect();
  for (const fy of [0.5, 0.25, 0.75, 0.1, 0.9]) {
    for (const fx of [0.5, 0.25, 0.75, 0.1, 0.9]) {
      const x = r.left + r.width * fx;
      const y = r.top + r.height * fy;
      const hit = document.elementFromPoint(x, y);
      if (hit && (hit === el || el.contains(hit))) return { x, y };
    }
  }
  return null;
}

function selector(names) {
  return `.${names.split(' ').join('.')}`;
}

async function moveAway(page) {
  await page.mouse.move(2, 2, { steps: 2 });
  await page.clock.runFor(300);
}

export const CAROUSEL_CHECKS = {
  // The carousel check on every Carousel of the page not inside another,
  // each on a freshly loaded page so that it starts on its first page.
  async carousels({ page, html, label }) {
    const count = await page.locator('[data-widget-type="Carousel"]:not([data-widget-type="Carousel"] *)').count();
    assert.ok(count >= 2, `several carousels: ${count}`);
    for (let i = 0; i < count; i++) {
      if (i > 0) await page.reload({ waitUntil: 'load' });
      const widget = page.locator('[data-widget-type="Carousel"]:not([data-widget-type="Carousel"] *)').nth(i);
      await CHECKS.carousel({ page, html, label, widget });
    }
  },

  // Slides sharing one navigation list (the list carries the navigation
  // class of each): they play together, and hovering title N shows page N
  // in every one of them.
  async titleSlides({ page }) {
    const slides = await widgetsOf(page.locator('[data-widget-type="Slide"]'));
    const navs = await page.evaluate((names) => {
      const lists = [...document.querySelectorAll('[data-widget-type="Slide"]')]
        .map((el, i) => (names[i] && el.getElementsByClassName(names[i])[0]) || null);
      return lists.map((list) => (list ? lists.indexOf(list) : -1));
    }, slides.map((w) => w.nav));
    const shared = navs.find((n, i) => n >= 0 && n !== i);
    assert.ok(shared !== undefined, 'slides driven by one title list');
    const group = slides.filter((w, i) => navs[i] === shared);
    const titles = group[0].el.locator(selector(group[0].nav)).first().locator(':scope > *');
    const count = await titles.count();
    for (const w of group) assert.equal(await pageCount(w), count, 'a page for every title');
    const settle = Math.max(...group.map((w) => w.duration)) + 300;
    const showAll = async (n, why) => {
      for (const [k, w] of group.entries()) assert.equal(await pageShown(w), n, `${why}: slide ${k + 1} shows page ${n + 1}`);
    };

    await showAll(0, 'at start');
    if (group.every((w) => w.autoplay)) {
      const interval = group[0].interval;
      let elapsed = 0;
      for (let n = 1; n <= count; n++) {
        await page.clock.runFor(n * interval + settle - elapsed);
        elapsed = n * interval + settle;
        await showAll(n % count, `after ${n} intervals`);
      }
    }
    for (const n of [2 % count, count - 1, 0, 1 % count]) {
      const box = await titles.nth(n).evaluate(seenBox);
      assert.ok(box.shown && box.onTop, `title ${n + 1} can be pointed at`);
      await page.mouse.move(box.cx, box.cy, { steps: 2 });
      await page.clock.runFor(200 + settle);
      await showAll(n, `title ${n + 1} hovered`);
    }
  },

  // Every picture given by data-ks-lazyload has that address and has
  // loaded, those in panels out of sight too.
  async lazyPictures({ page }) {
    const pictures = await page.locator('img[data-ks-lazyload]').evaluateAll((imgs) => imgs.map((img) => ({
      wanted: img.getAttribute('data-ks-lazyload').trim(),
      src: img.getAttribute('data-quorvel-stand-in') || img.getAttribute('src'),
      loaded: img.complete && img.naturalWidth > 0,
    })));
    assert.ok(pictures.length > 0, 'the code has lazy pictures');
    for (const p of pictures) {
      assert.equal(p.src, p.wanted, 'the lazy address is put into src');
      assert.ok(p.loaded, `${p.wanted} loaded`);
    }
  },

  // Every hover pop-up of the page, one after another: hidden while the
  // mouse is elsewhere; with the mouse on its trigger (where the trigger
  // itself is seen) it is shown over the whole trigger, seen on top of it
  // everywhere and nowhere beyond it (a link area spilling over the tile
  // below would take its clicks); hidden again once the mouse leaves.
  async hoverOverlay({ page }) {
    const popups = await widgetsOf(page.locator('[data-widget-type="Popup"]'));
    const hovering = popups.filter((p) => p.cfg.triggerType !== 'click' && p.cfg.trigger);
    assert.ok(hovering.length > 0, 'hover pop-ups');
    await moveAway(page);
    for (const [k, p] of hovering.entries()) {
      const what = `pop-up ${k + 1} (${p.cfg.trigger})`;
      const trigger = page.locator(p.cfg.trigger).first();
      assert.equal((await p.el.evaluate(seenBox)).shown, false, `${what}: hidden at first`);
      const at = await trigger.evaluate(hitPoint);
      assert.ok(at, `${what}: its trigger can be pointed at`);
      await page.mouse.move(at.x, at.y, { steps: 2 });
      await page.clock.runFor(300);
      const cover = await p.el.evaluate((el, sel) => {
        const t = document.querySelector(sel).getBoundingClientRect();
        const r = el.getBoundingClientRect();
        const spots = [[0.5, 0.5], [0.1, 0.1], [0.9, 0.1], [0.1, 0.9], [0.9, 0.9]];
        return {
          covers: r.left <= t.left + 1 && r.top <= t.top + 1 && r.right >= t.right - 1 && r.bottom >= t.bottom - 1,
          box: [r.left, r.top, r.width, r.height].map(Math.round).join(','),
          trigger: [t.left, t.top, t.width, t.height].map(Math.round).join(','),
          onTop: spots.every(([fx, fy]) => {
            const hit = document.elementFromPoint(t.left + t.width * fx, t.top + t.height * fy);
            return !!hit && el.contains(hit);
          }),
          // a little beyond the trigger's edges nothing of it is seen
          beyond: [[t.left + t.width / 2, t.top - 8], [t.left + t.width / 2, t.bottom + 8],
            [t.left - 8, t.top + t.height / 2], [t.right + 8, t.top + t.height / 2]].some(([x, y]) => {
            const hit = document.elementFromPoint(x, y);
            return !!hit && el.contains(hit);
          }),
        };
      }, p.cfg.trigger);
      assert.ok((await p.el.evaluate(seenBox)).shown, `${what}: shown while hovered`);
      assert.ok(cover.covers, `${what}: over its trigger: ${cover.box} on ${cover.trigger}`);
      assert.ok(cover.onTop, `${what}: seen on top all over its trigger`);
      assert.ok(!cover.beyond, `${what}: seen nowhere beyond its trigger`);
      await moveAway(page);
      assert.equal((await p.el.evaluate(seenBox)).shown, false, `${what}: hidden once the mouse has left`);
    }
  },

  // A marquee strip (a Carousel showing several pictures, moved by its
  // timer only): after the interval, and not before, it has moved on by
  // one picture.
  async marquee({ page }) {
    const [w] = await widgetsOf(page.locator('[data-widget-type="Carousel"]').first());
    assert.ok(w.autoplay, 'plays on its own');
    const strip = () => w.el.evaluate((el, cls) => {
      const content = el.getElementsByClassName(cls)[0];
      const first = content.children[0].getBoundingClientRect();
      return { left: content.getBoundingClientRect().left, picture: first.width };
    }, w.content);
    const before = await strip();
    assert.ok(before.picture > 0, 'pictures laid out');
    assert.ok((await w.el.evaluate(shownPanels, w.content)).length > 1, 'several pictures in view');
    await page.clock.runFor(w.interval - 200);
    assert.equal((await strip()).left, before.left, 'still before the interval');
    await page.clock.runFor(200 + w.duration + 300);
    const after = await strip();
    assert.ok(Math.abs(before.left - after.left - before.picture * w.steps) <= 1,
      `one picture on: moved ${before.left - after.left} px, a picture is ${before.picture} px`);
  },

  // Carousels stepped together by one pair of buttons (the first element of
  // a button class inside each is the same): they start on their first
  // page (or activeIndex) and play on together; one click on a button
  // steps every carousel naming it, forward where it is the next button and
  // back where it is the previous one. A button inside a hover pop-up is
  // clicked once the pop-up's trigger shows it.
  async linkedCarousels({ page }) {
    const carousels = await widgetsOf(page.locator('[data-widget-type="Carousel"]'));
    for (const w of carousels) w.pages = await pageCount(w);
    const at = carousels.map((w) => (w.start >= 0 && w.start < w.pages ? w.start : 0));
    const expectAll = async (why) => {
      for (const [k, w] of carousels.entries()) assert.equal(await pageShown(w), at[k], `${why}: carousel ${k + 1} on page ${at[k] + 1}`);
    };
    const settle = Math.max(...carousels.map((w) => w.duration)) + 300;
    await expectAll('at start');
    if (carousels.every((w) => w.autoplay)) {
      const interval = carousels[0].interval;
      await page.clock.runFor(interval + settle);
      carousels.forEach((w, k) => { at[k] = (at[k] + 1) % w.pages; });
      await expectAll('after the interval');
    }
    // each carousel's buttons as the widget script finds them, numbered
    const buttons = await page.evaluate((specs) => {
      const found = [];
      const els = [...document.querySelectorAll('[data-widget-type="Carousel"]')];
      const roles = els.map((el, k) => ['prev', 'next'].map((role) => {
        const b = specs[k][role] ? el.getElementsByClassName(specs[k][role])[0] : null;
        if (!b) return -1;
        if (!found.includes(b)) found.push(b);
        b.dataset.checkButton = String(found.indexOf(b));
        return found.indexOf(b);
      }));
      return { roles };
    }, carousels.map((w) => ({ prev: w.prev, next: w.next })));
    const first = buttons.roles[0];
    assert.ok(first[0] >= 0 && first[1] >= 0, 'the outer carousel has both buttons');
    for (const b of first) {
      assert.ok(buttons.roles.filter((r) => r.includes(b)).length >= 2, `button ${b + 1} steps several carousels`);
    }
    const presses = [first[1], first[1], first[0]];
    for (const b of presses) {
      const button = page.locator(`[data-check-button="${b}"]`);
      let box = await button.evaluate(seenBox);
      if (!box.shown) {
        const popup = button.locator('xpath=ancestor-or-self::*[@data-widget-type="Popup"][1]');
        assert.equal(await popup.count(), 1, 'a button out of sight is in a pop-up');
        const trigger = widgetConfig(await popup.getAttribute('data-widget-config')).trigger;
        const spot = await page.locator(trigger).first().evaluate(hitPoint);
        assert.ok(spot, `the pop-up's trigger ${trigger} can be pointed at`);
        await page.mouse.move(spot.x, spot.y, { steps: 2 });
        await page.clock.runFor(300);
        box = await button.evaluate(seenBox);
      }
      assert.ok(box.shown && box.onTop, `button ${b + 1} is seen`);
      await page.mouse.move(box.cx, box.cy, { steps: 2 });
      await page.clock.runFor(200);
      await page.mouse.click(box.cx, box.cy);
      await page.clock.runFor(settle);
      carousels.forEach((w, k) => {
        const [prev, next] = buttons.roles[k];
        const step = b === next ? 1 : b === prev ? -1 : 0;
        at[k] = (at[k] + step + w.pages) % w.pages;
      });
      await expectAll(`after a click on button ${b + 1}`);
    }
  },

  // Tabs, Slides and Carousels with at most one page (no content, or no
  // navigation and one panel) stay as they are while their timers run and
  // the mouse passes: the same panels in the same places.
  async stillWidgets({ page }) {
    const widgets = await widgetsOf(page.locator(SWITCHABLE));
    const still = [];
    for (const w of widgets) if (await pageCount(w) <= 1) still.push(w);
    assert.ok(still.length > 0, 'widgets with nothing to switch');
    const look = () => Promise.all(still.map((w) => w.el.evaluate((el, cls) => {
      const content = el.getElementsByClassName(cls)[0];
      const parts = content ? [el, content, ...content.children] : [el];
      return parts.map((part) => {
        const r = part.getBoundingClientRect();
        const s = getComputedStyle(part);
        return [r.left, r.top, r.width, r.height, s.display, s.visibility, s.opacity].join(' ');
      });
    }, w.content)));
    const before = await look();
    const longest = Math.max(...still.map((w) => w.interval + w.duration));
    for (const w of still) {
      const spot = await w.el.evaluate(hitPoint);
      if (spot) await page.mouse.move(spot.x, spot.y, { steps: 2 });
      await page.clock.runFor(300);
    }
    await moveAway(page);
    await page.clock.runFor(2 * longest);
    assert.deepEqual(await look(), before, 'nothing moved');
  },

  // One row of squares whose current one is marked with the class hidden
  // (over a list whose own background draws the "current" squares): as
  // each square is pointed at in turn, every square keeps its place, the
  // current one is not seen and the list behind it shows there, the others
  // are seen.
  async hiddenCurrentTrigger({ page }) {
    const widgets = await widgetsOf(page.locator(SWITCHABLE));
    const w = widgets.find((x) => classNames(x.cfg.activeTriggerCls).split(' ').includes('hidden'));
    assert.ok(w, 'a widget marking its current trigger hidden');
    const squares = () => w.el.evaluate((el, cls) => {
      const nav = el.getElementsByClassName(cls)[0];
      return [...nav.children].map((t) => {
        const r = t.getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return {
          box: [r.left, r.top, r.width, r.height].join(' '),
          x: r.left + r.width / 2,
          y: r.top + r.height / 2,
          seen: !!hit && t.contains(hit),
          list: hit === nav,
        };
      });
    }, w.nav);
    const start = await squares();
    assert.ok(start.length >= 2 && start.every((q) => !q.box.endsWith(' 0')), 'squares laid out');
    for (const n of [...start.keys()].reverse()) {
      await page.mouse.move(start[n].x, start[n].y, { steps: 2 });
      await page.clock.runFor(200 + w.duration + 300);
      const now = await squares();
      assert.deepEqual(now.map((q) => q.box), start.map((q) => q.box), `square ${n + 1} current: every square in its place`);
      now.forEach((q, k) => {
        assert.equal(q.seen, k !== n, `square ${n + 1} current: square ${k + 1} ${k === n ? 'unseen' : 'seen'}`);
        if (k === n) assert.ok(q.list, `square ${n + 1} current: the list behind it shows`);
      });
    }
  },
};

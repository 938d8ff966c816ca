// Checks of the grid, hover-effect and card-tray modules: hover layers over
// their blocks, the animated grid's wave, columns and blinds that scroll by
// themselves, trays and accordion bars that switch on hover, lazy pictures.
// Each gets { page, html } like the checks of lib/checks.js.
import assert from 'node:assert/strict';
import { shownPanels, seenBox } from './inspect.js';
import { widgetConfig } from './checks.js';

// ------------------------------------------------------- read in the page

// Per switchable widget matching `selector`: the index of the panel that
// fills its clipping box (within half a pixel), or -1 while none does (it
// is moving), with the content's offset and the widget's place.
function restingPanels(selector) {
  return [...document.querySelectorAll(selector)].map((w) => {
    const cfg = JSON.parse((w.getAttribute('data-widget-config') || '{}').replace(/'/g, '"'));
    const content = w.getElementsByClassName(cfg.contentCls || 'ks-switchable-content')[0];
    let clip = content.parentElement;
    while (clip !== document.body && getComputedStyle(clip).overflow !== 'hidden') clip = clip.parentElement;
    const c = clip.getBoundingClientRect();
    const at = [...content.children].findIndex((panel) => {
      const r = panel.getBoundingClientRect();
      return r.width > 0 && Math.abs(r.left - c.left) < 0.5 && Math.abs(r.top - c.top) < 0.5;
    });
    const box = w.getBoundingClientRect();
    return { at, left: content.style.left, top: content.style.top, x: box.left, y: box.top };
  });
}

// What is under a point of the page: the index of the panel (a child of
// the first element of class contentCls below `el`) that holds it, else -1,
// and whether it is inside a link.
function panelAt(el, { x, y, contentCls }) {
  const content = el.getElementsByClassName(contentCls)[0];
  const hit = document.elementFromPoint(x, y);
  const index = [...content.children].findIndex((panel) => panel.contains(hit));
  return { index, anchor: !!(hit && hit.closest('a')) };
}

// ---------------------------------------------------------------- helpers

function overlap(a, b) {
  const w = Math.max(0, Math.min(a.left + a.width, b.left + b.width) - Math.max(a.left, b.left));
  const h = Math.max(0, Math.min(a.top + a.height, b.top + b.height) - Math.max(a.top, b.top));
  return w * h;
}

// A point of the page outside every module of the column.
async function moveAway(page) {
  await page.mouse.move(3, 3, { steps: 2 });
  await page.clock.runFor(300);
}

async function hoverCentre(page, locator, settle = 300) {
  const box = await locator.evaluate(seenBox);
  await page.mouse.move(box.cx, box.cy, { steps: 3 });
  await page.clock.runFor(settle);
  return box;
}

// The module's own Slides: those outside its pop-ups.
const OWN_SLIDES = '[data-widget-type="Slide"]:not([data-widget-type="Popup"] *)';

// The page's first Tabs or Slide whose navigation has items, with its
// config, content class and navigation items.
async function trayWidget(page) {
  for (const w of await page.locator('[data-widget-type="Tabs"], [data-widget-type="Slide"]').all()) {
    const cfg = widgetConfig(await w.getAttribute('data-widget-config'));
    if (cfg.hasTriggers === false) continue;
    const navCls = cfg.navCls || 'ks-switchable-nav';
    const cards = w.locator(`.${navCls}`).first().locator(':scope > *');
    if (await cards.count()) return { widget: w, cfg, cards, contentCls: cfg.contentCls || 'ks-switchable-content' };
  }
  return null;
}

// Time for a switch by the mouse to finish: the hover delay and the effect.
function switchTime(cfg) {
  return (Number(cfg.delay ?? 0.1) + (Number(cfg.duration) || 0.5)) * 1000 + 300;
}

// Hovers the block of each pop-up that names a trigger, in turn: the layer
// is hidden before, shown on top while the block is hovered, hidden after.
// look({ popup, trigger, layer, block, name }) checks more while it shows.
async function eachLayerOnHover(page, look) {
  const popups = await page.locator('[data-widget-type="Popup"]').all();
  assert.ok(popups.length > 0, 'the module has hover layers');
  for (const [i, popup] of popups.entries()) {
    const cfg = widgetConfig(await popup.getAttribute('data-widget-config'));
    const name = `${i + 1} (${cfg.trigger})`;
    assert.ok(cfg.trigger, `layer ${i + 1} names its block`);
    const trigger = page.locator(cfg.trigger).first();
    await moveAway(page);
    assert.equal((await popup.evaluate(seenBox)).shown, false, `layer ${name} hidden while the mouse is elsewhere`);
    const block = await hoverCentre(page, trigger);
    const layer = await popup.evaluate(seenBox);
    assert.ok(layer.shown && layer.onTop, `layer ${name} shown on top while its block is hovered`);
    await look({ popup, trigger, layer, block, name });
    await moveAway(page);
    assert.equal((await popup.evaluate(seenBox)).shown, false, `layer ${name} gone once the mouse has left`);
  }
}

// ----------------------------------------------------------------- checks

export const GRID_CHECKS = {
  // The module takes room in the column: the next module starts below its
  // blocks, floated ones included, and none of them is hidden under it.
  async followedBelow({ page }) {
    const seen = await page.evaluate(() => {
      const body = document.querySelector('.qv-custom .skin-box-bd');
      const next = document.querySelector('.qv-custom + .qv-module').getBoundingClientRect();
      const blocks = [...body.children].map((el) => el.getBoundingClientRect()).filter((r) => r.height > 0);
      return { bottom: Math.max(...blocks.map((r) => r.bottom)), next: next.top, blocks: blocks.length };
    });
    assert.ok(seen.blocks > 0 && seen.next >= seen.bottom, `the next module starts below the module: ${JSON.stringify(seen)}`);
  },

  // Every pop-up that names a trigger: hidden while the mouse is elsewhere,
  // shown on top while its block is hovered, lying over the block (at least
  // nine tenths of it), gone once the mouse has left. While it shows, a
  // click anywhere on the block (but for an 8-pixel edge) follows the
  // layer's link, and one 10 pixels beside the block does not (some layers
  // are set off their block by up to 6 pixels, as the shop places them).
  async hoverLayers({ page }) {
    await eachLayerOnHover(page, async ({ popup, layer, block, name }) => {
      const covered = overlap(layer, block) / (block.width * block.height);
      assert.ok(covered >= 0.9, `layer ${name} over its block: ${JSON.stringify(layer)} on ${JSON.stringify(block)}`);
      const e = 8;
      const { left, top, width, height, cx, cy } = block;
      const right = left + width;
      const bottom = top + height;
      const inside = [[cx, cy], [left + e, top + e], [right - e, top + e], [left + e, bottom - e], [right - e, bottom - e]];
      const b = 10;
      const beside = [[left - b, cy], [right + b, cy], [cx, top - b], [cx, bottom + b]];
      const links = await popup.evaluate((el, points) => points.map(([x, y]) => {
        const hit = document.elementFromPoint(x, y);
        const link = hit && hit.closest('a[href]');
        return !!link && el.contains(link);
      }), [...inside, ...beside]);
      assert.deepEqual(links, [...inside.map(() => true), ...beside.map(() => false)],
        `layer ${name}: its link covers the block ${JSON.stringify(block)} and stops at its edges (centre, corners; left, right, above, below)`);
    });
  },

  // Magnifier layers: shown on top while their thumbnail is hovered (and
  // gone after), each showing the hovered thumbnail's picture, enlarged,
  // next to or over it.
  async magnifier({ page }) {
    await eachLayerOnHover(page, async ({ popup, trigger, layer, block, name }) => {
      // a picture's address (a stand-in keeps the one it stands in for)
      const thumb = await trigger.evaluate((el) => {
        const img = el.tagName === 'IMG' ? el : el.querySelector('img');
        return img && (img.getAttribute('data-quorvel-stand-in') || img.getAttribute('src'));
      });
      const big = await popup.evaluate((el) => [...el.querySelectorAll('img')].map((img) => ({
        src: img.getAttribute('data-quorvel-stand-in') || img.getAttribute('src'), width: img.getBoundingClientRect().width,
      })));
      assert.ok(big.some((img) => img.src === thumb && img.width > block.width), `layer ${name} shows ${thumb} enlarged: ${JSON.stringify(big)}`);
      assert.ok(overlap(layer, { ...block, left: block.left - 10, top: block.top - 10, width: block.width + 20, height: block.height + 20 }) > 0,
        `layer ${name} next to its thumbnail: ${JSON.stringify(layer)} at ${JSON.stringify(block)}`);
    });
  },

  // Pictures without a hover picture: hovering each leaves it in sight,
  // nothing laid over it, and no picture of the module shows empty or
  // broken (a layer with an empty address would).
  async steadyOnHover({ page }) {
    const pictures = page.locator('.qv-custom img');
    const n = await pictures.count();
    assert.ok(n > 0, 'pictures');
    for (let k = 0; k < n; k++) {
      await moveAway(page);
      await hoverCentre(page, pictures.nth(k));
      assert.ok((await pictures.nth(k).evaluate(seenBox)).onTop, `picture ${k + 1} stays in sight while hovered`);
      const broken = await pictures.evaluateAll((imgs) => imgs.filter((img) => {
        const r = img.getBoundingClientRect();
        const shown = r.width > 0 && r.height > 0 && getComputedStyle(img).visibility !== 'hidden';
        return shown && (!(img.getAttribute('src') || '').trim() || !(img.complete && img.naturalWidth > 0));
      }).length);
      assert.equal(broken, 0, `no empty or broken picture shows while picture ${k + 1} is hovered`);
    }
    await moveAway(page);
  },

  // The animated grid: cells that all show one picture change to the next
  // in a wave, the top-left cell first and the bottom-right one last (no
  // cell nearer the bottom right arrives before one nearer the top left);
  // then, over the grid, the link under the mouse is the shown picture's,
  // also after the next change.
  async animatedGrid({ page }) {
    const read = () => page.evaluate(restingPanels, OWN_SLIDES);
    const startCells = await read();
    assert.equal(startCells.length, 20, 'twenty cells');
    const from = startCells[0].at;
    assert.ok(from >= 0 && startCells.every((c) => c.at === from), `every cell shows picture ${from + 1}: ${startCells.map((c) => c.at)}`);
    const cellCfg = widgetConfig(await page.locator(OWN_SLIDES).first().getAttribute('data-widget-config'));
    const pictures = await page.locator(OWN_SLIDES).first()
      .evaluate((w, cls) => w.getElementsByClassName(cls)[0].children.length, cellCfg.contentCls);
    const next = (from + 1) % pictures;

    const arrival = new Array(startCells.length).fill(-1);
    for (let t = 0; t <= 15000 && arrival.includes(-1); t += 100) {
      const cells = await read();
      cells.forEach((c, i) => {
        if (arrival[i] < 0 && c.at === next) arrival[i] = t;
        assert.ok(c.at === -1 || c.at === from || c.at === next, `cell ${i} shows picture ${from + 1} or ${next + 1}`);
      });
      await page.clock.runFor(100);
    }
    assert.ok(!arrival.includes(-1), `every cell reached picture ${next + 1}: ${arrival}`);
    // steps from the top-left cell, across plus down
    const w = Math.min(...startCells.filter((c) => c.x > startCells[0].x).map((c) => c.x - startCells[0].x));
    const h = Math.min(...startCells.filter((c) => c.y > startCells[0].y).map((c) => c.y - startCells[0].y));
    const order = startCells.map((c, i) => ({ d: Math.round((c.x - startCells[0].x) / w + (c.y - startCells[0].y) / h), t: arrival[i] }));
    const first = order.reduce((a, b) => (b.d < a.d ? b : a));
    const last = order.reduce((a, b) => (b.d > a.d ? b : a));
    for (const cell of order) {
      if (cell !== first) assert.ok(cell.t > first.t, `the top-left cell first: ${JSON.stringify(order)}`);
      if (cell !== last) assert.ok(cell.t < last.t, `the bottom-right cell last: ${JSON.stringify(order)}`);
      for (const other of order) {
        if (other.d > cell.d) assert.ok(other.t >= cell.t, `a wave from the top left: ${JSON.stringify(order)}`);
      }
    }

    // the hover layer: its links follow the pictures
    const popup = page.locator('[data-widget-type="Popup"]').first();
    const cfg = widgetConfig(await popup.locator('[data-widget-type="Slide"]').first().getAttribute('data-widget-config'));
    const grid = await page.locator(widgetConfig(await popup.getAttribute('data-widget-config')).trigger).first().evaluate(seenBox);
    const points = [[0.1, 0.125], [0.5, 0.5], [0.9, 0.875]].map(([fx, fy]) => ({ x: grid.left + fx * grid.width, y: grid.top + fy * grid.height }));
    const linkUnder = async (shown) => {
      for (const { x, y } of points) {
        await page.mouse.move(x, y, { steps: 2 });
        await page.clock.runFor(300);
        const under = await popup.evaluate(panelAt, { x, y, contentCls: cfg.contentCls });
        assert.deepEqual(under, { index: shown, anchor: true }, `at ${Math.round(x)},${Math.round(y)} the link of picture ${shown + 1}`);
      }
    };
    await linkUnder(next);
    // the pictures change again while the mouse is on the grid
    const again = (next + 1) % pictures;
    for (let t = 0; t <= 15000; t += 250) {
      if ((await read()).every((c) => c.at === again)) break;
      await page.clock.runFor(250);
    }
    assert.ok((await read()).every((c) => c.at === again), `every cell reached picture ${again + 1}`);
    await linkUnder(again);
    await moveAway(page);
  },

  // Side-by-side vertical carousels: each column shows one whole picture
  // at a time (the others clipped away) and moves on by itself.
  async columns({ page }) {
    await scrollOnTheirOwn(page, { together: false });
  },

  // The blinds: strips that together show one picture and move on by
  // themselves, all at the same offset at every moment of the move.
  async blinds({ page }) {
    const strips = await scrollOnTheirOwn(page, { together: true });
    assert.equal(strips, 19, 'nineteen strips');
  },

  // Hovering a card of the tray (the navigation of the page's first Tabs or
  // Slide that has one) shows that card's picture, and only it.
  async trayCards({ page }) {
    const tray = await trayWidget(page);
    assert.ok(tray, 'a tray of cards');
    const n = await tray.cards.count();
    await moveAway(page);
    for (const k of [...Array.from({ length: n - 1 }, (_, i) => i + 1), 0]) {
      await hoverCentre(page, tray.cards.nth(k), switchTime(tray.cfg));
      assert.deepEqual(await tray.widget.evaluate(shownPanels, tray.contentCls), [k], `card ${k + 1} hovered`);
    }
    await moveAway(page);
  },

  // The accordion: each bar's title runs down inside the bar; the bar under
  // the mouse opens its panel beside it, the others close, and the open
  // panel stays inside the frame.
  async accordion({ page }) {
    const acc = page.locator('[data-widget-type="Accordion"]').first();
    const cfg = widgetConfig(await acc.getAttribute('data-widget-config'));
    const bars = acc.locator(`.${cfg.triggerCls}`);
    const n = await bars.count();
    assert.ok(n >= 2, 'bars');
    // nothing of a bar's title is clipped by the bar's edges
    const titles = await bars.evaluateAll((all) => all.map((bar) => {
      const b = bar.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(bar);
      const glyphs = [...range.getClientRects()].filter((r) => r.width > 0);
      return { text: bar.textContent.trim(), glyphs: glyphs.length,
        inside: glyphs.every((r) => r.left >= b.left - 0.5 && r.right <= b.right + 0.5 && r.bottom <= b.bottom + 0.5) };
    }));
    for (const t of titles) assert.ok(t.glyphs > 0 && t.inside, `the title ${t.text} stays inside its bar`);
    await moveAway(page);
    for (const k of [...Array.from({ length: n - 1 }, (_, i) => i + 1), 0]) {
      await hoverCentre(page, bars.nth(k), switchTime(cfg));
      const seen = await acc.evaluate((w, { bar, panel, k }) => {
        const frame = w.parentElement.getBoundingClientRect();
        const b = w.getElementsByClassName(bar)[k].getBoundingClientRect();
        const panels = [...w.getElementsByClassName(panel)].map((p) => p.getBoundingClientRect());
        const open = panels.map((r, i) => (r.width > 0 && r.height > 0 ? i : -1)).filter((i) => i >= 0);
        const r = panels[k];
        return { open, besideBar: Math.round(r.left - b.right), inFrame: r.right <= frame.right + 1 && r.bottom <= frame.bottom + 1 };
      }, { bar: cfg.triggerCls, panel: cfg.panelCls, k });
      assert.deepEqual(seen.open, [k], `bar ${k + 1} hovered: its panel alone is open`);
      assert.ok(Math.abs(seen.besideBar) <= 1 && seen.inFrame, `panel ${k + 1} opens beside its bar, inside the frame: ${JSON.stringify(seen)}`);
    }
    await moveAway(page);
  },

};

// The module's Slides (outside pop-ups) scroll by themselves: at rest each
// shows one whole picture and nothing of the others; they move on to the
// next picture; `together`: all show the same picture and keep one offset
// while moving. Returns how many there are.
async function scrollOnTheirOwn(page, { together }) {
  const all = await page.locator(OWN_SLIDES).all();
  assert.ok(all.length >= 2, 'several scrolling parts');
  const cfgs = await Promise.all(all.map(async (s) => widgetConfig(await s.getAttribute('data-widget-config'))));
  const shown = () => Promise.all(all.map((s, i) => s.evaluate(shownPanels, cfgs[i].contentCls || 'ks-switchable-content')));
  const count = (s, i) => s.evaluate((w, cls) => w.getElementsByClassName(cls)[0].children.length, cfgs[i].contentCls || 'ks-switchable-content');
  const pictures = await Promise.all(all.map(count));
  const read = () => page.evaluate(restingPanels, OWN_SLIDES);
  await moveAway(page);

  const start = await read();
  for (const [i, panels] of (await shown()).entries()) {
    assert.deepEqual(panels, [start[i].at], `part ${i + 1} shows one picture at a time`);
  }
  if (together) assert.ok(start.every((s) => s.at === start[0].at), `one picture across the parts: ${start.map((s) => s.at)}`);
  const next = start.map((s, i) => (s.at + 1) % pictures[i]);
  let moving = 0;
  for (let t = 0; t <= 15000; t += 100) {
    const now = await read();
    if (now.some((s) => s.at === -1)) moving++;
    if (together) {
      const offsets = new Set(now.map((s) => `${s.left} ${s.top}`));
      assert.equal(offsets.size, 1, `the parts move together: ${[...offsets].join(' | ')}`);
    }
    if (now.every((s, i) => s.at === next[i])) break;
    await page.clock.runFor(100);
  }
  assert.ok(moving > 0, 'seen moving');
  assert.deepEqual(await shown(), next.map((k) => [k]), 'each part moved on to its next picture');
  return all.length;
}

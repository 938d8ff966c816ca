// What a shopper sees, read from the page. Each function runs in the page
// (page.evaluate) and must not use anything from this module's scope.

// Indices of the panels of a switchable widget that are on screen: shown,
// not transparent, and at least half inside their clipping box. The panels
// are the children of the first element of class `contentCls`.
export function shownPanels(widget, contentCls = 'ks-switchable-content') {
  const content = widget.getElementsByClassName(contentCls)[0];
  if (!content) return [];
  let clip = content.parentElement;
  while (clip && clip !== document.body) {
    const s = getComputedStyle(clip);
    if (s.overflow === 'hidden' || s.overflowX === 'hidden') break;
    clip = clip.parentElement;
  }
  const box = clip && clip !== document.body ? clip.getBoundingClientRect() : null;
  return [...content.children].map((panel, i) => {
    const style = getComputedStyle(panel);
    if (style.display === 'none' || style.visibility === 'hidden') return -1;
    let opacity = 1;
    for (let e = panel; e; e = e.parentElement) opacity *= Number(getComputedStyle(e).opacity);
    if (opacity < 0.05) return -1;
    if (!box) return i;
    const r = panel.getBoundingClientRect();
    const w = Math.max(0, Math.min(r.right, box.right) - Math.max(r.left, box.left));
    const h = Math.max(0, Math.min(r.bottom, box.bottom) - Math.max(r.top, box.top));
    return r.width * r.height > 0 && w * h >= 0.5 * r.width * r.height ? i : -1;
  }).filter((i) => i >= 0);
}

// The box of a full-width module: the outermost block wider than the
// content column inside the first footer-more-trigger pair of the page
// (breadth first, so a carousel's long strip of slides does not count),
// and the width of the page.
export function fullWidthBox() {
  const inner = document.querySelector('.footer-more-trigger .footer-more-trigger');
  if (!inner) return null;
  let found = null;
  let level = [...inner.children];
  for (let depth = 0; depth < 6 && level.length && !found; depth++) {
    found = level.find((el) => el.getBoundingClientRect().width > 1000) || null;
    level = level.flatMap((el) => [...el.children]);
  }
  if (!found) return null;
  const r = found.getBoundingClientRect();
  return { left: r.left, right: r.right, width: r.width, top: r.top, height: r.height,
    page: document.documentElement.clientWidth, scrollWidth: document.documentElement.scrollWidth };
}

// Where an element is, whether it is shown (laid out, not invisible) and
// whether it is the one seen at its own centre.
export function seenBox(el) {
  const r = el.getBoundingClientRect();
  const style = getComputedStyle(el);
  const shown = style.display !== 'none' && style.visibility !== 'hidden' && r.width > 0 && r.height > 0;
  const hit = shown ? document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) : null;
  return { shown, onTop: !!hit && (hit === el || el.contains(hit)), left: r.left, top: r.top, width: r.width, height: r.height,
    cx: r.left + r.width / 2, cy: r.top + r.height / 2 };
}

// The countdown units shown by a Countdown widget, as seconds left, and
// whether its running and ended parts are visible.
export function countdownState(widget) {
  const cfg = JSON.parse(widget.getAttribute('data-widget-config').replace(/'/g, '"'));
  const units = Object.assign({ d: '.ks-d', h: '.ks-h', m: '.ks-m', s: '.ks-s' }, cfg.timeUnitCls);
  const seen = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
  const run = [...widget.querySelectorAll(cfg.timeRunCls || '.ks-countdown-run')];
  const end = [...widget.querySelectorAll(cfg.timeEndCls || '.ks-countdown-end')];
  const value = (sel) => {
    const el = [...widget.querySelectorAll(sel)].find(seen) || widget.querySelector(sel);
    return el ? Number(el.textContent.trim()) : 0;
  };
  const texts = Object.fromEntries(['d', 'h', 'm', 's'].map((u) => {
    const el = widget.querySelector(units[u]);
    return [u, el ? el.textContent.trim() : null];
  }));
  return {
    left: value(units.d) * 86400 + value(units.h) * 3600 + value(units.m) * 60 + value(units.s),
    texts,
    runShown: run.some(seen),
    endShown: end.some(seen),
    endCount: end.length,
  };
}

// For navigation drawn as two rows (the row of triggers over a row in the
// "current" colour): whether what is seen at trigger `index` is the lower
// row, i.e. the current item shows in the current colour. `at` is the
// index, or { index, navCls } for rows of another class.
export function uncoveredTrigger(widget, at) {
  const { index, navCls = 'ks-switchable-nav' } = typeof at === 'number' ? { index: at } : at;
  const navs = widget.getElementsByClassName(navCls);
  if (navs.length < 2) return null;
  const r = navs[0].children[index].getBoundingClientRect();
  // the first thing hit that is not a (transparent) container of the trigger row
  const hit = document.elementsFromPoint(r.left + r.width / 2, r.top + r.height / 2)
    .find((el) => !el.contains(navs[0]));
  return !!hit && navs[1].contains(hit);
}

// A full-width block placed without the wrapper: the outermost block inside
// the module column (`.qv-custom`) that is wider than the column and starts
// left of it (breadth first, so what it holds does not count), with the
// column's left edge and the page's width.
export function pulledLeftBox() {
  const column = document.querySelector('.qv-custom');
  if (!column) return null;
  const col = column.getBoundingClientRect();
  let found = null;
  let level = [...column.children];
  for (let depth = 0; depth < 8 && level.length && !found; depth++) {
    found = level.find((el) => {
      const r = el.getBoundingClientRect();
      return r.width > col.width + 1 && r.left < col.left - 1;
    }) || null;
    level = level.flatMap((el) => [...el.children]);
  }
  if (!found) return null;
  const r = found.getBoundingClientRect();
  return { left: r.left, width: r.width, column: col.left, columnWidth: col.width,
    page: document.documentElement.clientWidth, scrollWidth: document.documentElement.scrollWidth };
}

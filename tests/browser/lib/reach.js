// What a module's defaults show beyond its own place on the shop page, and
// pictures that do not show. Run in the page (page.evaluate).

// The parts of the generated module that a shopper sees (or that cover
// what lies under them): every element in the module's body that is
// rendered with a size, clipped by the boxes that clip it. Returns how far
// the lowest reaches below the next module's top and the highest above
// the navigation bar's bottom (0: not at all), with a few of the parts
// that do, described by tag and class.
export function moduleReach() {
  const body = document.querySelector('.qv-custom .skin-box-bd');
  if (!body) return { below: 0, above: 0, parts: [] }; // the bare page: no shop around the code
  const next = body.parentElement.nextElementSibling;
  const nav = document.querySelector('.qv-nav');
  const floor = next ? next.getBoundingClientRect().top : Infinity;
  const ceiling = nav ? nav.getBoundingClientRect().bottom : -Infinity;
  const clips = (el) => {
    const s = getComputedStyle(el);
    return s.overflowX !== 'visible' || s.overflowY !== 'visible';
  };
  // the part of el left visible by the boxes that clip it (an absolutely
  // placed element escapes clipping boxes below its containing block)
  function clipped(el) {
    let r = el.getBoundingClientRect();
    let box = { top: r.top, bottom: r.bottom, left: r.left, right: r.right };
    let node = el;
    while (node && node !== document.documentElement) {
      const position = getComputedStyle(node).position;
      if (position === 'fixed') break;
      let parent = node.parentElement;
      if (position === 'absolute') {
        while (parent && parent !== document.documentElement && getComputedStyle(parent).position === 'static') parent = parent.parentElement;
      }
      if (!parent || parent === document.documentElement) break;
      if (clips(parent)) {
        const p = parent.getBoundingClientRect();
        box = { top: Math.max(box.top, p.top), bottom: Math.min(box.bottom, p.bottom),
          left: Math.max(box.left, p.left), right: Math.min(box.right, p.right) };
        if (box.top >= box.bottom || box.left >= box.right) return null;
      }
      node = parent;
    }
    return box;
  }
  const describe = (el) => `${el.tagName.toLowerCase()}${el.className && typeof el.className === 'string' ? '.' + el.className.trim().split(/\s+/).join('.') : ''}`;
  let below = 0, above = 0;
  const parts = [];
  for (const el of body.querySelectorAll('*')) {
    if (!el.checkVisibility({ visibilityProperty: true, opacityProperty: true })) continue;
    const r = el.getBoundingClientRect();
    if (r.width < 1 || r.height < 1) continue;
    const box = clipped(el);
    if (!box) continue;
    const down = Math.round(box.bottom - floor), up = Math.round(ceiling - box.top);
    if (down > 0 || up > 0) {
      if (parts.length < 4) parts.push(`${describe(el)} ${down > 0 ? `${down} px into the next module` : `${up} px under the navigation bar`}`);
      below = Math.max(below, down);
      above = Math.max(above, up);
    }
  }
  return { below, above, parts };
}

// Pictures of the module that show a broken-picture icon or have an empty
// address (what the shop's lazy loader fills in counts as an address).
export function pictureFaults() {
  const faults = [];
  for (const img of document.querySelectorAll('.qv-custom img')) {
    const src = img.getAttribute('src');
    const name = img.outerHTML.slice(0, 120);
    if (src === null || !src.trim()) faults.push(`empty src: ${name}`);
    else if (img.complete && img.naturalWidth === 0 && img.naturalHeight === 0) faults.push(`broken: ${name}`);
  }
  return faults;
}

// Checks of the shop furniture's previews: the scrolling notice, the
// customer-service block and chat buttons, the sign's notice ticker and
// pop-ups, the navigation-bar stylesheet. Each gets { page, html } like the
// checks of checks.js and may be given the widget to look at.
import assert from 'node:assert/strict';
import { seenBox } from './inspect.js';
import { widgetConfig } from './checks.js';

// The chat service's online-status picture, drawn at its icon size.
const STATUS_PICTURE = /\/(?:real)?online\.aw\?/;
const STATUS_ICON = 16;

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export const FURNITURE_CHECKS = {
  // The marquee moves its notice from right to left (in real time: the
  // browser runs it outside the page clock), inside the notice bar, and the
  // notice comes into sight there.
  async scrollingText({ page }) {
    const marquee = page.locator('marquee').first();
    assert.equal(await marquee.count(), 1, 'a marquee');
    const where = () => marquee.evaluate((m) => {
      const item = m.firstElementChild.getBoundingClientRect();
      const box = m.getBoundingClientRect();
      let clip = m.parentElement;
      while (clip && getComputedStyle(clip).overflow !== 'hidden') clip = clip.parentElement;
      const c = (clip || m).getBoundingClientRect();
      return { left: item.left, top: item.top, bottom: item.bottom, box: { left: box.left, right: box.right },
        clip: { left: c.left, right: c.right, top: c.top, bottom: c.bottom }, direction: m.direction || 'left' };
    });
    const first = await where();
    assert.equal(first.direction, 'left');
    assert.ok(first.top >= first.clip.top - 1 && first.bottom <= first.clip.bottom + 2,
      `the notice is inside its bar, not cut off: ${JSON.stringify(first)}`);
    assert.ok(first.box.right <= first.clip.right + 1, 'the marquee fits its bar');
    let last = first;
    for (let i = 0; i < 20 && first.left - last.left < 8; i++) {
      await wait(100);
      last = await where();
    }
    assert.ok(first.left - last.left >= 8, `scrolls to the left: ${first.left} -> ${last.left}`);
    // it enters from the right end of its box
    assert.ok(first.left > first.box.left && first.left <= first.box.right + 1, `starts at the right: ${JSON.stringify(first)}`);
  },

  // Every chat status picture shows as an icon inside a link to the chat
  // entry of the same account.
  async chatStatusIcons({ page }) {
    const icons = await page.locator('img').evaluateAll((imgs, pattern) => {
      // a picture that failed shows a stand-in and keeps its address aside
      const address = (img) => img.getAttribute('data-quorvel-stand-in') || img.getAttribute('src') || '';
      return imgs.filter((img) => new RegExp(pattern).test(address(img))).map((img) => {
        const r = img.getBoundingClientRect();
        const link = img.closest('a');
        const uid = new URL(address(img), document.baseURI).searchParams.get('uid');
        const href = link ? new URL(link.href) : null;
        return { width: r.width, height: r.height, complete: img.complete && img.naturalWidth > 0, uid,
          touid: href && href.searchParams.get('touid'), blank: link && link.target === '_blank' };
      });
    }, STATUS_PICTURE.source);
    assert.ok(icons.length > 0, 'status pictures');
    for (const icon of icons) {
      assert.ok(icon.complete, 'the picture is drawn');
      assert.deepEqual([icon.width, icon.height], [STATUS_ICON, STATUS_ICON], `shown at icon size: ${JSON.stringify(icon)}`);
      assert.ok(icon.uid && icon.touid === icon.uid, `inside the chat link of its own account: ${JSON.stringify(icon)}`);
      assert.ok(icon.blank, 'the chat opens in a new window');
    }
  },

  // The customer-service block: its frame keeps its height, the nine
  // entries stand in one row, each picture 60 x 60 in its frame with the
  // status icon over its lower right corner.
  async serviceEntries({ page }) {
    const block = await page.locator('.qvdx').first().evaluate((root) => {
      const frame = root.firstElementChild.getBoundingClientRect();
      const entries = [...root.querySelectorAll('a[style*="background-image"]')].map((a) => {
        const r = a.getBoundingClientRect();
        const icon = a.querySelector('img').getBoundingClientRect();
        const name = a.parentElement.querySelector('p a').getBoundingClientRect();
        // the icon's corners in the picture (inside the 1 px border)
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: a.clientWidth, height: a.clientHeight,
          icon: [icon.left - r.left - 1, icon.top - r.top - 1, icon.right - r.left - 1, icon.bottom - r.top - 1].map(Math.round),
          nameBottom: name.bottom };
      });
      return { frame: { left: frame.left, right: frame.right, top: frame.top, bottom: frame.bottom }, entries };
    });
    const { frame, entries } = block;
    assert.equal(entries.length, 9, 'nine entries');
    assert.equal(Math.round(frame.bottom - frame.top), 101, 'the frame keeps its height');
    for (const [i, e] of entries.entries()) {
      // the line box of the icon may add a few pixels below the picture
      assert.ok(e.width === 60 && e.height >= 60 && e.height <= 66, `entry ${i + 1}: a 60 x 60 picture (${e.width} x ${e.height})`);
      assert.equal(Math.round(e.top), Math.round(entries[0].top), `entry ${i + 1} in the row`);
      assert.ok(e.left >= frame.left && e.right <= frame.right && e.nameBottom <= frame.bottom + 1, `entry ${i + 1} inside the frame`);
      const [l, t, r, b] = e.icon;
      assert.ok(l === 44 && r === 60 && t >= 40 && b <= 60, `entry ${i + 1}: icon at the picture's lower right: ${e.icon}`);
      if (i) assert.ok(e.left > entries[i - 1].right, `entry ${i + 1} after entry ${i}`);
    }
  },

  // A one-line notice ticker: a Slide without triggers that scrolls its own
  // content class sideways, one notice each interval, back to the first
  // after the last.
  async noticeTicker({ page, widget }) {
    const slide = widget || page.locator('[data-widget-type="Slide"]').first();
    const cfg = widgetConfig(await slide.getAttribute('data-widget-config'));
    assert.equal(cfg.hasTriggers, false, 'no triggers');
    assert.equal(cfg.effect, 'scrollx');
    assert.ok(cfg.contentCls && cfg.contentCls !== 'ks-switchable-content', 'a content class of its own');
    const interval = (Number(cfg.interval) || 5) * 1000;
    const settle = (Number(cfg.duration) || 0.5) * 1000 + 300;
    // the notice whose start stands at the ticker's start, and whether its
    // text is seen there
    const current = () => slide.evaluate((w, cls) => {
      const content = w.getElementsByClassName(cls)[0];
      const at = w.getBoundingClientRect().left;
      const panels = [...content.children];
      const i = panels.findIndex((p) => Math.abs(p.getBoundingClientRect().left - at) < 1);
      if (i < 0) return { index: -1 };
      const text = panels[i].querySelector('a') || panels[i];
      const r = text.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + Math.min(r.width / 2, 10), r.top + r.height / 2);
      return { index: i, seen: !!hit && text.contains(hit), count: panels.length };
    }, String(cfg.contentCls).replace(/\./g, ' ').trim());
    const start = await current();
    assert.deepEqual(start, { index: 0, seen: true, count: start.count }, 'the first notice at start');
    assert.ok(start.count >= 2, 'notices to switch');
    // the k-th switch starts k intervals after start-up
    let at = 0;
    let elapsed = 0;
    for (let step = 1; step <= start.count; step++) {
      await page.clock.runFor(step * interval - 200 - elapsed);
      assert.equal((await current()).index, at, `notice ${at + 1} stays for the interval`);
      await page.clock.runFor(200 + settle);
      elapsed = step * interval + settle;
      at = step % start.count;
      const now = await current();
      assert.deepEqual([now.index, now.seen], [at, true], `notice ${at + 1} after ${step} interval(s)`);
    }
  },

  // Every hover pop-up of the page: hidden until the mouse rests on its
  // trigger, then shown on top next to it; it stays while the mouse moves
  // into it and goes once the mouse leaves.
  async hoverPopups({ page }) {
    const popups = page.locator('[data-widget-type="Popup"]');
    const count = await popups.count();
    assert.ok(count > 0, 'pop-ups');
    for (let i = 0; i < count; i++) {
      const popup = popups.nth(i);
      const cfg = widgetConfig(await popup.getAttribute('data-widget-config'));
      if (cfg.triggerType === 'click') continue;
      const trigger = await page.locator(cfg.trigger).first().evaluate((el) => {
        el.scrollIntoView({ block: 'center' });
        const r = el.getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, cx: r.left + r.width / 2, cy: r.top + r.height / 2 };
      });
      const away = { x: 5, y: page.viewportSize().height - 5 };
      await page.mouse.move(away.x, away.y);
      await page.clock.runFor(300);
      assert.equal((await popup.evaluate(seenBox)).shown, false, `${cfg.trigger}: hidden at first`);
      await page.mouse.move(trigger.cx, trigger.cy, { steps: 2 });
      await page.clock.runFor(300);
      const shown = await popup.evaluate(seenBox);
      assert.ok(shown.shown && shown.onTop, `${cfg.trigger}: shown on top while hovering`);
      const gap = Math.max(shown.left - trigger.right, trigger.left - (shown.left + shown.width),
        shown.top - trigger.bottom, trigger.top - (shown.top + shown.height), 0);
      assert.ok(gap <= 30, `${cfg.trigger}: next to its trigger (${gap} px away)`);
      await page.mouse.move(shown.cx, shown.cy, { steps: 4 });
      await page.clock.runFor(300);
      assert.ok((await popup.evaluate(seenBox)).shown, `${cfg.trigger}: stays while the mouse is on it`);
      await page.mouse.move(away.x, away.y, { steps: 2 });
      await page.clock.runFor(300);
      assert.equal((await popup.evaluate(seenBox)).shown, false, `${cfg.trigger}: hidden after leaving`);
    }
  },

  // The message board's comment widget looks as the shop styles it, not as
  // the browser's bare form: the editor fills the widget's width in the
  // page's type, the submit button is the shop's coloured button in that
  // type, and the comments are set apart by lines.
  async commentForm({ page }) {
    const seen = await page.evaluate(() => {
      const widget = document.querySelector('.sns-comment');
      const style = (sel) => getComputedStyle(widget.querySelector(sel));
      const page_ = getComputedStyle(document.body).fontFamily;
      const editor = widget.querySelector('textarea').getBoundingClientRect();
      return {
        widget: widget.getBoundingClientRect().width,
        editor: editor.width,
        fonts: ['textarea', '.comment-submit'].map((sel) => style(sel).fontFamily === page_),
        button: { color: style('.comment-submit').color, background: style('.comment-submit').backgroundColor, border: style('.comment-submit').borderTopStyle },
        separator: style('.comment-item').borderBottomStyle,
      };
    });
    assert.ok(Math.abs(seen.editor - seen.widget) <= 1, `the editor fills the widget (${seen.editor} of ${seen.widget})`);
    assert.deepEqual(seen.fonts, [true, true], 'editor and button in the page\'s type');
    assert.equal(seen.button.color, 'rgb(255, 255, 255)', 'the button\'s text');
    assert.notEqual(seen.button.background, seen.button.color, 'the button\'s own colour');
    assert.equal(seen.button.border, 'solid', 'the button\'s flat border');
    assert.notEqual(seen.separator, 'none', 'comments set apart');
  },

  // The preview of a navigation-bar stylesheet: the rules at work on the
  // page's own navigation bar, as the shop limits them to its navigation
  // module; the sign above it and the module body below keep their look.
  // Each rule is looked at through an element it names, in the state it
  // names (hover on the element); its text colour, background colour,
  // separator and top border are the ones the code declares, and a
  // declared picture is what the element shows. The drop-downs open under
  // the mouse.
  async navigationStyles({ page, html }) {
    const scope = '#qv-nav-module ';
    const sheet = /<style>([\s\S]*?)<\/style>/.exec(html)[1];
    const rules = [...sheet.matchAll(/(?:^|\n)([^{}\n]+)\{([^}]*)\}/g)].map((m) => ({ selector: m[1].trim(), body: m[2] }));
    assert.ok(rules.length > 0 && rules.every((r) => r.selector.startsWith(scope)), 'every rule limited to the navigation module');
    const rgb = (hex) => {
      const n = parseInt(hex, 16);
      return `rgb(${n >> 16}, ${(n >> 8) & 255}, ${n & 255})`;
    };
    const { sign, module } = await page.evaluate(() => ({
      sign: getComputedStyle(document.querySelector('.qv-sign')).backgroundImage,
      module: getComputedStyle(document.querySelector('.qv-custom .skin-box-bd')).backgroundColor,
    }));
    assert.ok(sign.includes('gradient'), 'the sign keeps its own look');
    assert.equal(module, 'rgba(0, 0, 0, 0)', 'the module body below keeps its own look');

    // declarations the page can show, per property: what getComputedStyle says
    const seen = [
      [/(?:^|;)\s*color:\s*#([0-9a-fA-F]{6})/, 'color', rgb],
      [/(?:^|;)\s*background(?:-color)?:\s*#([0-9a-fA-F]{6})/, 'backgroundColor', rgb],
      [/border-right:\s*1px solid #([0-9a-fA-F]{6})/, 'borderRightColor', rgb],
      [/border-top:\s*solid 1px #([0-9a-fA-F]{6})/, 'borderTopColor', rgb],
    ];
    for (const [index, { selector, body }] of rules.entries()) {
      const hover = selector.endsWith(':hover');
      const target = selector.slice(scope.length).replace(/:hover$/, '');
      // the last element the rule names: the first of a list is often
      // the selected one, which rules of its own restyle
      const el = page.locator(`${scope}${target}`).last();
      // every rule has its element on the page's bar, but for the class
      // the shop's own script gives a hovered category
      if (!(await el.count())) {
        assert.ok(target.includes('cat-hd-hover'), `${selector}: an element of the page's bar`);
        continue;
      }
      // open the drop-downs that hold the element (each by resting on its
      // trigger, the first child of its container), then rest on it or away
      const triggers = await el.evaluate((node, n) => {
        const out = [];
        for (let p = node; p && p.id !== 'qv-nav-module'; p = p.parentElement) {
          if (p.matches('.popup-content, .snd-pop')) out.unshift(p.parentElement.firstElementChild);
        }
        return out.map((t, i) => { t.setAttribute('data-qv-trigger', `${n}-${i}`); return `${n}-${i}`; });
      }, index);
      await page.mouse.move(5, 5);
      for (const t of triggers) await page.locator(`[data-qv-trigger="${t}"]`).hover();
      if (hover) await el.hover();
      const computed = await el.evaluate((node) => {
        const c = getComputedStyle(node);
        return { color: c.color, backgroundColor: c.backgroundColor, borderRightColor: c.borderRightColor,
          borderTopColor: c.borderTopColor, backgroundImage: c.backgroundImage, shown: node.getClientRects().length > 0 };
      });
      assert.ok(computed.shown, `${selector}: in sight`);
      for (const [pattern, property, value] of seen) {
        const m = pattern.exec(body);
        if (!m) continue;
        assert.equal(computed[property], value(m[1]), `${selector} ${property}`);
      }
      const picture = /background(?:-image)?:\s*url\(([^)]*)\)/.exec(body);
      if (picture && picture[1].trim()) {
        assert.notEqual(computed.backgroundImage, 'none', `${selector}: shows its picture`);
      }
    }
    await page.mouse.move(5, 5);
  },
};

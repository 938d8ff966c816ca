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

  // The navigation-bar stylesheet on a bar of the marketplace's markup: the
  // browser reads every rule, the bar and its items take the form's
  // colours, the selected item the mouse-over background.
  async navigationStyles({ page, html }) {
    const sheet = /<style>([\s\S]*?)<\/style>/.exec(html)[1];
    // the colour the code gives a selector: the hex after `before` in its rule
    const expected = (selector, before) => {
      const escaped = selector.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
      const rule = new RegExp(`(?:^|\\n)${escaped}\\{([^}]*)\\}`).exec(sheet);
      assert.ok(rule, `rule ${selector}`);
      const m = new RegExp(`(?:^|;)${before}#([0-9a-fA-F]{6})`).exec(rule[1]);
      assert.ok(m, `${selector} ${before}`);
      const n = parseInt(m[1], 16);
      return `rgb(${n >> 16}, ${(n >> 8) & 255}, ${n & 255})`;
    };
    const seen = await page.evaluate(() => {
      const rules = [...document.styleSheets].filter((s) => s.ownerNode.tagName === 'STYLE').flatMap((s) => [...s.cssRules]).filter((r) => r.selectorText);
      const bar = document.createElement('div');
      bar.className = 'skin-box-bd';
      bar.innerHTML = '<ul class="menu-list"><li class="menu"><a class="link"><span class="title">A</span></a></li>'
        + '<li class="menu menu-selected"><a class="link"><span class="title">B</span></a></li></ul>'
        + '<div class="all-cats"><a class="link"><span class="title">C</span></a></div>';
      document.body.appendChild(bar);
      const style = (sel) => getComputedStyle(bar.querySelector(sel));
      return {
        rules: rules.length,
        bar: getComputedStyle(bar).backgroundColor,
        title: style('.menu .title').color,
        separator: style('.menu .link').borderRightColor,
        selected: style('.menu-selected .link').backgroundColor,
        allCats: style('.all-cats .link').backgroundColor,
      };
    });
    const written = sheet.split('\n').filter((line) => line.includes('{')).length;
    assert.equal(seen.rules, written, 'every rule is read');
    assert.equal(seen.bar, expected('.skin-box-bd', 'background:'));
    assert.equal(seen.title, expected('.skin-box-bd .menu-list .menu .link .title', 'color:'));
    assert.equal(seen.separator, expected('.skin-box-bd .menu-list .menu .link', 'border-right:1px solid '));
    assert.equal(seen.selected, expected('.skin-box-bd .menu-list .menu-selected .link', 'background:'));
    assert.equal(seen.allCats, expected('.all-cats .link', 'background:'));
  },
};

// Checks for the shop furniture windows: pop-ups shown while the mouse
// rests on their trigger, and a notice marquee that scrolls.
import assert from 'node:assert/strict';
import { seenBox } from './inspect.js';

function config(text) {
  return text && text.trim() ? JSON.parse(text.replace(/'/g, '"')) : {};
}

export const FURNITURE_CHECKS = {
  // Every Popup with a trigger: hidden while the mouse is away, shown on top
  // while it rests on the trigger, hidden again after it leaves.
  async hoverPopups({ page }) {
    const popups = await page.locator('[data-widget-type="Popup"]').all();
    assert.ok(popups.length > 0, 'the code has pop-ups');
    for (const popup of popups) {
      const cfg = config(await popup.getAttribute('data-widget-config'));
      assert.ok(cfg.trigger, 'a pop-up names its trigger');
      const trigger = page.locator(cfg.trigger).first();
      await page.mouse.move(2, 2);
      await page.clock.runFor(300);
      assert.equal((await popup.evaluate(seenBox)).shown, false, `${cfg.trigger}: hidden while the mouse is away`);
      const at = await trigger.evaluate(seenBox);
      assert.ok(at.shown, `${cfg.trigger}: the trigger is visible`);
      await page.mouse.move(at.cx, at.cy, { steps: 2 });
      await page.clock.runFor(300);
      const shown = await popup.evaluate(seenBox);
      assert.ok(shown.shown && shown.onTop, `${cfg.trigger}: shown on top while hovering`);
      await page.mouse.move(2, 2, { steps: 2 });
      await page.clock.runFor(600);
      assert.equal((await popup.evaluate(seenBox)).shown, false, `${cfg.trigger}: hidden after the mouse left`);
    }
  },

  // The marquee's text moves as time passes (the browser's own marquee).
  async marquee({ page }) {
    const text = page.locator('marquee > *').first();
    const x = async () => (await text.evaluate((el) => el.getBoundingClientRect().left));
    const before = await x();
    await page.waitForTimeout(400);
    await page.clock.runFor(400);
    assert.notEqual(await x(), before, 'the notice scrolls');
  },
};

// The table of generator windows and what to check in their previews, and
// how to get the preview pages of a window.
import path from 'node:path';
import { writePreview, readFixture, PAGES } from './pages.js';
import { preview, generate, runWindow } from './cli.js';

// caption -> checks to make on its preview pages, beyond the generic ones
// (lib/checks.js). `carousel` and `popupArrows` look at the page's first
// Carousel (else its first Slide) through the classes its config names
// (contentCls, navCls, prevBtnCls, nextBtnCls) and skip what it lacks.
// `wrap: 'style'`: the code is a style rule, put into a <style> to be seen.
// `pages`: a window that previews pasted code (`input`, from a fixture) in
// several pages, one button each. `inert`: how many widgets of the default
// output the shop itself would leave dead (a config that is not JSON);
// none unless said. `actions`: NAME=VALUE settings made before the window
// previews or generates.
export const WINDOWS = {
  全屏海报: { checks: ['fullWidth'] },
  全屏视频定位: { checks: ['fullWidth', 'flash'] },
  全屏代码生成: { checks: ['fullWidth'] },
  全屏固定背景: { wrap: 'style', checks: ['fixedBackground'] },
  '全屏轮播－数字导行': { checks: ['fullWidth', 'carousel', 'popupArrows'] },
  圆点导行轮播: { checks: ['fullWidth', 'carousel', 'popupArrows'] },
  缩略图导行: { checks: ['fullWidth', 'carousel'] },
  标题导行: { checks: ['fullWidth', 'carousel', 'popupArrows'] },
  全屏倒数计时A: { checks: ['fullWidth', 'countdown'] },
  全屏倒数计时B: { checks: ['fullWidth', 'countdown'] },
  代码预览器: {
    input: '编辑框1',
    code: 'carousel-number.html',
    pages: { 市集预览: 'shop', 天猫预览: 'tmall', html预览: 'bare' },
    checks: ['fullWidth', 'carousel', 'popupArrows'],
  },
  // The fixed carousels: left-side thumbnails, item showcases, the 950 px
  // combinations. Their carousels name their own content and navigation
  // classes and some have no arrows, so they take the carousel check once it
  // reads those from the widget config; Slide, Popup and Tabs have no check
  // of their own yet.
  左侧导行轮播: { checks: ['fullWidth'] },
  全屏图片宝贝轮播: { checks: ['fullWidth'] },
  宝贝展示轮播: { checks: [] },
  方块导行轮播: { checks: [] },
  轮播触控组合: { checks: [] },
  五图轮播展示对比: { checks: [] },
  // Full-screen family: marquees, TV wall, interlock, showcase stand, hover switch
  // (the countdowns are above). The seven-picture strip is seven pictures
  // wide, 1820 px with its defaults: centred on the column, not the page's width.
  十图全屏跑马灯: { checks: [] },
  全屏跑马灯: { checks: [] },
  立体电视墙: { checks: ['fullWidth'] },
  八图交错联动: { checks: ['fullWidth'] },
  五图宝贝展台: { checks: [] },
  全屏触控换图: { checks: ['fullWidth'] },
  // show family: picture blocks, notice bars, activity modules, ranking, item shows
  七图宝贝推荐: { checks: [] },
  七图高级展示: { checks: [] },
  三栏活动导行: { checks: [] },
  四栏活动导航: { checks: [] },
  六图活动模块: { checks: [] },
  全能活动模块: { checks: [] },
  // the ranking, the twenty-item and the outfit show use their own content
  // and nav classes: the carousel check once it reads them from the config
  八图热销排行: { checks: [] },
  十图宝贝秀: { checks: ['popupArrows'] },
  二十图宝贝秀: { checks: [] },
  衣服搭配秀: { checks: [] },
  // hover effects and card trays: the generic checks only, so far
  宝贝放大镜: { checks: [] },
  四图手风琴: { checks: [] },
  双图垂直滚动: { checks: [] },
  四图百叶窗: { checks: [] },
  五图变色特效: { checks: [] },
  四图普通卡盘: { checks: [] },
  五图底部卡盘: { checks: [] },
  五图底部卡盘轮播: { checks: [] },
  八图轮播卡盘: { checks: [] },
  八图立体轮播: { checks: [] },
  // Shop furniture
  滚动文字公告: { checks: ['marquee'] },
  客服中心: { checks: [] },
  旺旺代码生成: { checks: [] },
  // The windows that look up the shop id: their shop address points at a
  // closed local port (no network; the code is made with the empty id).
  尾页模块: { checks: [] },
  多功能店招: { checks: ['carousel', 'hoverPopups'], actions: ['店铺地址编辑框=http://127.0.0.1:9/'] },
  留言版: { checks: ['fullWidth'], actions: ['店铺地址编辑框=http://127.0.0.1:9/'] },
};

export const NOW = new Date('2016-03-01T10:00:00+08:00').getTime();

function refused(error, button) {
  return error && error.status === 2 && String(error.stderr).includes(`"${button}"`);
}

// The preview pages of a window, [{ label, kind, file }], written into
// dir/files: its own preview; for a window without one, its generated code
// put into the shop page; none for a window that shows no code.
export function previewPages(caption, dir) {
  const entry = WINDOWS[caption] || {};
  if (entry.pages) {
    const code = readFixture(entry.code);
    return Object.entries(entry.pages).map(([button, kind]) => {
      runWindow(caption, [`${entry.input}=${code}`, `click:${button}`], dir);
      return { label: button, kind, file: path.join(dir, 'files', PAGES[kind].output) };
    });
  }
  if (!entry.wrap) {
    try {
      return [{ label: '预览', kind: 'shop', file: preview(caption, dir, entry.actions) }];
    } catch (e) {
      if (!refused(e, '预览')) throw e;
    }
  }
  let code;
  try {
    code = generate(caption, entry.actions);
  } catch (e) {
    if (refused(e, '生成并复制')) return [];
    throw e;
  }
  const content = entry.wrap === 'style' ? `<style>\n${code}\n</style>` : code;
  return [{ label: 'generated code', kind: 'shop', file: writePreview(dir, 'shop', content) }];
}

// A running countdown needs a clock before its end time: 90 s before it.
export function clockFor(html) {
  const date = "'endTime':'(\\d{4})-(\\d{1,2})-(\\d{1,2}) (\\d{1,2}):(\\d{1,2}):(\\d{1,2})'";
  const m = new RegExp(`data-widget-type="Countdown"[^>]*${date}`).exec(html)
    || new RegExp(`${date}[^>]*data-widget-type="Countdown"`).exec(html);
  if (!m) return NOW;
  const p = (i) => String(m[i]).padStart(2, '0');
  return new Date(`${m[1]}-${p(2)}-${p(3)}T${p(4)}:${p(5)}:${p(6)}+08:00`).getTime() - 90000;
}

// The table of generator windows and what to check in their previews, and
// how to get the preview pages of a window.
import fs from 'node:fs';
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
// none unless said. `variants`: more previews of the window, each with some
// controls set ({ label: ['NAME=VALUE', ...] }), checked like the default,
// or with checks of its own ({ label: { set: [...], checks: [...] } }).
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
  // Picture grids and hover-switch pictures (lib/checks-grid.js): a layer
  // over each hovered block; the animated grid's wave and hover links.
  // The static grids have no widgets.
  九图静态格子: { checks: [] },
  十四图静态格子: { checks: [] },
  四图静态格子: { checks: [] },
  三图不规则格子: { checks: ['hoverLayers'], variants: { 居右: ['大图位置组合框=居右'] } },
  三图动感格子: { checks: ['animatedGrid', 'hoverLayers'] },
  双图触控换图: { checks: ['hoverLayers'] },
  三图触控换图: { checks: ['hoverLayers'], variants: { 间距40: ['图片间距编辑框=40'] } },
  四图触控换图: { checks: ['hoverLayers'], variants: { 间距30: ['图片间距编辑框=30'] } },
  五图触控换图: {
    checks: ['hoverLayers'],
    variants: { 居右: ['大图位置组合框=居右'], 不换图: { set: ['触控效果组合框=不换图'], checks: ['steadyOnHover'] } },
  },
  六图触控换图: { checks: ['hoverLayers'], variants: { 不换图: { set: ['触控效果组合框=不换图'], checks: ['steadyOnHover'] } } },
  六图触控格子: { checks: ['hoverLayers'], variants: { 高250: ['图片高编辑框=250'] } },
  // Hover effects and card trays (lib/checks-grid.js); several float, so
  // each is checked to keep the next module below it.
  宝贝放大镜: { checks: ['followedBelow', 'magnifier'] },
  四图手风琴: { checks: ['followedBelow', 'accordion'], variants: { '750px': ['模块宽度组合框=750px'] } },
  双图垂直滚动: { checks: ['followedBelow', 'columns'] },
  四图百叶窗: { checks: ['followedBelow', 'blinds'] },
  五图变色特效: { checks: ['followedBelow', 'hoverLayers'] },
  四图普通卡盘: { checks: ['followedBelow', 'trayCards'], variants: { 居右: ['导行位置组合框=居右'] } },
  五图底部卡盘: { checks: ['followedBelow', 'hoverLayers'] },
  五图底部卡盘轮播: { checks: ['followedBelow', 'carousel', 'trayCards'] },
  八图轮播卡盘: { checks: ['followedBelow', 'carousel', 'trayCards', 'hoverLayers'] },
  八图立体轮播: { checks: ['followedBelow', 'lazyPictures', 'trayCards'] },
  // Shop furniture
  滚动文字公告: { checks: [] },
  客服中心: { checks: [] },
  旺旺代码生成: { checks: [] },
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
      const variants = variantPages(caption, entry, dir);
      return [{ label: '预览', kind: 'shop', file: preview(caption, dir) }, ...variants];
    } catch (e) {
      if (!refused(e, '预览')) throw e;
    }
  }
  let code;
  try {
    code = generate(caption);
  } catch (e) {
    if (refused(e, '生成并复制')) return [];
    throw e;
  }
  const content = entry.wrap === 'style' ? `<style>\n${code}\n</style>` : code;
  return [{ label: 'generated code', kind: 'shop', file: writePreview(dir, 'shop', content) }];
}

// The previews of a window's variants, each kept in a page of its own
// beside the output page (every preview writes that same page).
function variantPages(caption, entry, dir) {
  return Object.entries(entry.variants || {}).map(([label, variant]) => {
    const { set, checks } = Array.isArray(variant) ? { set: variant } : variant;
    const file = preview(caption, dir, set);
    const own = file.replace(/\.html$/i, `-${label}.html`);
    fs.copyFileSync(file, own);
    return { label, kind: 'shop', file: own, checks };
  });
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

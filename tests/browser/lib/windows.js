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
// `variants`: the window again with settings other than its defaults
// (NAME=VALUE, as quorvel-cli takes them), each a test of its own, checked
// like the default unless it names checks of its own.
// `pages`: a window that previews pasted code (`input`, from a fixture) in
// several pages, one button each. `inert`: how many widgets of the default
// output the shop itself would leave dead (a config that is not JSON);
// none unless said. `actions`: NAME=VALUE settings made before the window
// previews or generates. `reaches: { below, above }`: how many pixels the
// default module reaches on purpose into the next module and under the
// navigation bar (none unless said).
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
  // classes; the item showcase has two, each checked on a fresh page.
  左侧导行轮播: { checks: ['fullWidth', 'carousel'] },
  全屏图片宝贝轮播: { checks: ['fullWidth', 'carousel'] },
  宝贝展示轮播: { checks: ['lazyPictures', 'carousels'] },
  方块导行轮播: {
    checks: ['carousel', 'hiddenCurrentTrigger'],
    variants: [
      { settings: ['动画效果组合框=普通效果'], checks: ['carousel', 'hiddenCurrentTrigger'] },
      { settings: ['动画效果组合框=水平滚动'], checks: ['carousel'] },
    ],
  },
  轮播触控组合: { checks: ['carousel', 'hoverOverlay'] },
  五图轮播展示对比: {
    checks: ['lazyPictures', 'titleSlides', 'stillWidgets'],
    variants: [{ settings: ['停留时间编辑框=5'], checks: ['titleSlides'] }],
  },
  // Full-screen family: marquees, TV wall, interlock, showcase stand, hover switch
  // (the countdowns are above). The strips and the showcase are pulled left
  // of the column rather than wrapped; the seven-picture strip spans the
  // page with its defaults.
  十图全屏跑马灯: { checks: ['fullWidth', 'marquee'], variants: [{ settings: ['单选框4=真'], checks: ['fullWidth', 'marquee'] }] },
  全屏跑马灯: { checks: ['fullWidth', 'marquee'] },
  立体电视墙: { checks: ['fullWidth', 'linkedCarousels', 'hoverOverlay'] },
  八图交错联动: {
    checks: ['fullWidth', 'linkedCarousels'],
    variants: [{ settings: ['背景图宽编辑框=1921'], checks: ['fullWidth', 'linkedCarousels'] }],
  },
  五图宝贝展台: { checks: ['fullWidth', 'stillWidgets', 'hoverOverlay'] },
  全屏触控换图: { checks: ['fullWidth', 'hoverOverlay'] },
  // show family: picture blocks, notice bars, activity modules, ranking, item shows
  七图宝贝推荐: { checks: [] },
  七图高级展示: { checks: ['itemOverlays'] },
  三栏活动导行: { checks: [] },
  四栏活动导航: { checks: [] },
  六图活动模块: { checks: [] },
  全能活动模块: { checks: [] },
  // the ranking and the item shows: the carousel check reads their own
  // classes from the config; the twelve-item Slide, the ten-item arrows, the
  // outfit's nested pair and the seven-picture overlays have checks of their
  // own (lib/checks-shows.js)
  八图热销排行: { checks: ['carousel'] },
  十图宝贝秀: { checks: ['carousel', 'popupArrows', 'arrowsWhileOverTheShow'] },
  十二图宝贝秀: { checks: ['twelveItemSlide'] },
  二十图宝贝秀: { checks: ['carousel'] },
  衣服搭配秀: { checks: ['nestedCarousels'] },
  // Picture grids and hover-switch pictures (lib/checks-grid.js): a layer
  // over each hovered block; the animated grid's wave and hover links.
  // The static grids have no widgets.
  九图静态格子: { checks: [] },
  十四图静态格子: { checks: [] },
  四图静态格子: { checks: [] },
  三图不规则格子: { checks: ['hoverLayers'], variants: [{ settings: ['大图位置组合框=居右'] }] },
  三图动感格子: { checks: ['animatedGrid', 'hoverLayers'] },
  双图触控换图: { checks: ['hoverLayers'] },
  三图触控换图: { checks: ['hoverLayers'], variants: [{ settings: ['图片间距编辑框=40'] }] },
  四图触控换图: { checks: ['hoverLayers'], variants: [{ settings: ['图片间距编辑框=30'] }] },
  五图触控换图: {
    checks: ['hoverLayers'],
    variants: [{ settings: ['大图位置组合框=居右'] }, { settings: ['触控效果组合框=不换图'], checks: ['steadyOnHover'] }],
  },
  六图触控换图: { checks: ['hoverLayers'], variants: [{ settings: ['触控效果组合框=不换图'], checks: ['steadyOnHover'] }] },
  六图触控格子: { checks: ['hoverLayers'], variants: [{ settings: ['图片高编辑框=250'] }] },
  // Hover effects and card trays (lib/checks-grid.js); several float, so
  // each is checked to keep the next module below it.
  宝贝放大镜: { checks: ['followedBelow', 'magnifier'] },
  四图手风琴: { checks: ['followedBelow', 'accordion'], variants: [{ settings: ['模块宽度组合框=750px'] }] },
  双图垂直滚动: { checks: ['followedBelow', 'columns'] },
  四图百叶窗: { checks: ['followedBelow', 'blinds'] },
  五图变色特效: { checks: ['followedBelow', 'hoverLayers'] },
  四图普通卡盘: { checks: ['followedBelow', 'trayCards'], variants: [{ settings: ['导行位置组合框=居右'] }] },
  五图底部卡盘: { checks: ['followedBelow', 'hoverLayers'] },
  五图底部卡盘轮播: { checks: ['followedBelow', 'carousel', 'trayCards'] },
  八图轮播卡盘: { checks: ['followedBelow', 'carousel', 'trayCards', 'hoverLayers'] },
  八图立体轮播: { checks: ['followedBelow', 'lazyPictures', 'trayCards'] },
  // Shop furniture (lib/checks-furniture.js). The navigation bar has no
  // preview: its stylesheet is looked at on a bar of the marketplace's markup.
  滚动文字公告: { checks: ['scrollingText'] },
  客服中心: { checks: ['serviceEntries', 'chatStatusIcons'] },
  旺旺代码生成: { checks: ['chatStatusIcons'] },
  T自定义导行条: { wrap: 'style', checks: ['navigationStyles'] },
  // The windows that look up the shop id: their shop address points at a
  // closed local port (no network; the code is made with the empty id).
  尾页模块: { checks: [] },
  多功能店招: { checks: ['noticeTicker', 'hoverPopups'], actions: ['店铺地址编辑框=http://127.0.0.1:9/'] },
  留言版: { checks: ['fullWidth'], actions: ['店铺地址编辑框=http://127.0.0.1:9/'] },
};

export const NOW = new Date('2016-03-01T10:00:00+08:00').getTime();

function refused(error, button) {
  return error && error.status === 2 && String(error.stderr).includes(`"${button}"`);
}

// The preview pages of a window, [{ label, kind, file }], written into
// dir/files: its own preview; for a window without one, its generated code
// put into the shop page; none for a window that shows no code.
// `settings`: NAME=VALUE changes to the window's defaults.
export function previewPages(caption, dir, variant = []) {
  const entry = WINDOWS[caption] || {};
  const settings = [...(entry.actions || []), ...variant];
  if (entry.pages) {
    const code = readFixture(entry.code);
    return Object.entries(entry.pages).map(([button, kind]) => {
      runWindow(caption, [`${entry.input}=${code}`, `click:${button}`], dir);
      return { label: button, kind, file: path.join(dir, 'files', PAGES[kind].output) };
    });
  }
  if (!entry.wrap) {
    try {
      return [{ label: '预览', kind: 'shop', file: preview(caption, dir, settings) }];
    } catch (e) {
      if (!refused(e, '预览')) throw e;
    }
  }
  let code;
  try {
    code = generate(caption, settings);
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

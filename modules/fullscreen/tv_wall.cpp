// "立体电视墙": three linked pictures playing in a TV set over a
// full-width background, with a wider strip of the same pictures behind
// the set. Both carousels name the same button classes, so one click on
// an arrow under the set steps them together.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/fullscreen/fullscreen.hpp"

namespace qv {
namespace {

// Three rows each of pictures and links; the three screen items and three wall items below each
// name one picture number, so all these counts stay at three together.
const NumberedRows kPictures{"图片", 3};
const NumberedRows kLinks{"链接", 3};

// The 1920-wide background table is pulled left by 960 px from the page's middle, so it stays
// centred at any page width. The screen sits 285 px into a frame placed 360 px in, so its centre
// is at 360 + 285 + 630 / 2 = 960, the middle of the background. The wall strip shares the frame's
// 360,50 offset and its 1200 px width, so it shows behind the set.
constexpr const char* kTemplate = R"(<div class="vostrazhuli" style="height:模块高度px;z-index:20;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div class="footer-more-trigger" style="padding:0px;border:0px solid rgb(0,0,0);left:50%;top:auto;">
<div class="footer-more-trigger" style="padding:0px;border:0px solid rgb(0,0,0);left:-960px;top:-10px;">
<table background="背景图" height="560" width="1920" border="0" cellpadding="0" cellspacing="0">
<tr>
<td valign="top">
<div class="J_TWidget" data-widget-type="Carousel" style="width:630px;height:365px;" data-widget-config="{'contentCls': 'fenrik-3d-1','navCls': 'fenriknav3d-1','effect': 'scrollx','prevBtnCls':'prev','nextBtnCls':'next','autoplay': true,'circular': true,'steps':1,'easing': '切换效果','interval':动画时长,'duration':刷新间隔}">
<div class="J_TWidget" data-widget-type="Carousel" style="width:1200px;height:236px;" data-widget-config="{'contentCls': 'fenrik-3d-2','navCls': 'fenriknav3d-2','effect': 'scrollx','prevBtnCls':'prev','nextBtnCls':'next','autoplay': true,'circular': true,'steps':1,'easing': '切换效果','interval':动画时长,'duration':刷新间隔}">
<div style="position:absolute;left:360px;top:50px;width:1200px;height:236px;overflow:hidden;">
<ul class="fenrik-3d-2" style="width:1200px;height:236px;margin:0;padding:0;list-style:none;">
墙面图片
</ul>
</div>
<ul class="fenriknav3d-2" style="display:none;"></ul>
<table class="footer-more-trigger" background="电视框" width="1200" height="385" border="0" cellpadding="0" cellspacing="0" style="left:360px;top:50px;width:1200px;height:385px;">
<tr>
<td valign="top">
<div class="footer-more-trigger" style="left:285px;top:11px;width:630px;height:365px;overflow:hidden;padding:0;border:none;">
<ul class="fenrik-3d-1" style="width:630px;height:365px;margin:0;padding:0;list-style:none;">
屏幕图片
</ul>
</div>
</td>
</tr>
</table>
<ul class="fenriknav3d-1" style="display:none;"></ul>
<div class="footer-more-trigger" style="left:915px;top:430px;width:60px;height:30px;">
<table width="60" height="30" border="0" cellpadding="0" cellspacing="0">
<tr>
<td class="fenrik-trigger-3d1" width="30" height="30">&nbsp;</td>
<td class="fenrik-trigger-3d2" width="30" height="30">&nbsp;</td>
</tr>
</table>
箭头层
</div>
</div>
</div>
</td>
</tr>
</table>
</div>
</div>
</div>
)";

// The strip behind the set starts with the last picture.
constexpr const char* kWallItem =
    R"(<li style="width:400px;height:236px;float:left;"><img height="236" src="图片图号" style="margin:0px;width:400px;" /></li>)";
// Wall items take picture numbers 3, 1, 2 in that order; three 400 px items fill the 1200 px strip
// exactly.
const PieceTable kWallOrder{{"图号"}, {{"3"}, {"1"}, {"2"}}};
// Each screen item is 630 by 365, the size of the inner carousel and of the window cut into the
// frame.
constexpr const char* kScreenItem =
    R"(<li style="width:630px;height:365px;float:left;"><a href="链接序号" 链接打开><img height="365" src="图片序号" style="margin:0px;width:630px;" /></a></li>)";

// Builds the two arrow layers that replace 箭头层, keyed by the trigger cells' classes in the
// template. The inner spans carry prev and next, the button classes that both carousel configs
// name.
std::string arrows() {
    HoverLayer prev("fenrik-trigger-3d1");
    prev.cls = "J_TWidget prev";
    prev.content = R"(<span class="prev" style="cursor:pointer;"><img alt="" height="30" src="左箭头" width="30" /></span>)";
    HoverLayer next("fenrik-trigger-3d2");
    next.cls = "J_TWidget next";
    next.content = R"(<span class="next" style="cursor:pointer;"><img alt="" height="30" src="右箭头" width="30" /></span>)";
    return hoverLayer(prev) + "\n" + hoverLayer(next);
}

std::optional<Template> build(Window& w) {
    Derived d;
    // 560 is the background's height; the module is that less the gap, so a gap of 10 gives 550.
    d.number("模块高度", 560 - textToNumber(gapValue(w)));
    // 链接打开 is worked out from the combo's text rather than filled straight from the control.
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {
        {"墙面图片", repeatPiece(kWallItem, kWallOrder)},
        {"屏幕图片", repeatPiece(kScreenItem, 3)},
        {"箭头层", arrows()},
    });
    // Each entry ties a placeholder to a control or to a derived value set above; the picture and
    // link rows add their numbered boxes.
    static const FillPlan plan = concat({
        {box("背景图", "背景图编辑框"), derived("模块高度"), box("电视框", "电视框编辑框"),
         box("右箭头", "右箭头编辑框"), box("左箭头", "左箭头编辑框"),
         choice("切换效果", "切换效果组合框", easingTable()), box("刷新间隔", "刷新间隔编辑框"),
         box("动画时长", "动画时长编辑框")},
        kPictures.plan(),
        kLinks.plan(),
        {derived("链接打开")},
    });
    // Filling works on a copy, so the static frame keeps its placeholders for the next generation.
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("立体电视墙", "立体电视墙（Quorvel）");
    f.group("背景设置");
    f.edit("背景图编辑框", "背景图（1920*560）", samplePicture("tv-wall-background", 1920, 560));
    f.edit("电视框编辑框", "电视框1200*350px|png格式", samplePicture("tv-wall-frame", 1200, 385, 0, "png"));
    f.group("导行箭头30*30px");
    f.edit("左箭头编辑框", "左箭头", samplePicture("tv-wall-left", 30, 30, 0, "gif"));
    f.edit("右箭头编辑框", "右箭头", samplePicture("tv-wall-right", 30, 30, 0, "gif"));
    f.group("轮播设置");
    f.combo("切换效果组合框", "切换效果", "先快后慢(强)", easingTable().shownTexts());
    f.number("动画时长编辑框", "动画时长", "4");
    f.number("刷新间隔编辑框", "刷新间隔", "0.5");
    // Shown for information: both carousels always scroll sideways.
    f.combo("组合框2", "动画效果", "水平滚动", {"水平滚动"});
    f.group("轮播图片");
    // Sample pictures are 630 by 365, the screen size.
    kPictures.declare(f, samplePictures("tv-wall", 3, 630, 365), [](int n) { return "0" + std::to_string(n); });
    f.group("链接");
    kLinks.declare(f, {}, [](int n) { return "0" + std::to_string(n); });
    f.group("其它设置");
    // The default gap is 10px, which build subtracts from the 560 px height.
    gapField(f, "10px", kGapItemsTwentyFirst);
    f.combo("链接打开组合框", "链接打开", "在新窗口", {"在新窗口"});
    // Shown for information: both carousels always play by themselves.
    f.combo("自动轮播组合框", "自动轮播", "是", {"是"});
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireGapField(w);
    wireOutput(w, build,
               concat({{"背景图编辑框", "电视框编辑框", "左箭头编辑框", "右箭头编辑框"}, kPictures.boxes(), kLinks.boxes()}));
}

}  // namespace

// The form, the category name and the wiring function make up the window definition.
WindowDef tvWallWindow() { return {form(), "fullscreen", wire}; }

}  // namespace qv

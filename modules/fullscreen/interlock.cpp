// "八图交错联动": four full-width backgrounds and four product pictures on
// them, in three nested carousels run by one pair of arrows. The
// backgrounds change in place, a second layer slides them upwards and the
// products slide the other way: the product carousel names the arrows'
// classes the other way round.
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

// Each table numbers one kind of box over the four groups. box(n) names group n's edit box in the
// form and in clearList, and plan() gives the fill steps that build splices into its plan.
const NumberedRows kBackgrounds{"背景图", 4};
const NumberedRows kLinks{"链接", 4};
const NumberedRows kProducts{"地址", 4};

// All three carousels take the same prev_fenrikfilm01 and next_fenrikfilm01 buttons, so one click
// moves every layer. The product layer starts at activeIndex 3, its fourth panel, which holds
// group 1 because kProductOrder lists the groups backwards. With its buttons swapped, next steps
// it from index 3 to 2, that is to group 2, while the backgrounds go from 1 to 2, so both stay on
// the same group.
constexpr const char* kTemplate = R"(<div class="vostrazhuli" style="height:模块高度px;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div class="footer-more-trigger" style="width:背景图宽px;height:背景图高px;border:0;padding:0;top:auto;left:auto;">
<div class="footer-more-trigger" style="width:背景图宽px;height:背景图高px;border:0;padding:0;top:0px;left:-偏移值px;top:-10px;">
<div class="J_TWidget" data-widget-type="Carousel" data-widget-config="{'effect':'none','contentCls':'content_fenrikfilm01','navCls':'nav_fenrikfilm01','prevBtnCls':'prev_fenrikfilm01','nextBtnCls':'next_fenrikfilm01','autoplay':自动轮播,'duration':停留时间,'interval':切换速度}" style="width:背景图宽px;height:背景图高px;position:relative;">
<div class="J_TWidget" data-widget-type="Carousel" data-widget-config="{'nextBtnCls':'next_fenrikfilm01','circular':true,'duration':停留时间,'interval':切换速度,'activeTriggerCls':'hidden','easing':'easeBothStrong','effect':'scrolly','navCls':'nav_fenrikfilm02','prevBtnCls':'prev_fenrikfilm01','contentCls':'content_fenrikfilm02','autoplay':自动轮播}" style="width:背景图宽px;height:背景图高px;">
<div class="J_TWidget" data-widget-type="Carousel" data-widget-config="{'effect':'scrolly','easing':'切换效果','contentCls':'content_fenrikfilm03','navCls':'nav_fenrikfilm03','prevBtnCls':'next_fenrikfilm01','nextBtnCls':'prev_fenrikfilm01','autoplay':自动轮播,'circular':true,'duration':停留时间,'interval':切换速度,'activeIndex':3}" style="width:背景图宽px;height:背景图高px;">
<div class="footer-more-trigger prev_fenrikfilm01" style="width:箭头尺寸宽px;height:箭头尺寸高px;border:0;padding:0;background:url(左箭头) 0 -箭头尺寸高px;top:箭头高度px;left:箭头左偏px;z-index:20;cursor:pointer;">&nbsp;</div>
<div class="footer-more-trigger next_fenrikfilm01" style="width:箭头尺寸宽px;height:箭头尺寸高px;border:0;padding:0;background:url(右箭头) -箭头尺寸宽px -箭头尺寸高px;top:箭头高度px;left:箭头右偏px;z-index:20;cursor:pointer;">&nbsp;</div>
<div style="height:背景图高px;overflow:hidden;">
<ul class="content_fenrikfilm01" style="margin:0;padding:0;list-style:none;">
背景面板
</ul>
<ul class="nav_fenrikfilm01" style="display:none;">
背景导行
</ul>
</div>
<div class="footer-more-trigger" style="width:背景图宽px;height:背景图高px;border:0;padding:0;top:0px;left:0px;">
<div style="height:背景图高px;overflow:hidden;position:relative;">
<ul class="content_fenrikfilm02" style="position:absolute;margin:0;padding:0;list-style:none;">
<li class="ks-switchable-panel-internal370" style="width:背景图宽px;height:背景图高px;">
<ul class="nav_fenrikfilm02" style="margin:0;padding:0;list-style:none;">
滑动导行
</ul>
</li>
滑动面板
</ul>
</div>
</div>
<div class="footer-more-trigger" style="width:背景图宽px;height:背景图高px;border:0;padding:0;left:0px;top:0px;">
<div style="height:背景图高px;overflow:hidden;position:relative;">
<ul class="content_fenrikfilm03" style="position:absolute;top:-0px;margin:0;padding:0;list-style:none;">
宝贝面板
</ul>
</div>
<ul class="nav_fenrikfilm03" style="display:none;">
宝贝导行
</ul>
</div>
</div>
</div>
</div>
</div>
</div>
</div>
)";

// Only the first background panel gets display:block (see the lambda in build), so group 1 shows
// before the carousel moves.
constexpr const char* kBackgroundPanel =
    R"(<li class="ks-switchable-panel-internal364" style="width:背景图宽px;height:背景图高px;显示"><img height="背景图高" src="背景图序号" width="背景图宽" /></li>)";
// 当前 becomes " ks-active" for trigger 1 only, the background carousel's starting page.
constexpr const char* kBackgroundTrigger = R"(<li class="ks-switchable-trigger-internal363当前">序号</li>)";
// The sliding layer's triggers stand inside its first panel and show the
// backgrounds; the current one is hidden.
constexpr const char* kSlidingTrigger =
    R"(<li class="ks-switchable-trigger-internal369当前" style="width:背景图宽px;height:背景图高px;"><img height="背景图高" src="背景图序号" width="背景图宽" /></li>)";
// Three empty panels follow the first panel, which holds the four sliding triggers, so the sliding
// layer also has four pages.
constexpr const char* kSlidingPanel =
    R"(<li class="ks-switchable-panel-internal370" style="width:背景图宽px;height:背景图高px;">&nbsp;</li>)";
// Product panels run from group 4 to group 1, each linked to its own group.
constexpr const char* kProductPanel =
    R"(<li class="ks-switchable-panel-internal374" style="width:背景图宽px;height:背景图高px;"><div style="width:小图宽px;height:小图高px;padding-top:小图高度px;padding-bottom:73px;padding-left:偏移值px;padding-right:偏移值px;"><a href="链接组号" target="_blank" style="width:小图宽px;height:小图高px;display:block;"><img src="地址组号" width="小图宽" height="小图高" style="border-radius:圆角大小px;box-shadow:水平阴影px 垂直阴影px 模糊距离px rgb(阴影颜色);" /></a></div></li>)";
// One row per product panel: 组号 takes 4, 3, 2, 1 in turn, turning 链接组号 and 地址组号 into 链接4 … 链接1 and
// 地址4 … 地址1.
const PieceTable kProductOrder{{"组号"}, {{"4"}, {"3"}, {"2"}, {"1"}}};
// Trigger 4 is marked active, matching the product carousel's activeIndex 3.
constexpr const char* kProductTrigger = R"(<li class="ks-switchable-trigger-internal373当前">序号</li>)";

std::optional<Template> build(Window& w) {
    rgbColour(w, "颜色选择器1", "0,0,0");
    // Sizes come straight from the boxes; the values below are traced with the defaults: 1920 ×
    // 500 background, 950 × 300 product and 102 px arrow height.
    double bgW = textToNumber(w.text("背景图宽编辑框"));
    double bgH = textToNumber(w.text("背景图高编辑框"));
    double smW = textToNumber(w.text("小图宽编辑框"));
    double smH = textToNumber(w.text("小图高编辑框"));
    double arrowH = textToNumber(w.text("箭头高编辑框"));
    Derived d;
    // Background height less the gap: 500 and a 10 px gap give 490.
    d.number("模块高度", bgH - textToNumber(gapValue(w)));
    // Half the room beside the 950 px column, rounded: (1920 − 950) / 2 = 485. The frame shifts
    // left by it and each product panel pads both sides by it, so 485 + 950 + 485 fills the 1920
    // px width.
    d.number("偏移值", roundToWhole((bgW - 950) / 2));
    // Top padding that centres the product vertically: (500 − 300) / 2 = 100.
    d.number("小图高度", (bgH - smH) / 2);
    // The left arrow stands 80 px left of the product: (1920 − 950) / 2 − 80 = 405.
    d.number("箭头左偏", (bgW - smW) / 2 - 80);
    // The right arrow stands 26 px beyond the product's right edge: 485 + 950 + 26 = 1461.
    d.number("箭头右偏", (bgW - smW) / 2 + smW + 26);
    // Arrows centred vertically: 500 / 2 − 102 / 2 = 199.
    d.number("箭头高度", bgH / 2 - arrowH / 2);

    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {
        {"背景面板", repeatPiece(kBackgroundPanel, 4, [](int n) {
             return ItemWords{{"显示", n == 1 ? "display:block;" : "display:none;"}};
         })},
        {"背景导行", repeatPiece(kBackgroundTrigger, 4, [](int n) { return ItemWords{{"当前", n == 1 ? " ks-active" : ""}}; })},
        {"滑动导行", repeatPiece(kSlidingTrigger, 4, [](int n) { return ItemWords{{"当前", n == 1 ? " hidden" : ""}}; })},
        {"滑动面板", repeatPiece(kSlidingPanel, 3)},
        {"宝贝面板", repeatPiece(kProductPanel, kProductOrder)},
        {"宝贝导行", repeatPiece(kProductTrigger, 4, [](int n) { return ItemWords{{"当前", n == 4 ? " ks-active" : ""}}; })},
    });
    // derived("小图高度") must come before box("小图高"), since 小图高 is the start of 小图高度. Filled first,
    // it would leave 度 behind a number.
    static const FillPlan plan = concat({
        {box("停留时间", "停留时间编辑框"), box("切换速度", "切换速度编辑框"),
         choice("切换效果", "切换效果组合框", easingTable()),
         choice("自动轮播", "自动轮播组合框", autoplayTable()), box("左箭头", "左箭头编辑框"),
         box("右箭头", "右箭头编辑框"), box("背景图宽", "背景图宽编辑框"), box("背景图高", "背景图高编辑框"),
         box("小图宽", "小图宽编辑框"), derived("小图高度"), box("小图高", "小图高编辑框")},
        kProducts.plan(),
        kLinks.plan(),
        kBackgrounds.plan(),
        {box("圆角大小", "圆角大小编辑框"), box("水平阴影", "水平阴影编辑框"), box("垂直阴影", "垂直阴影编辑框"),
         box("模糊距离", "模糊距离编辑框"), colour("阴影颜色", "颜色选择器1"), derived("模块高度"),
         derived("箭头左偏"), derived("箭头右偏"), derived("箭头高度"), derived("偏移值"),
         box("箭头尺寸宽", "箭头宽编辑框"), box("箭头尺寸高", "箭头高编辑框")},
    });
    // Filling a copy keeps the static start intact for the next generation.
    Template t = start;
    runPlan(t, w, d, plan);
    // build never returns an empty optional.
    return t;
}

// Controls are declared in display order; groups 图1 to 图4 each hold one background, one link and
// one product box.
Form form() {
    Form f("八图交错联动", "八图交错联动（Quorvel）");
    auto group = [](int n) { return "图" + std::to_string(n); };
    // Boxes in the order of the form's table, each in the group of its pair;
    // every pair its own background and product, so the arrows show a change.
    for (int n = 1; n <= 4; ++n) f.group(group(n)).edit(kBackgrounds.box(n), "背景图", samplePicture("interlock-background", 1920, 500, n));
    // Only link 1 gets a sample value, "."; the others start empty.
    for (int n = 1; n <= 4; ++n) f.group(group(n)).edit(kLinks.box(n), "链接", n == 1 ? "." : "");
    // Sample products are 950 × 300 and sample backgrounds 1920 × 500, the default sizes set
    // below.
    for (int n = 1; n <= 4; ++n) f.group(group(n)).edit(kProducts.box(n), "地址", samplePicture("interlock-product", 950, 300, n));
    f.group("图片设置 ");
    f.number("背景图宽编辑框", "背景图尺寸", "1920");
    auto& bgH = f.number("背景图高编辑框", "X", "500");
    bgH.unit = "px";
    bgH.sameRow = true;
    f.number("小图宽编辑框", "小图尺寸", "950");
    auto& smH = f.number("小图高编辑框", "X", "300");
    smH.unit = "px";
    smH.sameRow = true;
    f.group("箭头设置");
    // The arrow samples are 108 × 204 sprites, twice the default 54 × 102 arrow size. The template
    // shifts the left one by 0 and −102 px and the right one by −54 and −102 px, showing one
    // quarter of each.
    f.edit("左箭头编辑框", "左箭头", samplePicture("interlock-arrows", 108, 204, 1, "png"));
    f.edit("右箭头编辑框", "右箭头", samplePicture("interlock-arrows", 108, 204, 2, "png"));
    f.number("箭头宽编辑框", "箭头尺寸", "54");
    f.number("箭头高编辑框", "X", "102").sameRow = true;
    f.group("CSS3设置");
    f.number("圆角大小编辑框", "圆角大小", "20");
    f.number("水平阴影编辑框", "水平阴影", "2");
    f.number("垂直阴影编辑框", "垂直阴影", "2");
    f.number("模糊距离编辑框", "模糊距离", "10");
    f.colourPicker("颜色选择器1", "阴影颜色", Colour{0, 0, 0});
    f.group("全屏设置");
    // Both combos list the shown texts of the same tables that build's choice steps read, so each
    // entry has a value to fill in.
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());
    f.combo("切换效果组合框", "切换效果", "弹性效果", easingTable().shownTexts());
    f.number("切换速度编辑框", "切换速度", "4");
    f.number("停留时间编辑框", "停留时间", "1");
    // The gap defaults to 10 px; build subtracts it from the module height.
    gapField(f, "10px", kGapItemsTenFirst);
    f.outputButtons();
    return f;
}

// The boxes wireOutput gets alongside build: both arrows and, per group, its product, link and
// background boxes, 14 in all. The size, timing, CSS3 and gap controls are not listed.
std::vector<std::string> clearList() {
    std::vector<std::string> boxes{"左箭头编辑框", "右箭头编辑框"};
    for (int n = 1; n <= 4; ++n) {
        boxes.push_back(kProducts.box(n));
        boxes.push_back(kLinks.box(n));
        boxes.push_back(kBackgrounds.box(n));
    }
    return boxes;
}

// Settings are loaded first, then the gap field, colour picker and output are wired.
void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireGapField(w);
    wireRgbPicker(w, "颜色选择器1");
    wireOutput(w, build, clearList());
}

}  // namespace

WindowDef interlockWindow() { return {form(), "fullscreen", wire}; }

}  // namespace qv

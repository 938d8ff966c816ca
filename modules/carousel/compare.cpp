// "五图轮播展示对比": a 950 × 570 px comparison panel. Five left and five
// right pictures fade in pairs, chosen by one list of five titles between
// two fixed theme pictures.
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/carousel/carousel.hpp"

namespace qv {
namespace {

// Count of left and right picture pairs and of titles; each repeated piece and every row list
// except the themes has this many entries.
constexpr int kPairs = 5;

// The tabs hold one panel: the whole comparison. The outer slide shows the
// left pictures, the inner one the right pictures; the title list carries
// both navigation classes, so one title switches both, and both take the
// same interval so the pairs stay together. The tabs config breaks its
// lines with "&#10;" only: a carriage return given by reference is a parse
// error of the page.
constexpr std::string_view kTemplate = R"html(<div class="box">
<div class="shop-custom no-border">
<div class="bd">
<div class="custom-area">
<div style="height:570px;">
<div class="J_TWidget" data-widget-type="Tabs" data-widget-config="{'effect':'fade',&#10;'circular':true,&#10;'navCls':'toseise',&#10;'activeTriggerCls':'odslos',&#10;'contentCls':'piaofu'}">
<ul class="toseise" style="display:none;"><li class="odslos"></li></ul>
<div class="piaofu">
<div style="z-index:99;background:#背景颜色;width:950px;height:570px;">
<div class="aaa">
<table width="950" height="570" border="0" cellspacing="0" cellpadding="0" align="left"><tr><td>
<div class="J_TWidget" data-widget-type="Slide" style="border:1px solid #边框颜色;width:948px;height:565px;" data-widget-config="{'effect':'fade','easing':'easeOutStrong','contentCls':'listmain','navCls':'listnav','activeTriggerCls':'selected','duration':'1','autoplay':1,'interval':停留时间}">
<div class="J_TWidget" data-widget-type="Slide" data-widget-config="{'effect':'fade','easing':'easeOutStrong','contentCls':'listmain2','navCls':'listnav2','activeTriggerCls':'selected','duration':'切换速度','autoplay':1,'interval':停留时间}">
<div class="slider-promo" style="display:block;width:405px;height:565px;float:left;overflow:hidden;">
<div class="listmain">
左图代码
</div>
</div>
<div style="width:135px;height:565px;float:left;border-left:1px solid #边框颜色;border-right:1px solid #边框颜色;">
<div style="width:135px;height:98px;overflow:hidden;border-bottom:1px solid #边框颜色;"><img src="" data-ks-lazyload="主题图片1" /></div>
<div class="listnav listnav2" style="font-weight:bold;font-size:14px;line-height:32px;height:199px;text-align:center;">
标题代码
</div>
<div style="width:135px;height:267px;overflow:hidden;"><img src="" data-ks-lazyload="主题图片2" /></div>
</div>
<div class="slider-promo" style="display:block;width:405px;height:565px;float:left;overflow:hidden;">
<div class="listmain2">
右图代码
</div>
</div>
</div>
</div>
</td></tr></table>
</div>
</div>
</div>
</div>
</div>
</div>
</div>
</div>
</div>
)html";

// Pictures load lazily: src stays empty and the address goes in data-ks-lazyload.
constexpr std::string_view kLeft =
    R"html(<div><a href="左链接序号" target="_blank"><img src="" data-ks-lazyload="左图序号" /></a></div>)html";
constexpr std::string_view kRight =
    R"html(<div><a href="右链接序号" target="_blank"><img src="" data-ks-lazyload="右图序号" /></a></div>)html";
// Each title carries the 边框颜色 and 标题颜色 placeholders, which get filled only because the pieces go
// in before runPlan.
constexpr std::string_view kTitle =
    R"html(<div style="height:33px;cursor:pointer;border-bottom:1px solid #边框颜色;"><a target="_blank"><font color="#标题颜色">标题序号</font></a></div>)html";

// Two theme pictures: the first sits above the title list, the second below it.
const NumberedRows kThemes{"主题图片", 2};
const NumberedRows kLeftPictures{"左图", kPairs};
const NumberedRows kLeftLinks{"左链接", kPairs};
const NumberedRows kTitles{"标题", kPairs};
const NumberedRows kRightPictures{"右图", kPairs};
const NumberedRows kRightLinks{"右链接", kPairs};

// Default colours are written without "#", since the template puts "#" before each placeholder.
// The order matches the labels in form and the picker numbers in form and wire.
const std::pair<const char*, const char*> kColours[] = {{"标题颜色编辑框", "fe1f83"}, {"边框颜色编辑框", "cccccc"}, {"背景颜色编辑框", "ffffff"}};

// Always returns a template, filled from whatever the boxes hold.
std::optional<Template> build(Window& w) {
    Template t(kTemplate);
    // The pieces are inserted before runPlan so their placeholders are replaced together with the
    // template's own.
    t.fillPiece("左图代码", repeatPiece(kLeft, kPairs));
    t.fillPiece("标题代码", repeatPiece(kTitle, kPairs));
    t.fillPiece("右图代码", repeatPiece(kRight, kPairs));
    // No derived values are needed: every placeholder comes straight from a box or a row list.
    runPlan(t, w, Derived(), concat({
        {
            box("切换速度", "切换速度编辑框"),
            box("停留时间", "停留时间编辑框"),
            box("标题颜色", "标题颜色编辑框"),
            box("边框颜色", "边框颜色编辑框"),
            box("背景颜色", "背景颜色编辑框"),
        },
        kThemes.plan(),
        kRightPictures.plan(),
        kLeftPictures.plan(),
        kTitles.plan(),
        kLeftLinks.plan(),
        kRightLinks.plan(),
    }));
    return t;
}

Form form() {
    Form f("五图轮播展示对比", "五图轮播展示对比（Quorvel）");
    f.group("主题图片");
    f.edit("主题图片1编辑框", "主题图片1（129*83）", samplePicture("carousel-compare-theme", 129, 83, 1));
    f.edit("主题图片2编辑框", "主题图片2（133*267）", samplePicture("carousel-compare-theme", 133, 267, 2));

    f.group("轮播设置");
    // 停留时间 sets the interval of both slides so the pairs stay together, while 切换速度 sets only the
    // inner slide's duration; the outer slide's duration is fixed at 1.
    f.number("停留时间编辑框", "停留时间", "3");
    f.number("切换速度编辑框", "切换速度", "0.5");
    const char* labels[] = {"标题文字", "边框颜色", "背景颜色"};
    // Picker numbers start at 1, so colour box i pairs with 颜色选择器i+1, the same numbering wire
    // uses.
    for (size_t i = 0; i < 3; ++i) {
        hexColourField(f, kColours[i].first, "颜色选择器" + std::to_string(i + 1), labels[i], kColours[i].second);
    }

    // Gives every row an empty string.
    auto none = [](int) { return std::string(); };
    f.group("左边图（402*566px）");
    // Puts a leading zero before the row number: row 3 gives "03".
    kLeftPictures.declare(f, samplePictures("carousel-compare-left", kPairs, 402, 566), [](int n) { return std::to_string(n).insert(0, 1, '0'); });
    f.group("链接");
    kLeftLinks.declare(f, {}, none);
    f.group("标题(注意字数)");
    // This row list only supplies the sample titles through words(); it is never planned or wired.
    NumberedRows samples{"Quorvel", kPairs, ""};
    kTitles.declare(f, samples.words(), none);
    f.group("右图片（402*566px）");
    kRightPictures.declare(f, samplePictures("carousel-compare-right", kPairs, 402, 566), none);
    f.group("链接 ");
    kRightLinks.declare(f, {}, none);

    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    // Each picker is tied to the colour box it was declared with in form.
    for (size_t i = 0; i < 3; ++i) wireHexPicker(w, "颜色选择器" + std::to_string(i + 1), kColours[i].first);
    // The addresses only: theme pictures, pictures and their links.
    wireOutput(w, build,
               concat({kThemes.boxes(), kLeftPictures.boxes(), kLeftLinks.boxes(), kRightPictures.boxes(), kRightLinks.boxes()}));
}

}  // namespace

WindowDef compareCarouselWindow() { return {form(), "carousel", wire}; }

}  // namespace qv

// "左侧导行轮播": four full-width slides of a fixed 1920 × 500 px with a
// column of four thumbnails of their own floating over the slides' left part.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/carousel/carousel.hpp"
#include "modules/carousel/engine.hpp"

namespace qv {
namespace {

// Builds the form, the generation step and the control wiring of a full-width four-slide carousel
// whose thumbnail column floats over the slides. build copies a frame made once from the carousel
// markup, with four slides and four thumbnails repeated into it, then fills its placeholders from
// the controls in the order of a fixed plan. wire hands build to the output buttons along with the
// picture, thumbnail and link boxes that form declares. kSlides sets the count for the repeated
// pieces and for every numbered row.
constexpr int kSlides = 4;

// Inside the full-width frame. "轮播图代码" and "缩略图代码" take the slides
// and the thumbnails.
constexpr std::string_view kCarousel = R"html(<!--旋转木码开头-->
<div class="J_TWidget" data-widget-type="Carousel" data-widget-config="{'effect':'动画效果','easing':'切换效果','steps':1,'viewSize':[1920],'circular':true,'prevBtnCls':'prev','nextBtnCls':'next','disableBtnCls':'disable','autoplay':自动轮播,'duration':切换速度,'interval':停留时间}">
<div class="J_TWidget" style="height:500px; width:1920px; overflow:hidden;">
<div class="nesmira">
<div class="ks-switchable-content" style="width:1920px; height:0px; margin:0 auto;">
轮播图代码
</div>
<div style="opacity:透明度; display:导行显隐; position:relative; z-index:9999; width:202px; left:左偏移px;top:45px;">
<!--正常显示-->
<ul class="ks-switchable-nav">
缩略图代码
</ul>
</div>
</div>
</div>
</div>
<!--旋转木码结尾-->
)html";

constexpr std::string_view kSlide =
    R"html(<div style="width:1920px;height:500px;padding:0px;margin:0px;"><a 链接打开 href="链接序号"><img src="图片序号" width="1920px" height="500px" border="0px" /></a></div>)html";
constexpr std::string_view kThumbnail =
    R"html(<li style="display: inline;margin: 0 5px;cursor:pointer;line-height: 45px;"><img src="缩略图序号" width="200px" height="100px" border="0px" style="vertical-align:middle;margin:2px 0;border:solid 1px rgb(颜色1);" /></li>)html";

// Each row set names kSlides numbered boxes under its prefix, and the same object gives the form
// fields, the fill steps and the box list, so the three stay in step.
const NumberedRows kPictures{"图片", kSlides};
const NumberedRows kThumbnails{"缩略图", kSlides};
const NumberedRows kLinks{"链接", kSlides};

const std::string& carouselTemplate() {
    // Built on first use and kept for the life of the program, since the wrapped markup never
    // changes.
    static const std::string text = carousel::fullWidthFrame(kCarousel);
    return text;
}

std::optional<Template> build(Window& w) {
    Derived d;
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    rgbColour(w, "颜色选择器1", "255,255,255");
    // The module height is the slide height less the chosen gap: a gap read as 10 gives 490.
    d.number("模块高度", 500 - textToNumber(gapValue(w)));

    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(carouselTemplate()), {
        {"轮播图代码", repeatPiece(kSlide, kSlides)},
        {"缩略图代码", repeatPiece(kThumbnail, kSlides)},
    });
    static const FillPlan plan = concat({
        {
            derived("模块高度"),
            choice("动画效果", "动画效果组合框", carouselEffectTable()),
            choice("切换效果", "切换效果组合框", easingTable()),
            box("停留时间", "停留时间编辑框"),
            box("切换速度", "切换速度编辑框"),
            choice("自动轮播", "自动轮播组合框", autoplayTable()),
            derived("链接打开"),
        },
        kLinks.plan(),
        kPictures.plan(),
        kThumbnails.plan(),
        {
            box("左偏移", "水平偏移编辑框"),
            box("透明度", "透明度编辑框"),
            choice("导行显隐", "导行显隐组合框", showHideTable()),
            colour("颜色1", "颜色选择器1"),
        },
    });
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("左侧导行轮播", "左侧缩略图导行（Quorvel）");
    f.page("代码生成");
    f.group("全局设置");
    f.combo("切换效果组合框", "切换效果", "先快后慢(强)", easingTable().shownTexts());
    f.combo("动画效果组合框", "动画效果", "水平滚动", carouselEffectTable().shownTexts());
    f.combo("链接打开组合框", "链接打开", "在新窗口", {"在新窗口", "当前窗口"});
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());
    f.number("停留时间编辑框", "停留时间", "4");
    f.number("切换速度编辑框", "切换速度", "1");

    f.group("导行条设置");
    f.combo("导行显隐组合框", "导行显隐", "显示", showHideTable().shownTexts());
    f.number("水平偏移编辑框", "水平偏移", "300").unit = "px";
    f.colourPicker("颜色选择器1", "边框颜色", {255, 255, 255});
    f.number("透明度编辑框", "透明度", "0.8");

    std::vector<std::string> samples = samplePictures("carousel-side", kSlides, 1920, 500);
    f.group("大图（1920*500 px）");
    // Slide labels run 01 to 04, and the thumbnails reuse the same 1920 × 500 sample pictures with
    // empty labels; the links get no samples.
    kPictures.declare(f, samples, [](int n) { return "0" + std::to_string(n); });
    f.group("缩略图（200*100 px）");
    kThumbnails.declare(f, samples, [](int) { return std::string(); });
    f.group("链接");
    kLinks.declare(f, {}, [](int) { return std::string(); });

    f.group("输出");
    gapField(f, "10px", kGapItemsTwentyFirst);
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    // The show/hide choice hides or shows the offset, border colour and opacity controls, because
    // those only style the thumbnail column.
    showHideByItem(w, "导行显隐组合框", {"水平偏移编辑框", "颜色选择器1", "透明度编辑框"});
    wireGapField(w);
    wireRgbPicker(w, "颜色选择器1");
    // build is passed with the boxes of all three row sets: pictures first, then thumbnails, then
    // links.
    wireOutput(w, build, concat({kPictures.boxes(), kThumbnails.boxes(), kLinks.boxes()}));
}

}  // namespace

WindowDef sideCarouselWindow() { return {form(), "carousel", wire}; }

}  // namespace qv

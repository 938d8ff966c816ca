#include "modules/carousel/engine.hpp"

#include <memory>

#include "core/choices.hpp"
#include "core/fill.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/text.hpp"
#include "core/window.hpp"

namespace qv::carousel {
namespace {

// The carousel template. "@popups@" and "@navigation@" are where a window's
// arrows and navigation block go when its template is put together; the
// other words are the placeholders of the fill plan.
constexpr std::string_view kCarousel = R"html(<!--旋转木码开头-->
<div class="J_TWidget" data-widget-type="Carousel" data-widget-config="{'effect':'动画效果','easing':'切换效果','steps':1,'viewSize':[轮播图尺寸宽],'circular':true,'prevBtnCls':'prev','nextBtnCls':'next','disableBtnCls':'disable','activeTriggerCls':'.hidden','autoplay':自动轮播组合框,'duration':切换速度,'interval':停留时间}">
<div class="J_TWidget" style="height:轮播图尺寸高px; width:轮播图尺寸宽px; overflow:hidden;">
@popups@
<div class="nesmira">
<div class="ks-switchable-content" style="width:轮播图尺寸宽px; height:0px; margin:0 auto;">
图片代码
</div>
@navigation@
</div>
</div>
</div>
<!--旋转木码结尾-->
)html";

// The full-width frame: a block of the module height holding a pair of
// floating blocks that centre a 1920 px area on the page.
constexpr std::string_view kFrameHead = R"html(<!--全屏代码开头-->
<div style="height:模块高度px;">
<div class="footer-more-trigger" style="left:50%;top:auto;border:none;padding:0;">
<div class="footer-more-trigger" style="left:-960px;top:auto;border:none;padding:0;">
)html";
constexpr std::string_view kFrameTail = R"html(</div>
</div>
</div>
<!--全屏代码结尾-->
)html";

// The two arrows that pop up over the slides while the mouse is on them.
std::string popupArrowLayers() {
    HoverLayer prev{"nesmira", "-箭头距离,箭头高度"};
    prev.cls = "J_TWidget prev";
    prev.content = R"html(<div class="prev" style="display:箭头显隐组合框; cursor:pointer;"><img src="左箭头地址" /></div>)html";
    HoverLayer next{"nesmira", "箭头距离,箭头高度"};
    next.cls = "J_TWidget next";
    next.content = R"html(<div class="next" style="display:箭头显隐组合框; cursor:pointer;"><img src="右箭头地址" /></div>)html";
    return "<!--弹出层开始-->\n" + hoverLayer(prev) + "\n" + hoverLayer(next) + "\n<!--弹出层结束-->\n";
}

// Slide pieces; "序号" is the slide number.
constexpr std::string_view kPlainSlide =
    R"html(<div><a href="链接序号" target="_blank"><img src="图片序号" width="轮播图尺寸宽" height="轮播图尺寸高" /></a></div>)html";

// The slide picture as background under four columns of the overlay
// animation, and a link over the whole slide.
constexpr std::string_view kAnimatedSlide = R"html(<div style="width:轮播图尺寸宽px;height:轮播图尺寸高px;background:url(图片序号)">
<div style="width:480px;height:轮播图尺寸高px;float:left;"><embed flashvars="scene=taobao_shop" height="轮播图尺寸高" src="选择动画" type="application/x-shockwave-flash" width="475" wmode="transparent" style="z-index:1;" /></div>
<div style="width:480px;height:轮播图尺寸高px;float:left;"><embed flashvars="scene=taobao_shop" height="轮播图尺寸高" src="选择动画" type="application/x-shockwave-flash" width="475" wmode="transparent" style="z-index:1;" /></div>
<div style="width:480px;height:轮播图尺寸高px;float:left;"><embed flashvars="scene=taobao_shop" height="轮播图尺寸高" src="选择动画" type="application/x-shockwave-flash" width="475" wmode="transparent" style="z-index:1;" /></div>
<div style="width:480px;height:轮播图尺寸高px;float:left;"><embed flashvars="scene=taobao_shop" height="轮播图尺寸高" src="选择动画" type="application/x-shockwave-flash" width="475" wmode="transparent" style="z-index:1;" /></div>
<a style="display:block;position:relative;top:0px;left:0;width:轮播图尺寸宽px;height:轮播图尺寸高px;" href="链接序号" target="_blank"></a></div>)html";

constexpr int kMaxSlides = 5;
const std::vector<std::string> kCounts{"二图", "三图", "四图", "五图"};  // 2 … 5 slides
constexpr const char* kCountCombo = "图片数量组合框";

// The boxes of the five slides, named like their words ("图片3").
const NumberedRows kPictures{"图片", kMaxSlides, ""};
const NumberedRows kLinks{"链接", kMaxSlides, ""};
const NumberedRows kTitles{"标题", kMaxSlides, ""};
const NumberedRows kAnimated{"加动画", kMaxSlides, ""};

std::vector<std::string> overlayItems() {
    auto items = overlayAnimationTable().shownTexts();
    items.emplace_back("自定义");
    return items;
}

// The slide count of the count combo box. A text that is none of its items
// (typed, or restored from an edited settings file) counts as the form's
// default, so such a generation is a real one.
int slideCount(const Window& w) {
    for (const std::string& text : {w.text(kCountCombo), w.control(kCountCombo).decl->text}) {
        for (size_t i = 0; i < kCounts.size(); ++i)
            if (text == kCounts[i]) return static_cast<int>(i) + 2;
    }
    return 3;
}

// The overlay animation address: a built-in animation, or for "自定义" the
// address typed into 自定义动画 (nothing while it is empty or the hint).
std::string overlayAddress(Window& w) {
    const std::string& choice = w.text("加入动画组合框");
    if (choice != "自定义") return mapChoice(w, "加入动画组合框", overlayAnimationTable());
    const std::string& custom = w.text("自定义动画");
    return custom == kCustomAnimationHint ? std::string() : custom;
}

void applyColourDefault(Window& w, const Picker& p) {
    if (p.rule == ColourDefault::WhenInitial) {
        rgbColour(w, p.name, p.defaultText);
        return;
    }
    std::string& text = w.state().colours[p.name];
    if (text.empty()) text = p.defaultText;
}

std::string slides(Window& w, int count) {
    return repeatPieces(count, [&w](int n) {
        bool animated = w.checked(kAnimated.word(n));
        std::string piece = itemPiece(animated ? kAnimatedSlide : kPlainSlide, n);
        if (animated && n > 1) piece += "\n";
        return piece;
    });
}

// A navigation list; the first item is the current one.
std::string list(std::string_view item, int count) {
    return repeatPiece(item, count, [](int n) { return ItemWords{{"当前类", n == 1 ? " hidden" : ""}}; });
}

std::string carouselTemplate(const CarouselSpec& s) {
    std::string text = fillText(kCarousel, "@popups@\n", s.popupArrows ? popupArrowLayers() : "");
    return fullWidthFrame(fillText(text, "@navigation@\n", std::string(s.navigation) + "\n"));
}

struct Engine {
    CarouselSpec spec;
    std::string carousel;  // the window's whole carousel template
};

std::optional<Template> build(Window& w, const Engine& e) {
    const CarouselSpec& s = e.spec;
    Derived d;
    // Choices.
    int count = slideCount(w);
    d.set("自动轮播组合框", mapChoice(w, "自动轮播组合框", autoplayTable()));
    d.set("箭头显隐组合框", mapChoice(w, "箭头显隐组合框", showHideTable()));
    d.set("导行显隐组合框", mapChoice(w, "导行显隐组合框", showHideTable()));
    d.set("动画效果", mapChoice(w, "动画效果组合框", carouselEffectTable()));
    d.set("切换效果", mapChoice(w, "切换效果组合框", easingTable()));
    // Colour defaults, the gap value, the overlay animation.
    for (const Picker& p : s.pickers) applyColourDefault(w, p);
    std::string gap = gapValue(w);
    d.set("选择动画", overlayAddress(w));
    // Derived numbers.
    double height = textToNumber(w.text("轮播图尺寸高"));
    double distance = w.has("箭头距离") ? textToNumber(w.text("箭头距离")) : 0;
    double navigationWidth = count * s.geometry.itemWidth;
    Arrows arrows = s.geometry.arrows(height, distance, navigationWidth);
    d.number("导行总宽度", navigationWidth);
    d.number("箭头距离", arrows.offset);
    d.number("箭头高度", arrows.height);
    d.number("模块高度", height - textToNumber(gap));
    d.number("导行条高度", height - s.geometry.navigationRise);
    d.number("导行条高度2", height - s.geometry.underlayRise);
    // Slides and lists, then the fill plan.
    Template t(e.carousel);
    t.fillPiece("图片代码", slides(w, count));
    t.fillPiece("导行显示", list(s.triggerItem, count));
    t.fillPiece("导行变色", list(s.underlayItem, count));
    runPlan(t, w, d, s.plan);
    return t;
}

Form form(const CarouselSpec& s) {
    Form f(s.caption, s.title);
    f.page("代码生成");
    f.group("全局设置 ");
    f.number("轮播图尺寸宽", "轮播图尺寸", "1920");
    auto& height = f.number("轮播图尺寸高", "X", "500");
    height.unit = "PX";
    height.sameRow = true;
    f.number("停留时间", "停留时间", "4");
    f.number("切换速度", "切换速度", "1");
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());

    f.group("箭头设置");
    f.combo("箭头显隐组合框", "箭头显隐", "显示", showHideTable().shownTexts());
    if (s.arrowDistanceBox) f.number("箭头距离", "箭头距离", "1050");
    f.edit("左箭头地址", "左箭头地址", kLeftArrow);
    f.edit("右箭头地址", "右箭头地址", kRightArrow);

    f.group("导行条设置");
    f.combo("导行显隐组合框", "导行显隐", "显示", showHideTable().shownTexts());
    f.number("透明度", s.opacityLabel, s.opacityDefault);
    for (const Picker& p : s.pickers) f.colourPicker(p.name, p.label, p.initial);

    f.group("图片设置");
    f.combo(kCountCombo, "图片数量", s.defaultCount, kCounts);
    f.combo("动画效果组合框", "动画效果", "水平滚动", carouselEffectTable().shownTexts());
    f.combo("切换效果组合框", "切换效果", "先快后慢(强)", easingTable().shownTexts());
    f.combo("加入动画组合框", "选择动画", "小雪花", overlayItems());
    auto& custom = f.edit("自定义动画", "", std::string(kCustomAnimationHint));
    custom.hidden = custom.sameRow = true;

    f.group("图片");
    kPictures.declare(f, s.samplePictures);
    f.group(s.titles ? "链接" : "加入动画");
    kLinks.declare(f, {}, [&s](int n) { return s.titles ? std::string() : kLinks.word(n); });
    if (s.titles) {
        f.group("标题(不超过10个字)");
        NumberedRows samples{"Quorvel", kMaxSlides, ""};
        kTitles.declare(f, samples.words());
    }
    f.group("加动画");
    for (int n = 1; n <= kMaxSlides; ++n) f.check(kAnimated.word(n), std::to_string(n)).sameRow = n > 1;

    f.group("输出");
    gapField(f, "10px", kGapItemsTwentyFirst);
    f.outputButtons();
    return f;
}

void wire(Window& w, const CarouselSpec& s) {
    loadSettingsOnCreate(w);

    // The count shows the rows of the slides used; rows 1 and 2 always stay.
    std::vector<NumberedRows> rowSets{kPictures, kLinks};
    if (s.titles) rowSets.push_back(kTitles);
    onItem(w, kCountCombo, [rowSets](Window& win, int item) {
        for (int n = 3; n <= kMaxSlides; ++n)
            for (const auto& rows : rowSets) win.setVisible(rows.box(n), n <= item + 2);
    });

    showHideByItem(w, "导行显隐组合框", s.navigationBoxes);
    std::vector<std::string> arrowBoxes{"左箭头地址", "右箭头地址"};
    if (s.arrowDistanceBox) arrowBoxes.insert(arrowBoxes.begin(), "箭头距离");
    showHideByItem(w, "箭头显隐组合框", arrowBoxes);

    wireGapField(w);
    onItem(w, "加入动画组合框", [](Window& win, int item) { win.setVisible("自定义动画", item == 5); });
    // Only the hint is cleared: an address typed earlier stays.
    w.on("自定义动画", Event::GotFocus, [](Window& win) {
        if (win.text("自定义动画") == kCustomAnimationHint) win.setText("自定义动画", "");
    });
    for (const Picker& p : s.pickers) wireRgbPicker(w, p.name);
}

std::vector<std::string> clearList(const CarouselSpec& s) {
    return s.titles ? concat({kPictures.boxes(), kLinks.boxes(), kTitles.boxes()}) : concat({kPictures.boxes(), kLinks.boxes()});
}

}  // namespace

std::string fullWidthFrame(std::string_view inner) {
    std::string out(kFrameHead);
    out.append(inner);
    out.append(kFrameTail);
    return out;
}

FillPlan planHead() {
    return {
        derived("选择动画"),       derived("模块高度"),       box("停留时间"), box("切换速度"),
        derived("自动轮播组合框"), derived("箭头显隐组合框"), derived("箭头距离"), derived("箭头高度"),
        box("左箭头地址"),         box("右箭头地址"),         derived("导行显隐组合框"),
    };
}

FillPlan planNavigation(const std::string& colour2Word, const std::string& colour1Word) {
    return {
        box("透明度"),        derived("切换效果"),        derived("导行条高度2"),             derived("导行条高度"),
        derived("动画效果"),  colour(colour2Word, "颜色选择器2"), colour(colour1Word, "颜色选择器1"),
    };
}

FillPlan planTail() {
    return concat({{box("轮播图尺寸宽"), box("轮播图尺寸高"), derived("导行总宽度")}, kPictures.plan(), kLinks.plan()});
}

FillPlan planTitles() { return kTitles.plan(); }

Arrows popupArrows(double height, double distance, double) {
    return {roundToWhole(distance / 2), roundToWhole(height / 2 - 25)};
}

WindowDef carouselWindow(CarouselSpec spec) {
    auto engine = std::make_shared<Engine>();
    engine->carousel = carouselTemplate(spec);
    engine->spec = std::move(spec);
    Form f = form(engine->spec);
    return {std::move(f), "carousel", [engine](Window& w) {
                wire(w, engine->spec);
                wireOutput(w, [engine](Window& win) { return build(win, *engine); }, clearList(engine->spec));
            }};
}

std::vector<std::string> samplePictures(const std::string& family, int count) {
    std::vector<std::string> pictures;
    for (int n = 1; n <= count; ++n) pictures.push_back(std::string(kSampleFolder) + "carousel-" + family + "-" + std::to_string(n) + ".jpg");
    return pictures;
}

}  // namespace qv::carousel

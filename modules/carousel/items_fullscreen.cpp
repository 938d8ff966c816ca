// "全屏图片宝贝轮播": a full-width background picture with a small carousel of
// six items, two a page, floating over its right part. The addresses and
// titles are kept in a settings section of their own.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/carousel/carousel.hpp"

namespace qv {
namespace {

// Six items are split into pages of two, so pages() builds 6 / 2 = 3 pages and the dot list gets
// one dot per page, 3 in all.
constexpr int kItems = 6;
constexpr int kPerPage = 2;

// The carousel is a 470 × 290 px box floated right inside the background and placed by 顶边距 and
// 右边距. 页面代码 and 圆点代码 are filled once, when build makes its static start. The other words are
// filled by the plan at each generation.
constexpr std::string_view kTemplate = R"html(<div class="vostrazhuli" style="height:模块高度px;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div class="footer-more-trigger" style="left:50%;top:auto;border:none;padding:0;">
<div class="footer-more-trigger" style="left:-偏移值px;top:auto;border:none;padding:0;">
<div style="width:背景图宽px;height:背景图高px;background:url(背景图片) no-repeat scroll center top;overflow:hidden;z-index:15;">
<!--旋转木马开始-->
<div class="J_TWidget" data-widget-type="Carousel" style="height:290px;float:right;width:470px;margin:顶边距px 右边距px 10px 0;overflow:hidden;" data-widget-config="{'navCls':'jim-nav','contentCls':'ks-switchable-content','steps':1,'prevBtnCls':'prev','nextBtnCls':'next','disableBtnCls':'disable','circular':true,'effect':'scrollx','easing':'切换效果','duration':1.0,'interval':'4','autoplay':true}">
<div style="width:470px;height:260px;">
<div class="prev" style="width:40px;height:255px;float:left;font-family:宋体;font-size:50px;font-weight:bold;line-height:255px;color:#f8dac4;cursor:pointer;">&lt;</div>
<div class="scroller" style="width:390px;height:260px;overflow:hidden;float:left;">
<ul class="ks-switchable-content">
页面代码
</ul>
</div>
<div class="next" style="width:40px;height:255px;float:right;font-family:宋体;font-size:50px;font-weight:bold;line-height:255px;color:#f8dac4;cursor:pointer;">&gt;</div>
</div>
<ul class="jim-nav" style="color:rgb(圆点颜色); font-size:20px; font-family:Tahoma; margin-left:195px">
圆点代码
</ul>
<a name="sgmb"></a>
</div>
<!--旋转木马结束-->
</div>
</div>
</div>
</div>
)html";

// One page of the carousel; 宝贝代码 is replaced by the two item pieces of that page.
constexpr std::string_view kPage = R"html(<li style="width:390px;height:260px;float:left;">
宝贝代码
</li>)html";
// itemPiece puts the item number in place of "序号". pages() supplies "右距" for each item, and the
// colour words are left for the plan's colour steps.
constexpr std::string_view kItem =
    R"html(<a href="链接序号" target="_blank" style="float:left;margin-right:右距px;text-decoration:none;border:5px solid rgb(边框颜色);border-bottom:none;display:block;width:180px;height:255px;background:url(图片序号) no-repeat center top;"><span style="display:block;width:100%;height:30px;line-height:30px;background:rgb(背景颜色);color:rgb(字体颜色);margin-top:225px;">标题序号</span></a>)html";
constexpr std::string_view kDot =
    R"html(<li style="width:20px;height:20px;line-height:20px;text-align:center;float:left;cursor:pointer;">●</li>)html";

// The picture, link and title boxes of the six items; their plans and box lists drive both filling
// and the kept settings.
const NumberedRows kPictures{"图片", kItems};
const NumberedRows kLinks{"链接", kItems};
const NumberedRows kTitles{"标题", kItems};

// A local picker record, separate from the carousel engine's. It has no default rule: build always
// passes defaultText to rgbColour.
struct Picker {
    const char *name, *label;
    Colour initial;
    const char* defaultText;  // used while the picker shows its initial colour
};
// The plan maps pickers 1 to 4 to 边框颜色, 背景颜色, 字体颜色 and 圆点颜色. The plan's order differs from this
// table's order.
const Picker kPickers[] = {
    {"颜色选择器1", "边框颜色", {128, 0, 128}, "52,8,31"},
    {"颜色选择器2", "背景颜色", {128, 0, 128}, "52,8,31"},
    {"颜色选择器3", "字体颜色", {255, 255, 255}, "255,255,255"},
    {"颜色选择器4", "圆点颜色", {255, 80, 128}, "229,240,158"},
};

// The three pages of two items; the first item of a page keeps a margin
// to the second.
std::string pages() {
    // The page count is 6 / 2 = 3.
    const int count = kItems / kPerPage;
    return repeatPieces(count, [](int page) {
        std::string items = repeatPieces(kPerPage, [page](int i) {
            // Pages and items are numbered from 1. For example, page 2 with i = 1 gives item 3
            // with a 10 px right margin, and i = 2 gives item 4 with 0.
            return itemPiece(kItem, (page - 1) * kPerPage + i, {{"右距", i == 1 ? "10" : "0"}});
        });
        return fillText(kPage, "宝贝代码", items);
    });
}

std::optional<Template> build(Window& w) {
    Derived d;
    // rgbColour runs before the plan, because the plan's colour steps read the colour texts it
    // leaves.
    for (const Picker& p : kPickers) rgbColour(w, p.name, p.defaultText);
    // The module height is the background height minus the gap. For example, 500 with a gap of 10
    // gives 490.
    d.number("模块高度", textToNumber(w.text("背景图高编辑框")) - textToNumber(gapValue(w)));
    // Half the background width, used as a negative left offset so the area is centred on the
    // page. For example, 1920 gives -960px.
    d.number("偏移值", textToNumber(w.text("背景图宽编辑框")) / 2);

    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {
        {"页面代码", pages()},
        {"圆点代码", repeatPiece(kDot, kItems / kPerPage)},
    });
    // Built on the first generation and reused by every later one. The steps depend only on the
    // window passed to runPlan.
    static const FillPlan plan = concat({
        {
            once(derived("模块高度")),
            once(derived("偏移值")),
            once(box("背景图宽", "背景图宽编辑框")),
            once(box("背景图高", "背景图高编辑框")),
            once(box("背景图片", "背景图编辑框")),
            once(box("顶边距", "顶边距编辑框")),
            once(box("右边距", "右边距编辑框")),
            once(choice("切换效果", "切换效果组合框", easingTable())),
            colour("边框颜色", "颜色选择器1"),
            colour("圆点颜色", "颜色选择器4"),
            colour("背景颜色", "颜色选择器2"),
            colour("字体颜色", "颜色选择器3"),
        },
        kPictures.plan(FillMode::Once),
        kLinks.plan(FillMode::Once),
        kTitles.plan(FillMode::Once),
    });
    // The fill runs on a copy, so the static start keeps its placeholders for the next generation.
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("全屏图片宝贝轮播", "全屏宝贝轮播（Quorvel）");
    f.group("全屏设置");
    f.number("背景图宽编辑框", "背景图尺寸", "1920");
    auto& height = f.number("背景图高编辑框", "X", "500");
    height.unit = "px";
    height.sameRow = true;
    f.edit("背景图编辑框", "图片", samplePicture("carousel-items-background", 1920, 500));

    f.group("轮播图片");
    f.number("顶边距编辑框", "顶边距", "200");
    f.number("右边距编辑框", "右边距", "500");
    for (const Picker& p : kPickers) f.colourPicker(p.name, p.label, p.initial);
    f.combo("切换效果组合框", "切换效果", "弹性效果", easingTable().shownTexts());

    f.group("图片（180*255）");
    kPictures.declare(f, samplePictures("carousel-items", kItems, 180, 255), [](int n) { return "0" + std::to_string(n); });
    f.group("链接");
    kLinks.declare(f, {}, [](int) { return std::string(); });
    f.group("宝贝标题");
    kTitles.declare(f, repeated("Quorvel装修软件", kItems), [](int) { return std::string(); });

    f.group("输出");
    gapField(f, "10px", kGapItemsTenFirst);
    f.outputButtons();
    return f;
}

// The boxes kept under the window's own section, in the order they are written.
std::vector<std::string> keptBoxes() {
    // This list names both the boxes cleared by the output buttons and the settings keys, in this
    // order: background, pictures, links, titles.
    return concat({{"背景图编辑框"}, kPictures.boxes(), kLinks.boxes(), kTitles.boxes()});
}

void wire(Window& w) {
    wireGapField(w);
    for (const Picker& p : kPickers) wireRgbPicker(w, p.name);
    Output output;
    output.build = build;
    output.clearList = keptBoxes();
    // This call must come before the move below, because it reads output while output still holds
    // the build function and the clear list.
    keepOwnSettings(w, output, "标题导行轮播", keysNamedAfterBoxes(keptBoxes()));
    wireOutput(w, std::move(output));
}

}  // namespace

WindowDef fullscreenItemCarouselWindow() { return {form(), "carousel", wire}; }

}  // namespace qv

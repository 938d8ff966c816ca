// "轮播触控组合": a 950 × 250 px row of a four-picture carousel and four
// tiles; the mouse on a tile shows a second picture over it.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/carousel/carousel.hpp"

namespace qv {
namespace {

// Generates a row made of a four-slide carousel beside four hover tiles. build copies a frame made
// once, with the slides repeated into the carousel and each tile's markup from tile placed after
// it, then fills its placeholders from the controls through a fixed plan. form declares those
// controls, and wire passes build and the five sets of numbered boxes to the output buttons.
// kCount fixes the slides, the tiles and every numbered row at four, and kTiles is sized by it.
constexpr int kCount = 4;

constexpr std::string_view kTemplate = R"html(<div class="vostrazhuli" style="width:950px; height:250px;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div class="J_TWidget hbplaybg" data-widget-type="Carousel" data-widget-config="{'effect':'动画效果','easing':'切换效果','interval':停留时间,'duration':切换速度,'autoplay':自动轮播}" style="overflow:hidden;float:left;width:420px;height:250px;">
<div class="ks-switchable-content">
轮播代码
</div>
</div>
触控代码
</div>
)html";

constexpr std::string_view kSlide =
    R"html(<div class="banner0序号" style="width:420px;height:250px;float:left;"><a href="轮播链接序号" style="display:block;" 链接打开><img src="轮播图序号" width="420" height="250" style="width:420px;height:250px;" /></a></div>)html";

// The tiles: their own class (the pop-up's trigger and align node), size
// and placement. Tiles 2 and 3 stand one above the other in a column.
struct Tile {
    const char* cls;
    // Sizes are in px, and the tile's background and its pop-up take the same size, so the pop-up
    // covers the tile exactly.
    int width, height;
    const char* placement;
};
// Tiles 2 and 3 stack in a 250 px column: 123 + a 4 px top margin + 123 = 250, the row's height.
const Tile kTiles[kCount] = {
    {"lunboqietu1_200", 165, 250, "float:left;margin-left:5px;"},
    {"ptps02", 185, 123, "margin-left:5px;"},
    {"ptps03", 185, 123, "margin-left:5px;margin-top:4px;"},
    {"lunboqietu1_201", 165, 250, "float:left;margin-left:10px;"},
};
// tile opens this column before tile 2 and closes it after tile 3.
constexpr const char* kColumnHead = R"html(<div style="float:left;width:185px;height:250px;">)html";

const NumberedRows kSlides{"轮播图", kCount};
const NumberedRows kSlideLinks{"轮播链接", kCount};
const NumberedRows kTilePictures{"触控图", kCount};
const NumberedRows kOverlays{"隐藏图", kCount};
const NumberedRows kTileLinks{"触控链接", kCount};

// Gives the CSS size of a tile; tile 1, for example, gives width:165px;height:250px;.
std::string size(const Tile& t) { return "width:" + std::to_string(t.width) + "px;height:" + std::to_string(t.height) + "px;"; }

// Tile n with its pop-up, which covers the tile exactly: the pop-up's top
// centre goes to the tile's bottom centre, then up by the tile's height.
std::string tile(int n) {
    // n runs from 1 to kCount, while the tile table is indexed from zero.
    const Tile& t = kTiles[n - 1];
    const std::string number = std::to_string(n);
    // The pop-up is tied to the tile through its class, and the offset moves it up by the tile's
    // height, for example 0,-123 for tile 2.
    HoverLayer layer(t.cls, "0,-" + std::to_string(t.height));
    layer.points = "'bc','tc'";
    layer.cls = "J_TWidget hidden";
    // Clears the layer's style so the pop-up carries none.
    layer.style.clear();
    layer.content = "<div style=\"" + size(t) + "background:url(隐藏图" + number + ") no-repeat;\"><a href=\"触控链接" + number +
                    "\" style=\"display:block;" + size(t) + "\" 链接打开></a></div>";
    std::string code = "<div class=\"sub " + std::string(t.cls) + "\" style=\"" + t.placement + size(t) + "background:url(触控图" +
                       number + ") no-repeat;\">\n" + hoverLayer(layer) + "\n</div>";
    // Tile 2 opens the column div and tile 3 closes it, so the middle pair stacks while tiles 1
    // and 4 float beside it.
    if (n == 2) code = kColumnHead + ("\n" + code);
    if (n == 3) code += "\n</div>";
    return code;
}

std::optional<Template> build(Window& w) {
    Derived d;
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {
        {"轮播代码", repeatPiece(kSlide, kCount)},
        {"触控代码", repeatPieces(kCount, tile)},
    });
    static const FillPlan plan = concat({
        {
            choice("切换效果", "切换效果组合框", easingTable()),
            choice("动画效果", "动画效果组合框", carouselEffectTable()),
            derived("链接打开"),
            choice("自动轮播", "自动轮播组合框", autoplayTable()),
            box("切换速度", "切换速度编辑框"),
            box("停留时间", "停留时间编辑框"),
        },
        kSlides.plan(),
        kSlideLinks.plan(),
        kTilePictures.plan(),
        kOverlays.plan(),
        kTileLinks.plan(),
    });
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("轮播触控组合", "轮播触控组合（Quorvel）");
    f.group("全局设置");
    f.combo("动画效果组合框", "动画效果", "水平滚动", carouselEffectTable().shownTexts());
    f.combo("切换效果组合框", "切换效果", "跑过头->返回", easingTable().shownTexts());
    f.number("停留时间编辑框", "停留时间", "4");
    f.number("切换速度编辑框", "切换速度", "0.5");
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});

    auto none = [](int) { return std::string(); };
    f.group("轮播图片（420*250px）");
    kSlides.declare(f, samplePictures("carousel-touch", kCount, 420, 250), [](int n) { return "0" + std::to_string(n); });
    f.group("链接");
    kSlideLinks.declare(f, {}, none);

    std::vector<std::string> tiles, overlays;
    for (int n = 1; n <= kCount; ++n) {
        const Tile& t = kTiles[n - 1];
        // Samples are made at each tile's own size, and the overlays are made as png.
        tiles.push_back(samplePicture("carousel-touch-tile", t.width, t.height, n));
        overlays.push_back(samplePicture("carousel-touch-overlay", t.width, t.height, n, "png"));
    }
    f.group("触控换图");
    kTilePictures.declare(f, tiles, [](int n) {
        const Tile& t = kTiles[n - 1];
        // Labels repeat the two tile shapes: 1 gives 01(165*250px), 2 and 3 give 02(185*123px),
        // and 4 gives 01(165*250px).
        return (n == 3 ? std::string("02") : "0" + std::to_string(n == 4 ? 1 : n)) + "(" + std::to_string(t.width) + "*" +
               std::to_string(t.height) + "px)";
    });
    f.group("隐藏图（尺寸参考前一栏）");
    kOverlays.declare(f, overlays, none);
    f.group("链接 ");
    kTileLinks.declare(f, {}, none);

    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    // The output buttons get every numbered box: slides, slide links, tile pictures, overlays and
    // tile links.
    wireOutput(w, build,
               concat({kSlides.boxes(), kSlideLinks.boxes(), kTilePictures.boxes(), kOverlays.boxes(), kTileLinks.boxes()}));
}

}  // namespace

// Registers the window under carousel with its form and its wiring.
WindowDef touchCarouselWindow() { return {form(), "carousel", wire}; }

}  // namespace qv

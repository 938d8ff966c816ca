// "方块导行轮播": a 950 × 400 px slide of three pictures whose navigation is
// three small squares drawn from one sprite.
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

constexpr int kSlides = 3;

constexpr std::string_view kTemplate = R"html(<div class="J_TWidget -_-foot" data-widget-type="Slide" style="width:950px;height:400px;" data-title="本代码由Quorvel·特效代码生成器自动生成" data-widget-config="{'effect':'动画效果','easing':'切换效果','duration':刷新间隔,'interval':'动画时长','autoplay':自动轮播,'contentCls':'fenrik_content_fangkuaidaohang','navCls':'fenrik_nav_fangkuaidaohang','activeTriggerCls':'hidden'}">
<div style="overflow:hidden;height:400px;">
<ul class="fenrik_content_fangkuaidaohang">
面板代码
</ul>
</div>
<ul class="fenrik_nav_fangkuaidaohang footer-more-trigger" style="border:none;padding:0;z-index:99;background:url(导行按钮) no-repeat 0px 0px;left:443px;top:370px;width:70px;height:11px;line-height:11px;text-indent:0;">
按钮代码
</ul>
</div>
)html";

// "起始样式" is the panel's starting opacity and stacking.
constexpr std::string_view kPanel =
    R"html(<li class="ks-switchable-panel-internal1649" style="display:block;width:950px;height:400px;起始样式"><span><a href="链接序号" 链接打开><img border="0" src="图片序号" width="950" height="400" style="width:950px;height:400px;" /></a></span></li>)html";

// The squares: the list shows the sprite's upper row; each item covers its
// square with the lower row until the widget hides the current one.
constexpr std::string_view kButton =
    R"html(<li class="ks-switchable-trigger-internal1648当前类" style="display:inline;float:left;cursor:pointer;左距"><div style="width:11px;height:11px;background:url(导行按钮) no-repeat 按钮位置;"><span>&nbsp;</span></div></li>)html";
const PieceTable kButtons{{"当前类", "左距", "按钮位置"},
                          {{" hidden", "", "0px -11px"}, {"", "margin-left:15px;", "-26px -11px"}, {"", "margin-left:15px;", "-52px -11px"}}};

const NumberedRows kPictures{"图片", kSlides};
const NumberedRows kLinks{"链接", kSlides};

// The fade effect shows the panel on top and resets the others as it
// switches, so it starts from the last panel shown over two hidden ones.
// The other effects never touch opacity: every panel starts opaque.
std::string panels(bool fade) {
    return repeatPiece(kPanel, kSlides, [fade](int n) {
        std::string start = !fade ? "" : n < kSlides ? "opacity:0;z-index:1;" : "opacity:1;z-index:9;";
        return ItemWords{{"起始样式", start}};
    });
}

std::optional<Template> build(Window& w) {
    Derived d;
    d.set("动画效果", mapChoice(w, "动画效果组合框", carouselEffectTable()));
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));

    Template t(kTemplate);
    t.fillPiece("面板代码", panels(d.get("动画效果") == "fade"));
    t.fillPiece("按钮代码", repeatPiece(kButton, kButtons));
    runPlan(t, w, d, concat({
        {
            choice("切换效果", "切换效果组合框", easingTable()),
            derived("动画效果"),
            derived("链接打开"),
            choice("自动轮播", "自动轮播组合框", autoplayTable()),
            box("刷新间隔", "刷新间隔编辑框"),
            box("动画时长", "动画时长编辑框"),
        },
        kPictures.plan(),
        kLinks.plan(),
        {box("导行按钮", "导行按钮编辑框")},
    }));
    return t;
}

Form form() {
    Form f("方块导行轮播", "方块导行轮播（Quorvel）");
    f.group("全局设置");
    // A reminder of the picture size; the slides are always 950 × 400 px.
    f.edit("编辑框1", "图片尺寸", "950");
    auto& height = f.edit("编辑框2", "x", "480");
    height.unit = "px";
    height.sameRow = true;
    f.edit("导行按钮编辑框", "导行按钮", samplePicture("carousel-blocks-buttons", 63, 22, 0, "png"));

    f.group("轮播设置");
    f.combo("动画效果组合框", "动画效果", "淡隐淡现", carouselEffectTable().shownTexts());
    f.combo("切换效果组合框", "切换效果", "跑过头->返回", easingTable().shownTexts());
    f.number("动画时长编辑框", "动画时长", "4");
    f.number("刷新间隔编辑框", "刷新间隔", "0.5");
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});

    f.group("图片");
    kPictures.declare(f, samplePictures("carousel-blocks", kSlides, 950, 400), [](int n) { return "0" + std::to_string(n); });
    f.group("链接");
    kLinks.declare(f, {}, [](int) { return std::string(); });

    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireOutput(w, build, concat({kPictures.boxes(), kLinks.boxes()}));
}

}  // namespace

WindowDef blockCarouselWindow() { return {form(), "carousel", wire}; }

}  // namespace qv

// "宝贝展示轮播": two item carousels side by side, items 1–4 and 5–8, each
// showing one item (picture, title, price) at a time beside a column of four
// thumbnails that choose it.
#include "core/choices.hpp"
#include "core/fill.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/carousel/carousel.hpp"

namespace qv {
namespace {

constexpr int kItems = 8;
constexpr int kPerBlock = 4;

constexpr std::string_view kTemplate = R"html(<div style="width:950px;overflow:hidden;">
轮播代码
<s class="skin-box-bt"></s>
</div>
)html";

// One carousel block; "左距" is its left margin.
constexpr std::string_view kBlock = R"html(<div class="slider-promo J_TWidget" data-widget-type="Carousel" style="border:1px solid #边框颜色;padding:10px;background-color:#背景颜色;width:448px;height:420px;float:left;overflow:hidden;margin-left:左距px;" data-widget-config="{'effect':'动画效果','contentCls':'lst-main','navCls':'lst-trigger','activeTriggerCls':'ks-suggest-container','easing':'切换效果','steps':1,'circular':true,'interval':6,'duration':0.5,'prevBtnCls':'prev','nextBtnCls':'next','disableBtnCls':'disable','autoplay':自动轮播}">
<div class="scroller" style="width:330px;height:420px;position:relative;border:1px solid #边框颜色;float:left;overflow:hidden;">
<ul class="lst-main">
宝贝代码
</ul>
</div>
<ul class="lst-trigger" style="width:100px;float:left;margin-left:10px;">
缩略图代码
</ul>
</div>)html";

constexpr std::string_view kItem = R"html(<li style="width:330px;height:420px;float:left;">
<a href="链接序号" target="_blank"><img src="" data-ks-lazyload="图片序号" data-ks-lazyloaded="true" width="330" height="350" style="width:330px;height:350px;" /></a>
<div style="width:330px;height:70px;">
<div style="display:block;height:35px;line-height:35px;padding:0 55px;text-align:center;overflow:hidden;"><font color="#标题颜色">标题序号</font></div>
<div style="height:20px;line-height:20px;margin-left:150px;"><font color="#1c1e1b">RMB </font><font color="#f3333b">价格序号</font></div>
</div>
</li>)html";

// "当前类" marks the first thumbnail, "上距" the top margin of the others.
constexpr std::string_view kThumbnail = R"html(<li class="当前类" style="width:96px;上距">
<table class="small_prd" width="96" height="96" border="0" cellspacing="0" cellpadding="0"><tr><td align="center" valign="middle"><a href="链接序号" target="_blank"><img src="" data-ks-lazyload="图片序号" data-ks-lazyloaded="true" width="90" height="90" style="width:90px;height:90px;border:1px solid #边框颜色;" /></a></td></tr></table>
</li>)html";

const NumberedRows kPictures{"图片", kItems};
const NumberedRows kTitles{"标题", kItems, ""};
const NumberedRows kLinks{"链接", kItems, ""};
const NumberedRows kPrices{"价格", kItems, ""};

const ChoiceTable& effects() {
    static const ChoiceTable table = effectTable().pick({"水平滚动", "垂直滚动", "淡隐淡现"});
    return table;
}

// The fill order: the three colours, effect, easing, auto-play, then the
// pictures, links, titles and prices. Each item and thumbnail is filled on
// its own with the words it holds and goes into its block as a value: a fill
// searches the whole text it runs over, and the eight items' words over the
// whole code cost more than the rest of a generation.
FillPlan blockPlan() {
    return {
        box("边框颜色", "边框颜色编辑框"),
        box("背景颜色", "背景颜色编辑框"),
        choice("动画效果", "动画效果组合框", effects()),
        choice("切换效果", "切换效果组合框", easingTable()),
        choice("自动轮播", "自动轮播组合框", autoplayTable()),
    };
}

FillPlan itemPlan(int n, const char* colourWord, const char* colourBox) {
    return {
        box(colourWord, colourBox),
        box(kPictures.word(n), kPictures.box(n)),
        box(kLinks.word(n), kLinks.box(n)),
        box(kTitles.word(n), kTitles.box(n)),
        box(kPrices.word(n), kPrices.box(n)),
    };
}

// Item n's piece and thumbnail with their plans, and the blocks' frames,
// depend on no control: built once, copies filled at each generation.
struct ItemPieces {
    Template item, thumbnail;
    FillPlan itemPlan, thumbnailPlan;
};

const std::vector<ItemPieces>& itemPieces() {
    static const std::vector<ItemPieces> value = [] {
        std::vector<ItemPieces> out;
        for (int n = 1; n <= 2 * kPerBlock; ++n) {
            const bool first = (n - 1) % kPerBlock == 0;
            ItemWords words{{"当前类", first ? "ks-suggest-container" : ""}, {"上距", first ? "" : "margin-top:10px;"}};
            out.push_back({Template(itemPiece(kItem, n)), Template(itemPiece(kThumbnail, n, words)),
                           itemPlan(n, "标题颜色", "标题颜色编辑框"), itemPlan(n, "边框颜色", "边框颜色编辑框")});
        }
        return out;
    }();
    return value;
}

std::string filled(Window& w, const Template& piece, const FillPlan& plan) {
    Template t = piece;
    runPlan(t, w, Derived(), plan);
    return t.str();
}

// Block b (1 or 2) shows items (b − 1) · 4 + 1 … b · 4.
std::string block(Window& w, int b) {
    static const Template frames[2] = {Template(fillText(kBlock, "左距", "0")), Template(fillText(kBlock, "左距", "10"))};
    static const FillPlan plan = blockPlan();
    const int first = (b - 1) * kPerBlock;
    std::string items, thumbnails;
    for (int i = 1; i <= kPerBlock; ++i) {
        const ItemPieces& pieces = itemPieces()[static_cast<size_t>(first + i - 1)];
        if (i > 1) {
            items += "\r\n";
            thumbnails += "\r\n";
        }
        items += filled(w, pieces.item, pieces.itemPlan);
        thumbnails += filled(w, pieces.thumbnail, pieces.thumbnailPlan);
    }
    Template t = frames[b - 1];
    t.fill("宝贝代码", items);
    t.fill("缩略图代码", thumbnails);
    runPlan(t, w, Derived(), plan);
    return t.str();
}

std::optional<Template> build(Window& w) {
    Template t(kTemplate);
    t.fill("轮播代码", block(w, 1) + "\r\n" + block(w, 2));
    return t;
}

Form form() {
    Form f("宝贝展示轮播", "宝贝展示轮播（Quorvel）");
    f.group("轮播设置");
    f.combo("动画效果组合框", "动画效果", "垂直滚动", effects().shownTexts());
    f.combo("切换效果组合框", "切换效果", "先快后慢(强)", easingTable().shownTexts());
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());

    f.group("颜色设置");
    const std::pair<const char*, const char*> colours[] = {{"边框颜色", "fe5571"}, {"标题颜色", "fe5571"}, {"背景颜色", "ffffff"}};
    for (size_t i = 0; i < 3; ++i) {
        hexColourField(f, std::string(colours[i].first) + "编辑框", "颜色选择器" + std::to_string(i + 1), colours[i].first, colours[i].second);
    }

    f.group("图片（尺寸：610*423px）");
    kPictures.declare(f, samplePictures("carousel-showcase", kItems, 610, 423), [](int n) { return "0" + std::to_string(n); });
    NumberedRows sampleTitles{"Quorvel特效代码", kItems, ""};
    f.group("宝贝标题（25字内）");
    kTitles.declare(f, sampleTitles.words(), [](int) { return std::string(); });
    f.group("链接");
    kLinks.declare(f, repeated("#", kItems), [](int) { return std::string(); });
    f.group("价格");
    kPrices.declare(f, repeated("30", kItems), [](int) { return std::string(); });

    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireHexPicker(w, "颜色选择器1", "边框颜色编辑框");
    wireHexPicker(w, "颜色选择器2", "标题颜色编辑框");
    wireHexPicker(w, "颜色选择器3", "背景颜色编辑框");
    wireOutput(w, build, concat({kPictures.boxes(), kLinks.boxes(), kTitles.boxes(), kPrices.boxes()}));
}

}  // namespace

WindowDef showcaseCarouselWindow() { return {form(), "carousel", wire}; }

}  // namespace qv

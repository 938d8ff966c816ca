// "五图宝贝展台": five product cards standing in a row on a full-width
// background, overlapping, the middle one largest and with the sales count
// and cart and favourite links. Hovering a side card shows a copy of it on
// top of its neighbours.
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

const NumberedRows kPictures{"图片", 5};
const NumberedRows kLinks{"链接", 5};
const NumberedRows kTitles{"标题", 5};
const NumberedRows kPrices{"价格", 5};

constexpr const char* kTemplate = R"(<div class="J_TWidget mypopereeeacclD" data-widget-type="Tabs" data-widget-config="{'effect': 'fade','circular': true ,'contentCls':'sj-teeeacclD','navCls':'sj-neeeacclD','autoplay':'true'}" style="margin:0;padding:0;border:0;height:模块高度px;overflow:hidden;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div class="J_TWidget -_-switchable-panel-internal532" data-widget-type="Carousel" data-widget-config="{'contentCls': 'sj-contenteeeacclD','navCls': 'sj-neeeacclD','triggerType': 'click','effect': 'fade','steps': 1,'autoplay': true,'circular': true ,'prevBtnCls':'prev1eeeacclD','nextBtnCls':'next1eeeacclDeeeacclD'}" style="display:block;opacity:1;z-index:9;">
<ul class="sj-contenteeeacclD" style="width:背景宽px;height:模块高度px;margin:0;padding:0;overflow:hidden;list-style:none;">
<li class="-_-switchable-panel-internal631" style="width:背景宽px;top:0px;left:-偏移值px;display:block;opacity:1;z-index:9;">
<div style="width:背景宽px;height:背景高px;overflow:hidden;">
<div style="width:950px;padding:0 左右增宽px;height:背景高px;overflow:hidden;background:url(背景图片) no-repeat center;">
<div style="width:950px;height:412px;margin-top:上间距px;position:relative;">
卡片
</div>
</div>
</div>
</li>
</ul>
</div>
</div>
)";

// One card: 卡类 its class attribute, 卡宽 its width, 图宽 the picture's
// side, 定位 its place on the stage (none in a hover copy), 售价 the price
// line (the middle card's carries the sales count and two more links).
constexpr const char* kCard = R"(<div卡类 style="width:卡宽px;border:1px solid #外框颜色;background:#FFFFFF;padding:5px 0;position:relative;overflow:hidden;定位">
<a href="链接序号" style="border:1px solid #内框颜色;display:block;padding:1px;height:图宽px;width:图宽px;margin:0 5px;" target="_blank"><img src="图片序号" height="图宽" width="图宽" /></a>
<div style="height:36px;line-height:18px;overflow:hidden;padding:5px 5px 0;"><a href="链接序号" target="_blank" style="color:#标题颜色;text-decoration:none;">标题序号</a></div>
售价
</div>)";
constexpr const char* kPriceLine = R"(<div style="color:#价格颜色;font:bold 16px arial;text-align:center;">￥ 价格序号</div>)";
constexpr const char* kMiddlePriceLine = R"(<div style="overflow:hidden;">
<div style="float:left;padding-left:30px;color:#价格颜色;font:bold 16px arial;">￥ 价格序号</div>
<div style="float:right;padding-right:30px;color:#标题颜色;">已售: <b style="color:#价格颜色;">销量</b> 件</div>
</div>
<div style="width:220px;height:24px;line-height:24px;margin:5px auto 0;overflow:hidden;">
<span style="float:left;padding-left:20px;background:url(购物车图标) no-repeat left center;"><a class="J_CartPluginTrigger" href="链接序号" target="_blank" style="color:#标题颜色;">加入购物车</a></span>
<span style="float:right;padding-left:20px;background:url(收藏图标) no-repeat left center;"><a class="J_CartPluginTrigger" href="收藏链接" target="_blank" style="color:#标题颜色;">收藏此宝贝</a></span>
</div>)";

// The cards from left to right; the middle one has no class and no copy.
const PieceTable kCards{{"类名", "卡宽", "图宽", "上", "左", "层"},
                        {{"j1011", "174", "160", "120px", "0", "11"},
                         {"j1021", "234", "220", "-150px", "130px", "12"},
                         {"", "324", "310", "-500px", "310px", "15"},
                         {"j1031", "234", "220", "-846px", "579px", "14"},
                         {"j1041", "174", "160", "-1122px", "769px", "13"}}};

std::string card(int n, bool copy) {
    ItemWords row = kCards.item(n);
    auto value = [&row](const std::string& word) {
        for (const auto& [w, v] : row)
            if (w == word) return v;
        return std::string();
    };
    const std::string cls = value("类名");
    ItemWords words{
        {"售价", n == 3 ? kMiddlePriceLine : kPriceLine},
        {"卡类", copy || cls.empty() ? "" : " class=\"" + cls + "\""},
        {"卡宽", value("卡宽")},
        {"图宽", value("图宽")},
        {"定位", copy ? "" : "top:" + value("上") + ";left:" + value("左") + ";z-index:" + value("层") + ";"},
    };
    std::string piece = itemPiece(kCard, n, words);
    if (copy || cls.empty()) return piece;
    HoverLayer layer(cls);
    layer.cls = "J_TWidget hidden";
    layer.content = itemPiece(kCard, n, {words[0], {"卡类", ""}, words[2], words[3], {"定位", ""}});
    return piece + "\n" + hoverLayer(layer);
}

std::optional<Template> build(Window& w) {
    double side = (textToNumber(w.text("背景宽编辑框")) - 950) / 2;
    Derived d;
    d.number("模块高度", textToNumber(w.text("背景高编辑框")) - textToNumber(gapValue(w)));
    d.number("左右增宽", side);
    d.number("偏移值", side);
    d.number("上间距", textToNumber(w.text("上间距编辑框")) - 42);
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {{"卡片", repeatPieces(5, [](int n) { return card(n, false); })}});
    static const FillPlan plan = concat({
        {box("背景宽", "背景宽编辑框"), box("背景高", "背景高编辑框"), derived("上间距"),
         box("背景图片", "背景图片编辑框")},
        kPictures.plan(),
        kLinks.plan(),
        kTitles.plan(),
        kPrices.plan(),
        {box("销量", "销量编辑框"), box("购物车图标", "购物车图标编辑框"), box("收藏图标", "收藏图标编辑框"),
         box("收藏链接", "收藏链接编辑框"), box("外框颜色", "外框颜色编辑框"), box("内框颜色", "内框颜色编辑框"),
         box("标题颜色", "标题颜色编辑框"), box("价格颜色", "价格颜色编辑框"), derived("左右增宽"),
         derived("偏移值"), derived("模块高度")},
    });
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

// The colour boxes and the pickers that write into them, in form order.
const std::pair<const char*, const char*> kColourBoxes[] = {
    {"标题颜色编辑框", "颜色选择器4"},
    {"价格颜色编辑框", "颜色选择器3"},
    {"外框颜色编辑框", "颜色选择器1"},
    {"内框颜色编辑框", "颜色选择器2"},
};

Form form() {
    Form f("五图宝贝展台", "五图宝贝展台（Quorvel）");
    auto twoDigits = [](int n) { return "0" + std::to_string(n); };
    f.group("图片（310*310px）");
    kPictures.declare(f, samplePictures("showcase", 5, 310, 310), twoDigits);
    f.group("链接");
    kLinks.declare(f, {}, twoDigits);
    f.group("标题");
    std::vector<std::string> titles = repeated("Quorvel代码生成器", 5);
    titles[2] = "Quorvel代码生成器·装修特效代码一键生成软件·淘宝店美工必备";
    kTitles.declare(f, titles, twoDigits);
    f.group("价格");
    kPrices.declare(f, repeated("35", 5), twoDigits, [](ControlDecl& d, int) { d.number = true; });
    f.group("其它设置");
    f.number("销量编辑框", "销量", "999");
    f.edit("购物车图标编辑框", "购物车图标", samplePicture("showcase-cart", 16, 16, 0, "png"));
    f.edit("收藏图标编辑框", "收藏图标", samplePicture("showcase-favourite", 16, 16, 0, "png"));
    f.edit("收藏链接编辑框", "收藏链接");
    const char* labels[] = {"标题颜色", "价格颜色", "外框颜色", "内框颜色"};
    int i = 0;
    for (const auto& [box, picker] : kColourBoxes) {
        hexColourField(f, box, picker, labels[i++], "C0C0C0");
    }
    f.group("全屏设置");
    f.edit("背景图片编辑框", "背景图片", samplePicture("showcase-background", 1920, 600));
    f.number("上间距编辑框", "上间距", "82");
    f.number("背景宽编辑框", "背景尺寸", "1920");
    f.number("背景高编辑框", "X", "600").sameRow = true;
    // 10 px, the shop's own gap between modules: the stand ends where the next module starts
    gapField(f, "10px", kGapItemsTenFirst);
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireGapField(w);
    for (const auto& [box, picker] : kColourBoxes) wireHexPicker(w, picker, box);
    wireOutput(w, build, concat({kPictures.boxes(), kLinks.boxes(), kTitles.boxes()}));
}

}  // namespace

WindowDef showcaseWindow() { return {form(), "fullscreen", wire}; }

}  // namespace qv

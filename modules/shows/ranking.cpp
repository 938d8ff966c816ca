// "八图热销排行": a best-seller ranking of eight item panels in a Carousel,
// switched by a row of eight thumbnail cards between previous and next
// buttons.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/shows/common.hpp"
#include "modules/shows/shows.hpp"

namespace qv {
namespace {

using shows::HexField;

// Six row sets of eight items each. Every item word is filled in all eight panels, and picture and
// link also in the eight cards.
const NumberedRows& kPictures() {
    static const NumberedRows value{"图片", 8};
    return value;
}
const NumberedRows& kLinks() {
    static const NumberedRows value{"链接", 8};
    return value;
}
const NumberedRows& kTitles() {
    static const NumberedRows value{"标题", 8};
    return value;
}
const NumberedRows& kPrices() {
    static const NumberedRows value{"价格", 8};
    return value;
}
const NumberedRows& kSales() {
    static const NumberedRows value{"销量", 8};
    return value;
}
const NumberedRows& kFavourites() {
    static const NumberedRows value{"收藏", 8};
    return value;
}

// The config takes 'duration' from 刷新间隔 and 'interval' from 动画时长. The 999999px-wide content list
// lets the eight 890px panels sit side by side in one row.
constexpr const char* kRanking = R"(<div class="J_TWidget top20" data-widget-type="Carousel" data-title="本代码由Quorvel·特效代码生成器自动生成" data-widget-config="{'effect':'动画效果','easing':'切换效果','duration':刷新间隔,'interval':'动画时长','prevBtnCls':'prev','nextBtnCls':'next','navCls':'nav','contentCls':'content','activeTriggerCls':'active','autoplay':自动轮播}" style="border:1px solid #边框颜色;width:948px;background:#ffffff;height:442px;padding-top:20px;padding-bottom:0px;overflow:hidden;">
<div style="width:890px;height:310px;overflow:hidden;position:relative;background:#ffffff;">
<ul class="content" style="margin:0 0 0 25px;padding:0;width:999999px;list-style:none;">
面板
</ul>
</div>
<div class="vostrazhuli" style="height:20px;clear:both;overflow:hidden;" data-title="本代码由Quorvel·特效代码生成器自动生成"></div>
<div style="width:950px;height:110px;overflow:hidden;">
<div class="prev" style="width:26px;height:110px;background:url(导行按钮) no-repeat left top;float:left;margin-right:12px;cursor:pointer;"></div>
<div class="next" style="width:26px;height:110px;background:url(导行按钮) no-repeat right top;float:right;margin-right:2px;cursor:pointer;"></div>
<ul class="nav" style="float:left;margin:0;padding:0;list-style:none;">
卡片
</ul>
</div>
</div>
)";

// 链接序号 appears three times (picture link, shown URL and buy button), all filled from the same link
// row. "No.序号" shows the item's rank number.
constexpr const char* kPanel = R"(<li class="ks-switchable-panel-internal1990" style="width:890px;height:310px;float:left;font-size:12px;list-style:none;overflow:hidden;">
<a href="链接序号" 链接打开 style="float:left;margin-right:25px;"><img src="图片序号" width="310" height="310" style="display:block;width:310px;height:310px;border:0;" /></a>
<div style="float:left;width:535px;margin-top:30px;color:#333;">
<p style="margin:0;font-family:微软雅黑;color:#标签颜色;font-size:50px;line-height:60px;">标签内容<span style="color:#000000;"> No.序号</span></p>
<p style="margin:0;font-size:25px;width:535px;height:36px;line-height:36px;overflow:hidden;">标题序号</p>
<p style="margin:20px 0 0 0;background:url(促销标签) no-repeat;height:30px;line-height:30px;font-size:18px;"><span style="padding-left:80px;">RMB</span> <span style="color:#DC0000;font-size:25px;font-weight:800;">价格序号</span></p>
<div style="overflow:hidden;margin-top:20px;line-height:24px;">
<p style="margin:0;float:left;background:url(购物车) no-repeat left center;padding-left:28px;">宝贝已售出：<span style="font-size:16px;">销量序号</span>件</p>
<p style="margin:0 0 0 20px;float:left;background:url(收藏图) no-repeat left center;padding-left:28px;">人气收藏指数：<span style="font-size:16px;">收藏序号</span>人</p>
</div>
<div style="height:30px;overflow:hidden;"></div>
<div style="overflow:hidden;height:18px;">
<div style="float:left;width:440px;height:16px;line-height:16px;border:1px solid #边框颜色;overflow:hidden;color:#666;">链接序号</div>
<div style="float:left;margin-left:5px;width:60px;height:18px;line-height:18px;text-align:center;background:#购买按钮背景;"><a href="链接序号" 链接打开 style="color:#ffffff;text-decoration:none;">立即购买</a></div>
</div>
</div>
</li>)";

// 当前 and 左边 are per-card words filled by the item callback in build.
constexpr const char* kCard = R"(<li class="ks-switchable-trigger-internal1989当前" style="width:108px;height:108px;float:left;list-style:none;border:1px solid #边框颜色;左边">
<a href="链接序号" 链接打开><img src="图片序号" width="100" height="100" style="display:block;width:100px;height:100px;margin:4px;border:0;" /></a>
</li>)";

const std::vector<HexField>& kColours() {
    static const std::vector<HexField> value{
    {"标签颜色编辑框", "颜色选择器3"}, {"购买按钮背景编辑框", "颜色选择器1"}, {"边框颜色编辑框", "颜色选择器2"}};
    return value;
}

// Only three of the effects are offered. The same table feeds both the combo texts and the plan's
// lookup, so every shown option has a match.
const ChoiceTable& rankingEffects() {
    static const ChoiceTable table = effectTable().pick({"普通效果", "淡隐淡现", "水平滚动"});
    return table;
}

std::optional<Template> build(Window& w) {
    Derived d;
    // Computed on every call from the combo text; the word is placed bare inside the link tags.
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    // the frame with its panels and cards, and the plan, depend on no control: built once
    static const Template start = frame(Template(kRanking), {
        {"面板", repeatPiece(kPanel, 8)},
        {"卡片", repeatPiece(kCard, 8, [](int n) {
            // Card 1 gets " active" appended to its class and keeps its left border. Cards 2 to 8
            // drop their left border so that neighbouring 1px borders don't double.
            return ItemWords{{"当前", n == 1 ? " active" : ""}, {"左边", n == 1 ? "" : "border-left:0;"}};
        })},
    });
    static const FillPlan plan =
        concat({{choice("切换效果", "切换效果组合框", easingTable(), Unmatched::Previous),
                 choice("动画效果", "动画效果组合框", rankingEffects(), Unmatched::Previous), derived("链接打开"),
                 choice("自动轮播", "自动轮播组合框", autoplayTable(), Unmatched::Previous), editBox("刷新间隔"),
                 editBox("动画时长"), editBox("标签颜色"), editBox("边框颜色"), editBox("购买按钮背景"),
                 editBox("标签内容"), editBox("促销标签"), editBox("导行按钮"), editBox("购物车"), editBox("收藏图")},
                kPictures().plan(), kLinks().plan(), kTitles().plan(), kPrices().plan(), kSales().plan(),
                kFavourites().plan()});
    // A copy again, so the static frame keeps its unfilled words for later calls.
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("八图热销排行", "八图热销排行（Quorvel）");
    // Marks each price, sales and favourites box as numeric; the item index argument is ignored.
    auto numbered = [](ControlDecl& decl, int) { decl.number = true; };
    f.group("图片");
    kPictures().declare(f, samplePictures("ranking-item", 8, 310, 310), shows::twoDigits);
    f.group("链接");
    kLinks().declare(f, {}, shows::twoDigits);
    f.group("标题(注意字数)");
    kTitles().declare(f, repeated("Quorvel·CSS特效代码生成软件", 8), shows::twoDigits);
    f.group("价格");
    kPrices().declare(f, repeated("30", 8), shows::twoDigits, numbered);
    f.group("销量");
    kSales().declare(f, repeated("30", 8), shows::twoDigits, numbered);
    f.group("收藏");
    kFavourites().declare(f, repeated("30", 8), shows::twoDigits, numbered);
    f.group("图标设置");
    f.edit("收藏图编辑框", "收藏", samplePicture("ranking-favourites", 24, 24, 0, "png"));
    f.edit("购物车编辑框", "购物车", samplePicture("ranking-cart", 24, 24, 0, "png"));
    f.edit("导行按钮编辑框", "导行按钮", samplePicture("ranking-buttons", 52, 110, 0, "png"));
    f.edit("促销标签编辑框", "促销标签", samplePicture("ranking-price-tag", 200, 30, 0, "png"));
    f.group("颜色设置");
    shows::hexField(f, kColours()[0], "标签颜色", "FF8000");
    f.edit("标签内容编辑框", "标签内容", "热销");
    shows::hexField(f, kColours()[1], "购买按钮背景", "FF8000");
    shows::hexField(f, kColours()[2], "边框颜色", "C0C0C0");
    f.group("轮播设置");
    f.number("刷新间隔编辑框", "刷新间隔", "0.5");
    f.number("动画时长编辑框", "动画时长", "4");
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());
    f.combo("切换效果组合框", "切换效果", "弹性效果", easingTable().shownTexts());
    f.combo("动画效果组合框", "动画效果", "水平滚动", rankingEffects().shownTexts());
    f.group("全局设置");
    // These texts are what linkOpenAttribute receives in build.
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    shows::wireHexFields(w, kColours());
    // The six row sets' boxes, 48 in all, go to the output wiring.
    wireOutput(w, build,
               concat({kPictures().boxes(), kLinks().boxes(), kTitles().boxes(), kPrices().boxes(), kSales().boxes(),
                       kFavourites().boxes()}));
}

}  // namespace

WindowDef rankingWindow() { return {form(), "shows", wire}; }

}  // namespace qv

// "八图轮播卡盘": a slide of eight item pictures with caption and price,
// switched by a grid of eight cards that each show a picture of their own
// while the mouse rests on them.
#include "core/fill.hpp"
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/trays/trays.hpp"

namespace qv {
namespace {

// The big picture box is 288 px plus a 2 px border, 290 px wide; the nav beside it is 660 px, 950
// px in all. The outer height 483 is 481 plus the border.
constexpr const char* kTemplate = R"(<div class="sns-waper" data-type="slide" style="width:950px;height:483px;">
<div class="J_TWidget" data-widget-type="Slide" data-title="本代码由Quorvel·特效代码生成器自动生成" data-widget-config="{'effect':'动画效果','easing':'切换效果','duration':刷新间隔,'interval':'动画时长','navCls':'zui-slide-nav','contentCls':'zui-slide-con','autoplay':自动轮播}">
<div style="position:relative;overflow:hidden;width:288px;height:481px;border:solid 1px #边框;text-align:center;float:left;">
<div class="zui-slide-con">
卡盘大图
</div>
</div>
<div class="zui-slide-nav" data-widget-config="{'t':'left','a':'left','o':'o','l':'middle','tx':0,'ty':0}" style="width:660px;height:483px;float:left;">
卡盘卡片
</div>
</div>
</div>
)";

constexpr const char* kItem = R"(<div class="con-item" style="width:288px;height:421px;">
<a href="链接序号" 链接打开><img src="大图序号" width="288" height="421" /></a>
<div style="padding-top:5px;width:288px;height:55px;background:#背景;">
<div style="color:#标题文字;">标题序号</div>
<div style="margin-top:20px;margin-left:160px;font-size:12px;color:#标题文字;">RMB：价格序号</div>
</div>
</div>)";

// The class keeps the 序号 mark so that each card's hover layer is tied to that card. 底边 is set per
// card by cards().
constexpr const char* kCard = R"(<div class="fenrik_1421572610582_序号" style="width:164px;height:240px;float:left;border-right:solid 1px #边框;border-top:solid 1px #边框;底边background:url(小图序号);">
隐藏层
</div>)";
constexpr const char* kHidden = R"(<div style="width:164px;height:240px;border-right:solid 1px #边框;border-top:solid 1px #边框;底边">
<a href="链接序号" 链接打开><img src="隐藏图序号" width="164" height="240" /></a>
</div>)";

NumberedRows large() { return {"大图", 8}; }
NumberedRows small() { return {"小图", 8}; }
NumberedRows hiddenRows() { return {"隐藏图", 8}; }
NumberedRows links() { return {"链接", 8}; }
NumberedRows titles() { return {"标题", 8}; }
NumberedRows prices() { return {"价格", 8}; }

// Four cards of 164 px plus a 1 px right border fill the 660 px nav per row. Cards 5 to 8 form the
// second row.
std::vector<std::string> cards() {
    HoverLayer layer("fenrik_1421572610582_序号");
    layer.cls = "J_TWidget hidden";
    layer.style.clear();
    layer.content = kHidden;
    // The hover layer is put into the card before numbering, so itemPiece numbers the card, its
    // layer and kHidden's marks in one pass.
    const std::string card = fillText(kCard, "隐藏层", hoverLayer(layer));
    std::vector<std::string> out;
    // the second row closes the grid at the bottom
    for (int n = 1; n <= 8; ++n) out.push_back(itemPiece(card, n, {{"底边", n > 4 ? "border-bottom:solid 1px #边框;" : ""}}));
    return out;
}

// Items are numbered 1 to 8, in the same order as the cards that switch them.
std::vector<std::string> items() {
    std::vector<std::string> out;
    for (int n = 1; n <= 8; ++n) out.push_back(itemPiece(kItem, n));
    return out;
}

// The derived slide choices come from mapSlideChoices, and the colours and timings from edit
// boxes.
std::optional<Template> build(Window& w) {
    Derived d;
    trays::mapSlideChoices(w, d);
    // the frame with its items and cards, and the plan, depend on no control:
    // built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {
        {"卡盘大图", join(items(), "\n")},
        {"卡盘卡片", join(cards(), "\n")},
    });
    // The three colour boxes are read directly, because the plan lists them as edit boxes.
    static const FillPlan plan = concat({
        {derived("切换效果"), derived("动画效果"), derived("链接打开"), derived("自动轮播"), editBox("刷新间隔"),
         editBox("动画时长"), editBox("标题文字"), editBox("边框"), editBox("背景")},
        large().plan(), small().plan(), hiddenRows().plan(), titles().plan(), links().plan(), prices().plan(),
    });
    // Filling a copy keeps the static start free of marks being replaced, for the next call.
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("八图轮播卡盘", "八图轮播卡盘（Quorvel）");
    // The labels run 01 to 08.
    auto number = [](int n) { return "0" + std::to_string(n); };
    f.group("大图");
    large().declare(f, samplePictures("trays-eight", 8, 288, 421), number);
    f.group("小图");
    small().declare(f, samplePictures("trays-eight-card", 8, 164, 240), number);
    f.group("隐藏图");
    hiddenRows().declare(f, samplePictures("trays-eight-hidden", 8, 164, 240), number);
    f.group("链接");
    links().declare(f, {}, number);
    f.group("标题(注意字数)");
    titles().declare(f, repeated("Quorvel·CSS特效代码生成软件", 8), number);
    f.group("价格");
    prices().declare(f, repeated("30", 8), number);
    f.group("颜色设置");
    hexColourField(f, "标题文字编辑框", "颜色选择器1", "标题文字", "ffffff");
    hexColourField(f, "边框编辑框", "颜色选择器2", "边框", "000000");
    hexColourField(f, "背景编辑框", "颜色选择器3", "背景", "000000");
    // The sizes are fixed in the code; the boxes are shown and kept only.
    f.group("全局设置");
    // The width box is 编辑框4 and the height box 编辑框3. None of the four is read by build.
    f.number("编辑框1", "大图尺寸", "288");
    auto& largeHeight = f.number("编辑框2", "X", "421");
    largeHeight.unit = "px";
    largeHeight.sameRow = true;
    f.number("编辑框4", "小图和隐藏图尺寸", "164");
    auto& smallHeight = f.number("编辑框3", "X", "240");
    smallHeight.unit = "px";
    smallHeight.sameRow = true;
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.group("轮播设置");
    f.number("刷新间隔编辑框", "刷新间隔", "0.5");
    f.number("动画时长编辑框", "动画时长", "4");
    // This form declares its own 自动轮播 combo, with 链接打开 just above it, instead of using
    // trays::linkAndAutoplayCombos.
    f.combo("自动轮播组合框", "自动轮播", "是", {"是", "否"});
    trays::effectCombos(f);
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireHexPickers(w, {{"颜色选择器1", "标题文字编辑框"}, {"颜色选择器2", "边框编辑框"}, {"颜色选择器3", "背景编辑框"}});
    // Titles and prices are in the clear list; the colour and size boxes are not.
    wireOutput(w, build, concat({large().boxes(), small().boxes(), links().boxes(), hiddenRows().boxes(), titles().boxes(),
                                 prices().boxes()}));
}

}  // namespace

WindowDef eightTrayWindow() { return {form(), "trays", wire}; }

}  // namespace qv

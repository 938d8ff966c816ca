// "全屏跑马灯" and "十图全屏跑马灯": a strip of product pictures wider than
// the content column that steps sideways one picture at a time.
// "全屏跑马灯" is exactly seven pictures wide over a colour or a picture;
// "十图全屏跑马灯" spans a chosen screen width and keeps only its addresses,
// under a settings section of its own.
#include <algorithm>

#include "core/choices.hpp"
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

// The items of a marquee: `count` items, the last one `lastItem` holding
// its own picture and then `copies` pictures again from the first on, round
// and round (`copy` each, in its "续接图片"): while the strip stands on its
// last picture, and while it slides on to the first again, these fill the
// strip to its right end. 10 is written "十" with Chinese numbering.
std::string marqueeItems(std::string_view item, std::string_view lastItem, std::string_view copy, int count,
                         int copies, Numbering numbering = Numbering::Digits) {
    return repeatPieces(count, [&, copies](int n) {
        if (n < count) return itemPiece(item, n, {}, numbering);
        std::string last = itemPiece(lastItem, n, {}, numbering);
        std::string again;
        for (int i = 0; i < copies; ++i) again += itemPiece(copy, i % count + 1, {}, numbering) + "\n";
        return last.replace(last.find("续接图片"), std::string_view("续接图片").size(), again);
    });
}

// ---- 全屏跑马灯 -----------------------------------------------------------

const NumberedRows kSevenPictures{"图片", 7};
const NumberedRows kSevenLinks{"链接", 7};

constexpr const char* kSevenTemplate = R"(<div class="vostrazhuli" style="height:模块高度px;z-index:20;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div class="footer-more-trigger" style="width:总宽度px;height:图片高px;border:none;padding:0;top:auto;left:auto;">
<div class="footer-more-trigger" style="width:总宽度px;height:图片高px;border:none;padding:0;left:-偏移值px;top:0px; background:背景设置; overflow:hidden;">
<div style="height:图片高px;">
<div class="J_TWidget footer-more-trigger" data-widget-type="Carousel" data-widget-config="{'effect':'scrollx','easing':'切换效果','interval':停留时间,'duration': 切换速度,'autoplay':true,'contentCls':'content20131030','navCls':'nav20131030','prevBtnCls':'prev20131030','nextBtnCls':'next20131030','steps':1,'circular':true}" style="width:总宽度px;height:图片高px;border:none;padding:0;top:auto;left:auto;">
<div style="height:图片高px;overflow:hidden;">
<ul class="content20131030" style="margin:0;padding:0;list-style:none;">
图片列表
</ul>
</div>
</div>
</div>
</div>
</div>
</div>
)";

constexpr const char* kSevenItem =
    R"(<li style="width:图片宽px;height:图片高px;"><span><a href="链接序号" target="_blank"><img src="图片序号" style="width:图片宽px;height:图片高px;" /></a></span></li>)";
// The last item carries a copy of the whole row after its own picture, so
// the strip stays full while the carousel stands on its last pictures
// (the widget moves only its first page round to the end, and only while
// wrapping to it).
constexpr const char* kSevenLastItem =
    R"(<li style="width:图片宽px;height:图片高px;"><div style="width:续接宽px;height:图片高px;">
<span style="float:left;"><a href="链接序号" target="_blank"><img src="图片序号" style="width:图片宽px;height:图片高px;" /></a></span>
续接图片</div></li>)";
// A page 1920 px wide needs eight more 260 px pictures beyond the last.
constexpr int kSevenCopies = 8;
constexpr const char* kSevenCopy =
    R"(<span style="float:left;"><a href="链接序号" target="_blank"><img src="图片序号" style="width:图片宽px;height:图片高px;" /></a></span>)";

std::optional<Template> buildSeven(Window& w) {
    // The background: a picture, or the picker's colour; another text keeps
    // the previous background of the run (the colour before the first).
    std::string& background = kept(w, "background");
    const std::string& kind = w.text("背景组合框");
    if (kind == "背景图片") background = "url(" + w.text("背景图片编辑框") + ")";
    else if (kind == "背景色" || background.empty()) background = "rgb(" + rgbColour(w, "颜色选择器1", "236,236,236") + ")";

    // The strip spans the page (1920 px) or, with wider pictures, all seven.
    double pictureWidth = textToNumber(w.text("图片宽编辑框"));
    double total = std::max(pictureWidth * 7, 1920.0);
    Derived d;
    d.set("背景设置", background);
    d.number("总宽度", total);
    d.number("续接宽", pictureWidth * (1 + kSevenCopies));
    d.number("模块高度", textToNumber(w.text("图片高编辑框")) - textToNumber(gapValue(w)));
    d.number("偏移值", (total - 950) / 2);
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kSevenTemplate), {{"图片列表", marqueeItems(kSevenItem, kSevenLastItem, kSevenCopy, 7, kSevenCopies)}});
    static const FillPlan plan = concat({
        {box("图片宽", "图片宽编辑框"), box("图片高", "图片高编辑框"), box("停留时间", "停留时间编辑框"),
         box("切换速度", "切换速度编辑框"), derived("背景设置")},
        kSevenPictures.plan(),
        kSevenLinks.plan(),
        {choice("切换效果", "切换效果组合框", easingTable()), derived("总宽度"), derived("续接宽"), derived("模块高度"),
         derived("偏移值")},
    });
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form sevenForm() {
    Form f("全屏跑马灯", "全屏跑马灯（Quorvel）");
    auto twoDigits = [](int n) { return "0" + std::to_string(n); };
    f.group("图片");
    kSevenPictures.declare(f, samplePictures("marquee-seven", 7, 260, 400), twoDigits);
    f.group("链接");
    kSevenLinks.declare(f, {}, twoDigits);
    f.group("背景设置");
    f.combo("背景组合框", "", "背景色", {"背景色", "背景图片"});
    f.colourPicker("颜色选择器1", "背景颜色", Colour{0xEC, 0xEC, 0xEC});
    f.edit("背景图片编辑框", "").hidden = true;
    f.group("全屏设置");
    f.combo("切换效果组合框", "切换效果", "先快后慢(强)", easingTable().shownTexts());
    f.number("切换速度编辑框", "切换速度", "2");
    f.number("停留时间编辑框", "停留时间", "3");
    f.number("图片宽编辑框", "图片尺寸", "260");
    f.number("图片高编辑框", "X", "400").sameRow = true;
    f.label("提示标签", "提示，图片总宽度不能少于950px哦！");
    f.group("输出");
    gapField(f, "10px", kGapItemsTenFirst);
    f.outputButtons();
    return f;
}

void wireSeven(Window& w) {
    loadSettingsOnCreate(w);
    wireGapField(w);
    wireRgbPicker(w, "颜色选择器1");
    w.onChoose("背景组合框", [](Window& win) {
        bool picture = win.text("背景组合框") == "背景图片";
        win.setVisible("背景图片编辑框", picture);
        win.setVisible("颜色选择器1", !picture);
    });
    wireOutput(w, buildSeven, concat({kSevenPictures.boxes(), kSevenLinks.boxes()}));
}

// ---- 十图全屏跑马灯 -------------------------------------------------------

const NumberedRows kTenPictures{"图片", 10};
const NumberedRows kTenLinks{"链接", 10};
// Item 10 is written "图片十" / "链接十" in the code, so "图片1" never meets it.
const NumberedRows kFirstNinePictures{"图片", 9};
const NumberedRows kFirstNineLinks{"链接", 9};

constexpr const char* kTenTemplate = R"(<div class="vostrazhuli" style="height:模块高度px;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div class="footer-more-trigger" style="width:屏幕宽度px;height:图片高px;top:0px;left:-偏移值px;z-index:20;border:none;padding:0;">
<div class="J_TWidget" data-widget-type="Carousel" data-widget-config="{'effect':'scrollx',步进'contentCls':'content_fenrikfilm','navCls':'nav_fenrikfilm','autoplay':自动播放,'circular':true,'interval':停留时间,'duration':切换速度,'pauseOnHover':触控停止}" style="width:屏幕宽度px;height:图片高px;position:relative;overflow:hidden;">
<ul class="content_fenrikfilm" style="width:999999px;left:-1236.5px;position:absolute;margin:0;padding:0;list-style:none;">
图片列表
</ul>
<ul class="nav_fenrikfilm" style="display:none;">
导行列表
</ul>
</div>
</div>
</div>
)";

constexpr const char* kTenItem =
    R"(<li class="-_-switchable-panel-internal830 ks-switchable-panel-internal1137" style="width:间距px;display:block;float:left;height:图片高px;"><span><a href="链接序号" target="_blank"><img src="图片序号" style="width:图片宽px;height:图片高px;"></a></span></li>)";
// As on the seven-picture strip, the last item carries a copy of the row.
constexpr const char* kTenLastItem =
    R"(<li class="-_-switchable-panel-internal830 ks-switchable-panel-internal1137" style="width:间距px;display:block;float:left;height:图片高px;"><div style="width:续接宽px;height:图片高px;">
<span style="float:left;width:间距px;"><a href="链接序号" target="_blank"><img src="图片序号" style="width:图片宽px;height:图片高px;"></a></span>
续接图片</div></li>)";
// A strip of 2560 px needs ten more of 260 px beyond the last.
constexpr int kTenCopies = 10;
constexpr const char* kTenCopy =
    R"(<span style="float:left;width:间距px;"><a href="链接序号" target="_blank"><img src="图片序号" style="width:图片宽px;height:图片高px;"></a></span>)";
constexpr const char* kTenTrigger = R"(<li class="ks-switchable-trigger-internal1136"当前>序号</li>)";

const char* const kScreenRadios[] = {"单选框1", "单选框2", "单选框3", "单选框4"};
const char* const kScreenWidths[] = {"2560", "1920", "1680", "1440"};

const ChoiceTable& stepTable() {
    static const ChoiceTable table{{{"否", ""}, {"是", "'easing':'easeBothStrong',"}}};
    return table;
}

std::optional<Template> buildTen(Window& w) {
    std::string& screen = kept(w, "screen width");
    for (int i = 0; i < 4; ++i) {
        if (w.checked(kScreenRadios[i])) {
            screen = kScreenWidths[i];
            break;
        }
    }
    Derived d;
    d.set("屏幕宽度", screen);
    d.number("模块高度", textToNumber(w.text("图片高编辑框")) - textToNumber(gapValue(w)));
    d.number("偏移值", (textToNumber(screen) - 950) / 2);
    d.number("间距", textToNumber(w.text("图片宽编辑框")) + 10);
    d.number("续接宽", (textToNumber(w.text("图片宽编辑框")) + 10) * (1 + kTenCopies));
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTenTemplate), {
        {"图片列表", marqueeItems(kTenItem, kTenLastItem, kTenCopy, 10, kTenCopies, Numbering::Chinese)},
        {"导行列表", repeatPiece(kTenTrigger, 10, [](int n) {
                        return ItemWords{{"当前", n == 4 ? " ks-active" : ""}};
                    })},
    });
    static const FillPlan plan = concat({
        {derived("屏幕宽度"), box("图片宽", "图片宽编辑框"), box("图片高", "图片高编辑框")},
        kFirstNinePictures.plan(),
        {box("图片十", kTenPictures.box(10))},
        kFirstNineLinks.plan(),
        {box("链接十", kTenLinks.box(10)), derived("模块高度"), derived("偏移值"), derived("续接宽"), derived("间距"),
         choice("触控停止", "触控停止组合框", autoplayTable(), Unmatched::Previous),
         choice("自动播放", "自动播放组合框", autoplayTable(), Unmatched::Previous),
         choice("步进", "步进组合框", stepTable(), Unmatched::Previous), box("停留时间", "停留时间编辑框"),
         box("切换速度", "切换速度编辑框")},
    });
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form tenForm() {
    Form f("十图全屏跑马灯", "十图全屏跑马灯（Quorvel）");
    auto twoDigits = [](int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); };
    f.group("图片");
    kTenPictures.declare(f, samplePictures("marquee-ten", 10, 250, 400), twoDigits);
    f.group("链接");
    kTenLinks.declare(f, {}, twoDigits);
    f.group("全屏设置（本代码只支持旺铺专业版第一模版）");
    f.label("屏幕宽度标签", "选择屏幕宽度—〉");
    const char* captions[] = {"2560px", "1920px", "1680px", "1440px"};
    for (int i = 0; i < 4; ++i) f.radio(kScreenRadios[i], captions[i], i == 0).sameRow = true;
    f.number("图片宽编辑框", "图片尺寸", "250");
    f.number("图片高编辑框", "X", "400").sameRow = true;
    f.number("停留时间编辑框", "停留时间", "4");
    f.number("切换速度编辑框", "切换速度", "3");
    f.combo("自动播放组合框", "自动播放", "是", {"是", "否"});
    f.combo("触控停止组合框", "触控停止", "是", {"是", "否"});
    f.combo("步进组合框", "步进", "否", {"是", "否"});
    // 10 px, the shop's own gap between modules: the strip ends where the next module starts
    gapField(f, "10px", kGapItemsTenFirst);
    f.outputButtons();
    return f;
}

void wireTen(Window& w) {
    wireGapField(w);
    Output output;
    output.build = buildTen;
    output.clearList = concat({kTenPictures.boxes(), kTenLinks.boxes()});
    keepOwnSettings(w, output, "十图全屏跑马灯", keysNamedAfterBoxes(output.clearList));
    wireOutput(w, std::move(output));
}

}  // namespace

WindowDef marqueeWindow() { return {sevenForm(), "fullscreen", wireSeven}; }
WindowDef tenPictureMarqueeWindow() { return {tenForm(), "fullscreen", wireTen}; }

}  // namespace qv

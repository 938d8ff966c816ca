// "全屏倒数计时A" and "全屏倒数计时B": a full-width banner with a live
// countdown to an end time, run by the page script's Countdown widget.
// A writes four bare number fields at a chosen place over the banner; B a
// whole panel of titles, number tiles with their units and a link button.
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/samples.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/fullscreen/fullscreen.hpp"

namespace qv {
namespace {

// The six end-time boxes both windows share, on one row under one label.
const char* const kEndTimeWords[] = {"年份", "月份", "日期", "小时", "分钟", "秒数"};

// Both countdowns open with their background picture and its size, then
// the end time.
void backgroundAndEndTimeBoxes(Form& f, const std::string& sample, const char* height) {
    // Box names here are shared with the plans of both windows, so renaming one breaks the
    // matching box() step in buildA or buildB.
    f.group("背景图片");
    f.edit("背景图片编辑框", "地址", sample);
    f.number("背景图宽编辑框", "图片尺寸", "1920");
    // The default height comes from the caller: 698 for A and 590 for B, matching their sample
    // pictures.
    auto& heightBox = f.number("背景图高编辑框", "X", height);
    heightBox.unit = "px";
    heightBox.sameRow = true;
    f.group("结束时间设置");
    f.label("结束时间标签", "年份     月分     日期       小时     分钟     秒数");
    // By default the countdown runs to the start of next month, worked out
    // when the form is built, so a first preview counts down.
    const CalendarDay end = firstDayOfNextMonth(localToday());
    // Pads single digits: 7 becomes "07", and 12 stays "12".
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    const std::string defaults[] = {std::to_string(end.year), twoDigits(end.month), twoDigits(end.day), "00", "00", "00"};
    // Creates 年份编辑框 through 秒数编辑框. Only the first starts a row; the other five sit beside it under
    // the single label.
    for (int i = 0; i < 6; ++i) f.number(std::string(kEndTimeWords[i]) + "编辑框", "", defaults[i]).sameRow = i > 0;
}

// Maps each end-time word to its box, filling 'endTime':'年份-月份-日期 小时:分钟:秒数' in the widget config
// of A and of B.
FillPlan endTimePlan() {
    FillPlan plan;
    for (const char* word : kEndTimeWords) plan.push_back(box(word, std::string(word) + "编辑框"));
    return plan;
}

// ---- A ------------------------------------------------------------------

constexpr const char* kTemplateA = R"(<div class="vostrazhuli" style="height:模块高度px;z-index:20;" data-title="本代码由Quorvel·特效代码生成器自动生成">
  <div class="footer-more-trigger" style="left:50%;padding:0;top:auto;border:none;">
    <div class="footer-more-trigger" style="left:-960px;padding:0;top:-10px;;border:none;">
      <div class="J_TWidget countdown9_26" data-widget-type="Countdown" data-widget-config="{'endTime':'年份-月份-日期 小时:分钟:秒数','interval':1000, 'timeRunCls':'.ks-countdown-run', 'timeUnitCls':{'d':'.ks-d','h':'.ks-h','m':'.ks-m','s':'.ks-s'},'minDigit':2,'timeEndCls':'.ks-countdown-end'}" style="background:url(背景图片) no-repeat;width:背景图宽px;height:背景图高px;margin-top:0px;margin-left:偏移值px;float:left;">
        <div class="time-count ks-countdown-run" style="padding-top:顶边距px;padding-left:左边距px;">
计时单位
        </div>
      </div>
    </div>
  </div>
</div>
)";

// One number field; the widget writes the number into it.
constexpr const char* kUnitA =
    R"(          <div class="单位类" style="border:0px solid rgb(0,0,0);width:50px;text-align:center;color:rgb(字体颜色);font-family:字体;font-size:字号px;font-weight:bold;margin-right:字间距px;float:left;"> </div>)";
// These classes are the ones timeUnitCls names for d, h, m and s, so the widget finds one field
// per unit.
const PieceTable kUnitsA{{"单位类"}, {{"ks-d"}, {"ks-h"}, {"ks-m"}, {"ks-s"}}};

std::optional<Template> buildA(Window& w) {
    // Picker 1 gives "0,0,0" while it is still at the initial black set in formA.
    rgbColour(w, "颜色选择器1", "0,0,0");
    Derived d;
    // A 698 px background with a 10 px gap gives 688.
    d.number("模块高度", textToNumber(w.text("背景图高编辑框")) - textToNumber(gapValue(w)));
    // The banner is shifted left by 960, so this margin centres a narrower picture within 1920. A
    // width of 1920 gives 0, and 1000 gives 460.
    d.number("偏移值", (1920 - textToNumber(w.text("背景图宽编辑框"))) / 2);
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplateA), {{"计时单位", repeatPiece(kUnitA, kUnitsA)}});
    // End-time steps sit between the background and the text steps. None of these placeholders is
    // a prefix of another used here.
    static const FillPlan plan = concat({
        {derived("模块高度"), box("背景图片", "背景图片编辑框"), box("背景图宽", "背景图宽编辑框"),
         box("背景图高", "背景图高编辑框"), derived("偏移值")},
        endTimePlan(),
        {box("左边距", "左边距编辑框"), box("顶边距", "顶边距编辑框"), colour("字体颜色", "颜色选择器1"),
         box("字体", "字体组合框"), box("字号", "字号编辑框"), box("字间距", "字间距编辑框")},
    });
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form formA() {
    Form f("全屏倒数计时A", "全屏倒数计时A（Quorvel）");
    // The sample is 1920×698, matching the default width and the height passed in.
    backgroundAndEndTimeBoxes(f, samplePicture("countdown-a", 1920, 698), "698");
    f.group("计时文字设计");
    f.combo("字体组合框", "字体", "微软雅黑",
            {"微软雅黑", "黑体", "隶书", "楷体", "Georgia", "Times new roman", "Impact", "Courier new", "Arial", "Verdana",
             "Tahoma"});
    f.number("字号编辑框", "字号", "26");
    f.colourPicker("颜色选择器1", "文字颜色", Colour{0, 0, 0});
    f.number("字间距编辑框", "字间距", "11");
    // Defaults that place the numbers over the sample banner.
    f.number("顶边距编辑框", "顶边距", "576");
    f.number("左边距编辑框", "左边距", "1067");
    f.group("输入");
    // Gap choices start with 10px. buildA reads the result through gapValue.
    gapField(f, "10px", kGapItemsTenFirst);
    f.outputButtons();
    return f;
}

void wireA(Window& w) {
    loadSettingsOnCreate(w);
    wireGapField(w);
    wireRgbPicker(w, "颜色选择器1");
    // Hands buildA and the background box to wireOutput.
    wireOutput(w, buildA, {"背景图片编辑框"});
}

// ---- B ------------------------------------------------------------------

constexpr const char* kTemplateB = R"html(<div class="fenrik" style="height:模块高度px;z-index:20;" data-title="本代码由Zandrel·特效代码生成器自动生成">
  <div class="footer-more-trigger" style="left:50%;top:auto;border:none;padding:0;top:-10px;">
    <div class="footer-more-trigger" style="left:-960px;top:auto;border:none;padding:0;">
      <div style="width:1920px;height:背景图高px;background: url(固定背景) no-repeat fixed center top;overflow:hidden;" data-title="本代码由Zandrel·特效代码生成器自动生成">
        <div class="vostrakeji" style="background:url(背景图) no-repeat center 0;overflow:hidden;zoom:1;text-align:center;height:背景图高px;font-family:字体;">
          <div class="J_TWidget" data-widget-type="Countdown" data-widget-config="{'endTime':'年份-月份-日期 小时:分钟:秒数','interval':1000,'timeRunCls':'.ad-run','timeUnitCls':{'d':'.day','h':'.hours','m':'.minutes','s':'.seconds'},'minDigit':2,'timeEndCls':'.ad-end'}" style="overflow:hidden;text-align:center;background:rgb(到计时背景);opacity:透明度;padding:20px 0;height:到计时背景高px;width:到计时背景宽px;margin:顶边距px auto auto 左边距px;">
            <span class="ad-run" style="display:block;padding:0 0 15px 0;font-size:14px;color:rgb(标题颜色);">倒数时标题</span>
            <span class="ad-end" style="display:block;padding:0 0 15px 0;font-size:14px;"></span>
            <p><span class="ad-end" style="display:block;padding:0 0 15px 0;font-size:14px;color:rgb(标题颜色);">结束后标题</span></p>
            <p>&nbsp;</p>
            <div class="ad-run" style="line-height:40px;color:rgb(计时文字颜色);">
计时块
            </div>
            <div class="ad-end" style="line-height:40px;display:none;">
计时块
            </div>
            <div style="overflow:hidden;margin-top:10px;">
              <span style="display:inline-block;overflow:hidden;width:120px;line-height:30px;padding:0 8px;background:rgb(按钮背景);margin:0 20px;"><a href="活动链接" target="_blank" style="color:rgb(按钮文字)"> 查看详情 </a></span>
            </div>
悬停层
          </div>
        </div>
      </div>
    </div>
  </div>
</div>
)html";

// One number tile with its unit word; the seconds tile stays white.
constexpr const char* kTileB =
    R"(              <span class="单位类" style="display:inline-block;overflow:hidden;font-family:impact;width:60px;height:40px;line-height:40px;vertical-align:top;font-size:字号px;background:块背景;margin:0 字间距px;">0</span> 单位字 )";
// Classes match the timeUnitCls names day, hours, minutes and seconds. The seconds tile has a
// fixed #fff background and is not taken from 到计时小背景. The template holds 计时块 twice, in the ad-run
// block and in the ad-end block.
const PieceTable kTilesB{{"单位类", "块背景", "单位字"},
                         {{"day", "rgb(到计时小背景)", "天"},
                          {"hours", "rgb(到计时小背景)", "时"},
                          {"minutes", "rgb(到计时小背景)", "分"},
                          {"seconds", "#fff", "秒"}}};

// The layer binds to the vostrakeji panel. Its 370×110 link matches the default panel size of 370
// by 110.
std::string hoverLayerB() {
    HoverLayer layer("vostrakeji");
    layer.content = R"(<div class="ad-run"><a href="" style="display:block;width:370px;height:110px;"></a></div>)";
    return hoverLayer(layer);
}

// Pickers of B, their initial colours and the r,g,b each gives while still
// at its initial colour.
struct PickerB {
    // Control name of the picker, read by rgbColour and wireRgbPicker.
    const char* name;
    // Label shown beside the picker in formB. It equals the placeholder its colour step fills.
    const char* label;
    Colour initial;
    // The text given while the picker is still at initial. It can differ from initial, as in the
    // 按钮背景 row.
    const char* defaultRgb;
};
// formB places these by index, 0 through 5, so reordering rows moves pickers within the form.
// buildB and wireB walk every row.
const PickerB kPickersB[] = {
    {"颜色选择器1", "计时文字颜色", {255, 0, 0}, "255,0,0"},
    {"颜色选择器6", "到计时小背景", {255, 255, 255}, "255,255,255"},
    {"颜色选择器2", "到计时背景", {255, 255, 255}, "255,255,255"},
    {"颜色选择器3", "按钮文字", {255, 255, 255}, "255,255,255"},
    {"颜色选择器4", "按钮背景", {0, 128, 0}, "20,215,5"},
    {"颜色选择器5", "标题颜色", {0, 0, 0}, "0,0,0"},
};

std::optional<Template> buildB(Window& w) {
    // Each picker is read with its own fallback before the plan's colour steps run.
    for (const PickerB& p : kPickersB) rgbColour(w, p.name, p.defaultRgb);
    Derived d;
    // The gap is read once and reused, both for its own plan step and for the height below.
    d.set("缝隙高度", gapValue(w));
    // A 590 px background with a 10 px gap gives 580.
    d.number("模块高度", textToNumber(w.text("背景图高编辑框")) - textToNumber(d.get("缝隙高度")));
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplateB), {
        {"计时块", repeatPiece(kTileB, kTilesB)},
        {"悬停层", hoverLayerB()},
    });
    // 背景图宽 and 背景图高 are filled before 背景图, and 到计时背景宽 and 到计时背景高 before the 到计时背景 colour. Each
    // longer name starts with the shorter one, so the shorter fill would otherwise corrupt them.
    static const FillPlan plan = concat({
        {box("背景图宽", "背景图宽编辑框"), box("背景图高", "背景图高编辑框"), box("背景图", "背景图片编辑框")},
        endTimePlan(),
        {box("左边距", "左边距编辑框"), box("顶边距", "顶边距编辑框"), box("字间距", "字间距编辑框"),
         box("字号", "字号编辑框"), box("字体", "字体编辑框"), box("到计时背景宽", "到计时背景宽编辑框"),
         box("到计时背景高", "到计时背景高编辑框"), box("透明度", "透明度编辑框"),
         box("活动链接", "活动链接编辑框"), box("倒数时标题", "倒数时标题编辑框"),
         box("结束后标题", "结束后标题编辑框"), box("固定背景", "固定背景编辑框"), derived("缝隙高度"),
         colour("标题颜色", "颜色选择器5"), colour("计时文字颜色", "颜色选择器1"),
         colour("到计时背景", "颜色选择器2"), colour("按钮文字", "颜色选择器3"),
         colour("按钮背景", "颜色选择器4"), colour("到计时小背景", "颜色选择器6"), derived("模块高度")},
    });
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form formB() {
    Form f("全屏倒数计时B", "全屏导数计时B（Quorvel）");
    // The sample is 1920×590, matching the default height passed in.
    backgroundAndEndTimeBoxes(f, samplePicture("countdown-b", 1920, 590), "590");
    f.group("计时文字设计");
    f.edit("字体编辑框", "字体", "微软雅黑");
    f.number("字号编辑框", "字号", "26");
    // Pickers 0 and 1 go under text design, 2 to 4 under other settings, and 5 under the titles.
    f.colourPicker(kPickersB[0].name, kPickersB[0].label, kPickersB[0].initial);
    f.colourPicker(kPickersB[1].name, kPickersB[1].label, kPickersB[1].initial);
    f.number("字间距编辑框", "字间距", "3");
    f.number("顶边距编辑框", "顶边距", "400");
    f.number("左边距编辑框", "左边距", "789");
    f.group("其它设置");
    f.colourPicker(kPickersB[2].name, kPickersB[2].label, kPickersB[2].initial);
    f.number("到计时背景宽编辑框", "到计时背景", "370");
    auto& panelHeight = f.number("到计时背景高编辑框", "X", "110");
    panelHeight.unit = "px";
    panelHeight.sameRow = true;
    f.number("透明度编辑框", "透明度", "0.8");
    f.colourPicker(kPickersB[3].name, kPickersB[3].label, kPickersB[3].initial);
    f.colourPicker(kPickersB[4].name, kPickersB[4].label, kPickersB[4].initial);
    f.edit("活动链接编辑框", "活动链接");
    f.group("标题显示");
    f.edit("倒数时标题编辑框", "倒数时标题", "亲，活动正在进行，限时优惠喔！离活动结束还有");
    f.edit("结束后标题编辑框", "结束后标题", "您下手晚了，活动已结束！");
    f.colourPicker(kPickersB[5].name, kPickersB[5].label, kPickersB[5].initial);
    f.group("固定背景");
    f.check("启用选择框", "启用");
    auto& fixed = f.edit("固定背景编辑框", "");
    // Hidden until 启用 is checked, on the checkbox's row.
    fixed.hidden = fixed.sameRow = true;
    f.group("输入");
    gapField(f, "10px", kGapItemsTenFirst);
    f.outputButtons();
    return f;
}

void wireB(Window& w) {
    loadSettingsOnCreate(w);
    wireGapField(w);
    // The fixed background is written whether or not the box is shown.
    showWhileChecked(w, "启用选择框", {"固定背景编辑框"});
    for (const PickerB& p : kPickersB) wireRgbPicker(w, p.name);
    // Hands buildB and the three address boxes to wireOutput.
    wireOutput(w, buildB, {"背景图片编辑框", "活动链接编辑框", "固定背景编辑框"});
}

}  // namespace

WindowDef countdownAWindow() { return {formA(), "fullscreen", wireA}; }
// Both countdowns share the "fullscreen" tag but have separate forms and wiring.
WindowDef countdownBWindow() { return {formB(), "fullscreen", wireB}; }

}  // namespace qv

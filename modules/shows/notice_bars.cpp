// "三栏活动导行" and "四栏活动导航": bars of short promotion notices, one cell
// per notice with a headline and a line of text.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/rows.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/shows/common.hpp"
#include "modules/shows/shows.hpp"

namespace qv {
namespace {

using shows::HexField;

// Each row set pairs a word with a count. The same static object declares the form's boxes, adds
// their entries to the fill plan and lists the boxes handed to wireOutput, so those three uses
// stay in step.
const NumberedRows& kHeadlines3() {
    static const NumberedRows value{"标题", 3};
    return value;
}
const NumberedRows& kTexts3() {
    static const NumberedRows value{"内容", 3};
    return value;
}
const NumberedRows& kHeadlines4() {
    static const NumberedRows value{"标题", 4};
    return value;
}
const NumberedRows& kTexts4() {
    static const NumberedRows value{"内容", 4};
    return value;
}

// ---- three cells, each with a number badge ----

constexpr const char* kThreeCells = R"(<div class="qvdx" style="clear:both;overflow:hidden;margin-top:上间距px;background:#背景颜色1;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<ul style="margin:0;padding:0;list-style:none;overflow:hidden;">
格子
</ul>
</div>
)";

// The badge colour's word is "号码颜色": "序号" stands for the item number in
// a piece.
constexpr const char* kThreeCell = R"(<li style="float:left;width:308px;height:90px;左距border:1px 边框样式 #边框颜色;background:#背景颜色2;list-style:none;overflow:hidden;">
<i style="float:left;width:68px;height:68px;background:#单元格背景;color:#号码颜色;font-family:impact;font-size:40px;font-style:normal;text-align:center;line-height:68px;margin:10px 10px 0 10px;">0序号</i>
<div style="float:left;margin-top:10px;width:208px;overflow:hidden;">
<b style="display:block;font-family:标题字体;font-size:标题字号px;height:30px;line-height:30px;overflow:hidden;color:#标题文字颜色;">标题序号</b>
<span style="display:block;line-height:18px;height:36px;overflow:hidden;color:#内容文字颜色;">内容序号</span>
</div>
</li>)";

// One row per cell, each giving the word 左距: the first cell gets no margin and the second and
// third get a 10px left margin. Three 308px cells with 1px borders on both sides come to 3 × 310 =
// 930px, and the two 10px gaps bring the row to 950px.
const PieceTable& kThreeCellTable() {
    static const PieceTable value{{"左距"}, {{""}, {"margin-left:10px;"}, {"margin-left:10px;"}}};
    return value;
}

// The form picks these pairs by index, so reordering the vector changes which edit box each label
// in threeForm gets. Entry 3 names the box whose value fills the template word 号码颜色.
const std::vector<HexField>& kThreeColours() {
    static const std::vector<HexField> value{
    {"标题文字颜色编辑框", "颜色选择器6"}, {"内容文字颜色编辑框", "颜色选择器7"}, {"单元格背景编辑框", "颜色选择器5"},
    {"序号文字颜色编辑框", "颜色选择器4"}, {"背景颜色2编辑框", "颜色选择器3"},   {"背景颜色1编辑框", "颜色选择器2"},
    {"边框颜色编辑框", "颜色选择器1"},
};
    return value;
}

// Builds the page on every call and never returns an empty optional. Derived is empty because no
// value here is computed from other controls.
std::optional<Template> buildThree(Window& w) {
    Template t(kThreeCells);
    // The three cells must be in the template before runPlan, because their inner words (标题序号,
    // 内容序号, 边框样式 and the others) only exist once the pieces are filled.
    t.fillPiece("格子", repeatPiece(kThreeCell, kThreeCellTable()));
    // box names its control explicitly because the template word 号码颜色 differs from the control's
    // name 序号文字颜色编辑框. Each editBox entry uses a word that has a matching "…编辑框" control declared
    // in threeForm.
    runPlan(t, w, Derived{},
            concat({
                {choice("边框样式", "边框样式组合框", borderStyleTable(), Unmatched::Previous), editBox("边框颜色"),
                 editBox("背景颜色1"), editBox("上间距"), editBox("背景颜色2"), box("号码颜色", "序号文字颜色编辑框"),
                 editBox("单元格背景"), editBox("标题字号"), editBox("标题文字颜色"), editBox("标题字体"),
                 editBox("内容文字颜色")},
                kHeadlines3().plan(),
                kTexts3().plan(),
            }));
    return t;
}

// The group and control order here sets the form's layout. The defaults are the texts shown before
// any saved settings are loaded.
Form threeForm() {
    Form f("三栏活动导行", "三栏活动导行（Quorvel）");
    f.group("导航标题");
    kHeadlines3().declare(f, {"Quorvel", "订单满就送", "好评送彩票"}, shows::twoDigits);
    f.group("内容（字数不宜过多）");
    kTexts3().declare(f,
                    {"庆双节，全场宝贝满99元包邮促销，偏远地区除外；", "全场满168元送精美礼物一份；赠品无需拍下；",
                     "确认收货后全5分20字以上好评送双色球一张！"},
                    shows::twoDigits);
    f.group("文字设置");
    shows::hexField(f, kThreeColours()[0], "标题文字颜色", "fc0154");
    shows::hexField(f, kThreeColours()[1], "内容文字颜色", "3e3e3e");
    f.edit("标题字体编辑框", "标题字体", "微软雅黑");
    // number returns the declared control, so the unit is set on it in place. The template already
    // appends "px" after 标题字号, so the box holds only the number.
    f.number("标题字号编辑框", "标题字号", "16").unit = "px";
    f.group("格子设置");
    shows::hexField(f, kThreeColours()[2], "单元格背景", "fc0154");
    shows::hexField(f, kThreeColours()[3], "序列号文字颜色", "FFFFFF");
    shows::hexField(f, kThreeColours()[4], "背景颜色", "FFFFFF");
    f.group("全局设置");
    shows::hexField(f, kThreeColours()[5], "背景颜色", "ffffff");
    f.number("上间距编辑框", "上间距", "0").unit = "px";
    shows::hexField(f, kThreeColours()[6], "边框颜色", "C0C0C0");
    f.combo("边框样式组合框", "边框样式", "实线", borderStyleTable().shownTexts());
    f.outputButtons();
    return f;
}

// Settings are loaded first, then the colour boxes and pickers are tied together, and only then is
// the output button wired to buildThree.
void wireThree(Window& w) {
    loadSettingsOnCreate(w);
    shows::wireHexFields(w, kThreeColours());
    // The button empties headlines and texts, as in the four-cell bar.
    wireOutput(w, buildThree, concat({kHeadlines3().boxes(), kTexts3().boxes()}));
}

// ---- four cells between divider lines ----

constexpr const char* kFourCells = R"(<div style="overflow:hidden;background:none;">
<ul style="overflow:hidden;zoom:1;color:#内容颜色;text-align:center;font-family:全局字体;padding:20px 0;margin-top:上间距px;background:#背景颜色;border:边框宽度px 边框样式 #边框颜色;width:总宽度px;list-style:none;" data-title="本代码由淘宝Quorvel·特效代码生成器自动生成">
格子
</ul>
</div>
)";

constexpr const char* kFourCellOpen = R"(<li style="padding:10px 0;overflow:hidden;float:left;width:块宽度px;分隔">
)";
constexpr const char* kFourCellText = R"(<span style="display:block;height:20px;line-height:20px;overflow:hidden;">内容序号</span>
)";
constexpr const char* kFourCellHeadline = R"(<h3 style="display:block;margin:0;color:#标题颜色;font-size:标题字号px;height:40px;line-height:40px;overflow:hidden;">标题序号</h3>
)";
constexpr const char* kFourCellClose = "</li>";

// The first cell gets no divider and cells 2 to 4 get a 1px left border. Its colour word 分割线 stays
// in the piece and is filled later by editBox("分割线"), so this table must be applied before
// runPlan.
const PieceTable& kFourCellTable() {
    static const PieceTable value{{"分隔"},
                                {{""},
                                 {"border-left:1px solid #分割线;"},
                                 {"border-left:1px solid #分割线;"},
                                 {"border-left:1px solid #分割线;"}}};
    return value;
}

// threeForm-style index order: entries 0 to 4 are read by fourForm in that order, and entry 3
// feeds the divider colour word 分割线.
const std::vector<HexField>& kFourColours() {
    static const std::vector<HexField> value{
    {"标题颜色编辑框", "颜色选择器5"}, {"内容颜色编辑框", "颜色选择器6"}, {"边框颜色编辑框", "颜色选择器2"},
    {"分割线编辑框", "颜色选择器3"},   {"背景颜色编辑框", "颜色选择器1"},
};
    return value;
}

// Worked example: "950px" with a 1px border gives inner = 950 − 2 = 948 and cell = (948 − 3) / 4 =
// 236.25. The 3 covers the three 1px dividers. "750px" with a 2px border gives 746 and 185.75.
std::optional<Template> buildFour(Window& w) {
    // The module's outer width; another text keeps the previous generation's
    // widths (the default width's before the first).
    const std::string& width = w.text("模块宽度组合框");
    // kept returns stored strings that outlive this call. Assigning through these references is
    // what carries the widths over to the next generation.
    std::string& inner = kept(w, "总宽度");
    std::string& cell = kept(w, "块宽度");
    // Only the two exact texts match; any other text leaves outer at 0.
    double outer = width == "950px" ? 950 : width == "750px" ? 750 : 0;
    // On the very first generation nothing has been kept yet, so an unmatched width text falls
    // back to 950.
    if (outer == 0 && inner.empty()) outer = 950;
    // When outer stays 0, inner and cell keep their previous values, so a changed border width is
    // not reflected until a listed width is chosen again.
    if (outer != 0) {
        double innerWidth = outer - 2 * textToNumber(w.text("边框宽度编辑框"));
        inner = numberToText(innerWidth);
        cell = numberToText((innerWidth - 3) / 4);
    }
    Derived d;
    d.set("总宽度", inner);
    d.set("块宽度", cell);

    // Only the exact text "内容在上" puts the text line above the headline; any other text puts the
    // headline first.
    bool textFirst = w.text("布局设置组合框") == "内容在上";
    // Unlike the pieces in the other shows, this cell piece depends on a control, so it is
    // assembled on every call rather than kept static.
    std::string cellPiece = std::string(kFourCellOpen) + (textFirst ? kFourCellText : kFourCellHeadline) +
                            (textFirst ? kFourCellHeadline : kFourCellText) + kFourCellClose;
    Template t(kFourCells);
    t.fillPiece("格子", repeatPiece(cellPiece, kFourCellTable()));
    runPlan(t, w, d,
            concat({
                {editBox("背景颜色"), editBox("上间距"), editBox("边框颜色"), editBox("边框宽度"),
                 choice("边框样式", "边框样式组合框", borderStyleTable(), Unmatched::Previous), editBox("分割线"),
                 editBox("标题字号"), editBox("标题颜色"), editBox("内容颜色"), editBox("全局字体"), derived("总宽度"),
                 derived("块宽度")},
                kHeadlines4().plan(),
                kTexts4().plan(),
            }));
    return t;
}

// The 布局设置 default "内容在上" makes the text line sit above the headline in each cell.
Form fourForm() {
    Form f("四栏活动导航", "四栏活动导航（Quorvel）");
    f.group("活动短语");
    kHeadlines4().declare(f, {"限时包邮", "订单满就送", "好评送彩票", "疯狂折扣"}, shows::twoDigits);
    f.group("内容（字数不宜过多）");
    kTexts4().declare(f,
                    {"庆双节，全场宝贝满99元包邮", "全场满168元送精美礼物一份", "5分20字以上好评送双色球一张",
                     "折扣活动正在进行，快来抢吧"},
                    shows::twoDigits);
    f.group("文字设置");
    f.combo("布局设置组合框", "布局设置", "内容在上", {"内容在上", "内容在下"});
    f.edit("全局字体编辑框", "全局字体", "微软雅黑");
    f.number("标题字号编辑框", "标题字号", "24").unit = "px";
    shows::hexField(f, kFourColours()[0], "标题颜色", "333333");
    shows::hexField(f, kFourColours()[1], "内容颜色", "666666");
    f.group("边框设置");
    f.combo("边框样式组合框", "边框样式", "实线", borderStyleTable().shownTexts());
    f.number("边框宽度编辑框", "边框宽度", "1").unit = "px";
    shows::hexField(f, kFourColours()[2], "边框颜色", "C0C0C0");
    shows::hexField(f, kFourColours()[3], "分割线", "ECECEC");
    f.group("输出");
    // These two option texts are exactly the ones buildFour compares against to compute the
    // widths.
    f.combo("模块宽度组合框", "模块宽度", "950px", {"950px", "750px"});
    shows::hexField(f, kFourColours()[4], "背景颜色", "ffffff");
    f.number("上间距编辑框", "上间距", "0").unit = "px";
    f.outputButtons();
    return f;
}

// Same order as wireThree: saved settings, then colour boxes, then the output button. The headline
// and text boxes are listed for the button.
void wireFour(Window& w) {
    loadSettingsOnCreate(w);
    shows::wireHexFields(w, kFourColours());
    wireOutput(w, buildFour, concat({kHeadlines4().boxes(), kTexts4().boxes()}));
}

}  // namespace

// threeForm is called anew on each call, so every WindowDef gets its own Form.
WindowDef threeCellNoticeWindow() { return {threeForm(), "shows", wireThree}; }
WindowDef fourCellNoticeWindow() { return {fourForm(), "shows", wireFour}; }

}  // namespace qv

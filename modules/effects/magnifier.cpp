// "宝贝放大镜": four product thumbnails in a row; the mouse on one shows an
// enlarged copy beside it with title, price and sales count.
#include "core/choices.hpp"
#include "core/fill.hpp"
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/effects/effects.hpp"

namespace qv {
namespace {

// Outer 950 px frame. 上边距 is filled from its edit box at each generation, and 放大镜列表 is replaced
// once by the four repeated blocks. The block widths add up to the frame: 232 + (7+232) + (7+232)
// + (7+233) = 950.
constexpr const char* kTemplate = R"(<div class="qvdx" style="width:950px;float:left;height:232px;overflow:hidden;margin-top:上边距px;" data-title="本代码由Quorvel·特效代码生成器自动生成">
放大镜列表
</div>
)";

// One thumbnail and its layer. The thumbnail's picture carries the class the
// layer is aligned to.
constexpr const char* kBlock = R"(<div style="float:left;width:块宽px;height:232px;块距">
<div style="width:框宽px;height:230px;border:#边框颜色 1px solid;">
<a href="链接序号" 链接打开><img class="fenrik-magnifiere1501231514320序号" src="图片序号" width="230" height="230" /></a>
</div>
放大层
</div>)";

// Content of the popup layer. 背景 colours both the panel and the dotted filler span, so the filler
// blends in and only pushes 已售出 to the right. 边框 here and 边框颜色 in kBlock are separate colour
// settings.
constexpr const char* kEnlarged = R"(<div class="ks-contentbox">
<div style="width:314px;background-color:#背景;color:#标题文字;font-size:10pt;border:#边框 1px solid;">
<a href="链接序号" 链接打开 data-spm-anchor-id="quorvel.0.0.序号"><img src="图片序号" width="310" height="310" style="margin:2px;" /></a>
<div style="width:310px;margin:0 2px;line-height:20px;overflow:hidden;">标题序号</div>
<div style="width:310px;height:25px;line-height:25px;margin:0 2px;">RMB<span style="font-family:georgia;font-size:13pt;color:#价格文字;">价格序号</span><span style="color:#背景;">..............................</span>已售出<span style="color:#价格文字;">销量序号</span>件</div>
</div>
</div>)";

// Block width, left margin, thumbnail frame width, layer offset and left.
const PieceTable kBlocks{{"块宽", "块距", "框宽", "偏移", "左距"},
                         {{"232", "", "230", "35,-88", "234.1"},
                          {"232", "margin-left:7px;", "230", "35,-88", "234.5"},
                          {"232", "margin-left:7px;", "230", "-48,-88", "234.5"},
                          {"233", "margin-left:7px;", "231", "-48,-88", "229.5"}}};

// Each helper pairs a placeholder prefix with a count of 4. The same prefix ties together the form
// boxes it declares, the plan steps it fills and the boxes handed to wireOutput, so the count must
// match the four rows of kBlocks.
NumberedRows pictures() { return {"图片", 4}; }
NumberedRows links() { return {"链接", 4}; }
NumberedRows titles() { return {"标题", 4}; }
NumberedRows prices() { return {"价格", 4}; }
NumberedRows sales() { return {"销量", 4}; }

// Puts the enlarged copy into a hover layer bound to the thumbnail's class, then drops it into
// kBlock at 放大层. 序号, 偏移 and 左距 stay unfilled here; 偏移 and 左距 are columns of kBlocks.
std::string blockPiece() {
    HoverLayer layer("fenrik-magnifiere1501231514320序号", "偏移");
    layer.points = "'lc','lc'";
    layer.cls = "J_TWidget ks-popup ks-overlay ks-ext-position ks-popup-hidden ks-overlay-hidden";
    layer.style = "z-index:9999;width:302px;display:block;height:302px;visibility:hidden;top:-53px;left:左距px;";
    layer.content = kEnlarged;
    std::string piece = kBlock;
    return fillText(piece, "放大层", hoverLayer(layer));
}

std::optional<Template> build(Window& w) {
    // Built only on the first call, because it depends on no control.
    static const std::string block = blockPiece();
    Derived d;
    // The link-open attribute comes from the combo box on every call, so it is kept in Derived
    // rather than in the static plan.
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {{"放大镜列表", repeatPiece(block, kBlocks)}});
    static const FillPlan plan = concat({
        pictures().plan(), links().plan(), titles().plan(), prices().plan(), sales().plan(),
        {editBox("上边距"), derived("链接打开"),
         // 边框颜色 before 边框, its prefix
         editBox("边框颜色"), editBox("标题文字"), editBox("价格文字"), editBox("边框"), editBox("背景")},
    });
    // Works on a copy, so the static start stays unfilled for the next generation.
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("宝贝放大镜", "宝贝放大镜（Quorvel）");
    // Labels rows with a leading zero: 1 gives "01". For two-digit numbers it would give "010".
    auto number = [](int n) { return "0" + std::to_string(n); };
    f.group("图片（310*310px）");
    pictures().declare(f, samplePictures("effects-magnifier", 4, 310, 310), number);
    f.group("链接");
    links().declare(f, repeated("#", 4), number);
    f.group("标题（注意字数）");
    titles().declare(f, repeated("Quorvel特效代码生成软件", 4), number);
    f.group("价格");
    prices().declare(f, repeated("30", 4), number);
    f.group("销量");
    sales().declare(f, repeated("100", 4), number);
    f.group("弹出层颜色设置");
    // Defaults are written without '#', because the templates put '#' before each colour
    // placeholder.
    hexColourField(f, "边框颜色编辑框", "颜色选择器1", "边框颜色", "ffffff");
    hexColourField(f, "标题文字编辑框", "颜色选择器2", "标题文字", "333333");
    hexColourField(f, "价格文字编辑框", "颜色选择器3", "价格文字", "FF0033");
    hexColourField(f, "边框编辑框", "颜色选择器4", "边框", "999999");
    hexColourField(f, "背景编辑框", "颜色选择器5", "背景", "ffffff");
    f.group("全局设置");
    f.number("上边距编辑框", "上边距", "0").unit = "px";
    // This combo's text goes through linkOpenAttribute in build into 链接打开.
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    // Links each colour picker to the edit box that holds its hex text.
    wireHexPickers(w, {{"颜色选择器1", "边框颜色编辑框"},
                            {"颜色选择器2", "标题文字编辑框"},
                            {"颜色选择器3", "价格文字编辑框"},
                            {"颜色选择器4", "边框编辑框"},
                            {"颜色选择器5", "背景编辑框"}});
    // Hands build to wireOutput together with all twenty numbered boxes.
    wireOutput(w, build, concat({pictures().boxes(), titles().boxes(), links().boxes(), prices().boxes(), sales().boxes()}));
}

}  // namespace

// Bundles the form, the "effects" tag and the wiring into the window definition.
WindowDef magnifierWindow() { return {form(), "effects", wire}; }

}  // namespace qv

// "双图垂直滚动": two columns side by side, each a vertical slide of two
// pictures.
#include "core/choices.hpp"
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/effects/effects.hpp"

namespace qv {
namespace {

// 图片高度 appears in the frame, in each column and in the 内容位置 cells. The plan has a single 图片高度 step
// for all of them, placed after the column pieces are in.
constexpr const char* kTemplate = R"(<div class="vostrazhuli" style="width:950px;height:图片高度px;position:relative;margin-top:上间距px;float:left;" data-title="本代码由Quorvel·特效代码生成器自动生成">
滚动列
</div>
)";

// One column; 某侧 is 左 or 右, naming the column's pictures, links and
// timings.
constexpr const char* kColumn = R"(<div class="skin-box-bd clear-fix" style="width:470px;height:图片高度px;float:left;列距">
<div class="slider-promo J_TWidget" data-widget-type="Slide" style="width:950px;height:auto;position:relative;" data-widget-config="{'effect': 'scrolly','triggerType':'mouse','interval':某侧动画时长,'duration':某侧刷新间隔,'autoplay':自动轮播,'navCls': 'lst-trigger','contentCls': '内容类','activeTriggerCls': 'current'}">
<div class="内容类" style="内容位置">
<div class="fenrik_slb" style="display:block;"><span> <a title="" href="某侧1链接" 链接打开> <img src="某侧1" style="width:470px;height:图片高度px;"></a> </span></div>
<div class="fenrik_slb" style="display:block;"><span> <a title="" href="某侧2链接" 链接打开> <img src="某侧2" style="width:470px;height:图片高度px;"></a> </span></div>
</div>
</div>
</div>)";

// The right column alone gets a 10 px left margin: 470 + 10 + 470 = 950. Each column gets its own
// content class, lst-main or lst-main1, which is also written into its contentCls. Substituting 某侧
// turns 某侧1链接 into 左1链接 or 右1链接.
const PieceTable kColumns{{"某侧", "列距", "内容类", "内容位置"},
                          {{"左", "", "lst-main", "margin-left:0px;top:-图片高度px;"},
                           {"右", "margin-left:10px;", "lst-main1", "top:-图片高度px;"}}};

// Listed in the same order as names in form: 左1, 左2, 右1, 右2. Each picture box is the name plus
// 编辑框.
std::vector<std::string> pictureBoxes() { return {"左1编辑框", "左2编辑框", "右1编辑框", "右2编辑框"}; }
std::vector<std::string> linkBoxes() { return {"左1链接编辑框", "左2链接编辑框", "右1链接编辑框", "右2链接编辑框"}; }

// Only the link-open attribute is derived. Every other value is read straight from a control by
// the static plan.
std::optional<Template> build(Window& w) {
    Derived d;
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {{"滚动列", repeatPiece(kColumn, kColumns)}});
    static const FillPlan plan{
        // links before pictures: 左1 is a prefix of 左1链接
        editBox("左1链接"), editBox("左2链接"), editBox("右1链接"), editBox("右2链接"),
        editBox("左1"), editBox("左2"), editBox("右1"), editBox("右2"),
        choice("自动轮播", "自动轮播组合框", autoplayTable()),
        derived("链接打开"),
        box("左刷新间隔", "刷新间隔编辑框"), box("左动画时长", "动画时长编辑框"),
        box("右刷新间隔", "刷新间隔编辑框1"), box("右动画时长", "动画时长编辑框1"),
        editBox("图片高度"), editBox("上间距"),
    };
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("双图垂直滚动", "双图垂直滚动（Quorvel）");
    f.page("生成代码");
    f.group("图片");
    // Four samples of 470×450, matching the column width and the default 图片高度.
    const auto pictures = samplePictures("effects-columns", 4, 470, 450);
    const char* names[] = {"左1", "左2", "右1", "右2"};
    // Indexes into pictureBoxes and names must stay aligned with the pictures sample order.
    for (int i = 0; i < 4; ++i) f.edit(pictureBoxes()[i], names[i], pictures[i]);
    f.group("链接");
    for (int i = 0; i < 4; ++i) f.edit(linkBoxes()[i], names[i]);
    f.group("左侧轮播");
    f.number("刷新间隔编辑框", "刷新间隔", "0.5");
    f.number("动画时长编辑框", "动画时长", "3");
    f.group("右侧轮播");
    f.number("刷新间隔编辑框1", "刷新间隔", "0.5");
    f.number("动画时长编辑框1", "动画时长", "3");
    f.group("全局设置");
    f.number("图片高度编辑框", "图片尺寸", "450");
    auto& width = f.number("编辑框1", "x", "950");
    width.unit = "px";
    width.sameRow = true;
    f.number("上间距编辑框", "上间距", "0").unit = "px";
    f.combo("自动轮播组合框", "自动轮播", "是", {"是", "否"});
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    // Hands build and the eight picture and link boxes to wireOutput.
    wireOutput(w, build, concat({pictureBoxes(), linkBoxes()}));
}

}  // namespace

// Window definition tagged "fullscreen"-free as "effects", built from this form and wiring.
WindowDef verticalScrollWindow() { return {form(), "effects", wire}; }

}  // namespace qv

// "滚动文字公告": a 950 px notice bar, a speaker icon and a title before one
// notice scrolling from right to left, in a frame of a chosen border style.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/furniture/furniture.hpp"

namespace qv {
namespace {

// Builds the HTML for a scrolling notice bar from the window's controls. form() declares the
// controls, and wire() connects the three colour pickers and the output buttons to build().
// build() copies kTemplate and runs a plan that pairs each placeholder word in it with a control
// or a derived value. The word 开封样式 stands before "px" in the left and right border widths, so the
// two radio buttons decide whether the frame has side edges.
constexpr const char* kTemplate = R"(<div class="adbar_pop" data-title="本代码由Quorvel-特效代码生成器自动生成" style="zoom:1;border:1px 边框样式 #边框颜色;border-left:开封样式px 边框样式 #边框颜色; border-right:开封样式px 边框样式 #边框颜色; padding:4px 0px;">
<div class="adbarbd" style="padding:4px 0px;height:17px;width:950px;overflow:hidden;">
<div class="mlable" style="color:#标题颜色;float:left;width:auto;text-indent:15px;"><img src="喇叭图标" style="width:auto;" />&nbsp;&nbsp;标题内容</div>
<div class="mrbox" style="float:left;margin-left:10px;color:#ff0000;height:18px;overflow:hidden;">
<marquee scrollamount="滚动速度" width="800"><span class="spanitem" style="cursor:pointer;padding-left:13px;"><img src="波形图标" style="width:auto;" /><a style="text-decoration:none;color:#公告颜色;" target="_blank" title="公告内容" href="公告链接">公告内容</a></span></marquee>
</div>
</div>
</div>
)";

constexpr const char* kDefaultNotice =
    "发货时间：每天下午3点半截单，3点半前付款的订单当天发出，3点半后的订单第二天发，晚上8点填写快递单号，也就是更新发货状态！";

std::optional<Template> build(Window& w) {
    Derived d;
    // A checked "封闭样式" gives "1", so the template reads "1px" and the frame is closed on all four
    // sides. Otherwise it reads "0px" and only the top and bottom borders remain.
    d.set("开封样式", w.checked("封闭样式单选框") ? "1" : "0");
    Template t(kTemplate);
    // hexBox entries take colour boxes, box entries take plain text, and choice maps the combo's
    // shown text through borderStyleTable(). derived("开封样式") takes the value set in d just above.
    runPlan(t, w, d,
            {hexBox("边框颜色", "边框颜色编辑框"), hexBox("标题颜色", "标题颜色编辑框"),
             hexBox("公告颜色", "公告颜色编辑框"), box("滚动速度", "滚动速度编辑框"),
             box("标题内容", "标题内容编辑框"), derived("开封样式"),
             choice("边框样式", "边框样式组合框", borderStyleTable()), box("公告内容", "公告内容编辑框"),
             box("公告链接", "公告链接编辑框"), box("喇叭图标", "喇叭图标编辑框"),
             box("波形图标", "波形图标编辑框")});
    return t;
}

Form form() {
    Form f("滚动文字公告", "滚动文字公告（Quorvel）");
    f.page("代码生成");
    f.group("公告设置");
    hexColourField(f, "边框颜色编辑框", "颜色选择器1", "边线颜色", "505050");
    hexColourField(f, "标题颜色编辑框", "颜色选择器2", "标题颜色", "363636");
    hexColourField(f, "公告颜色编辑框", "颜色选择器3", "公告颜色", "808080");
    f.number("滚动速度编辑框", "滚动速度", "2");
    f.edit("标题内容编辑框", "标题内容", "店铺最新公告：");
    f.radio("封闭样式单选框", "封闭样式");
    // "开放样式" starts checked, so with default settings build() derives "0" and the side borders are
    // hidden.
    f.radio("开放样式单选框", "开放样式", true).sameRow = true;
    f.combo("边框样式组合框", "", "虚线", {"实线", "虚线", "短线", "无边框"}).sameRow = true;
    f.edit("公告内容编辑框", "公告内容", kDefaultNotice);
    f.edit("公告链接编辑框", "公告链接", "#");
    f.edit("喇叭图标编辑框", "喇叭图标", samplePicture("notice-speaker", 16, 16, 0, "gif"));
    f.edit("波形图标编辑框", "波形图标", samplePicture("notice-wave", 16, 16, 0, "gif"));
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireHexPicker(w, "颜色选择器1", "边框颜色编辑框");
    wireHexPicker(w, "颜色选择器2", "标题颜色编辑框");
    wireHexPicker(w, "颜色选择器3", "公告颜色编辑框");
    // The listed boxes are the ones the clear action empties: the link and the two icons. The
    // colours, speed, title and notice text are kept.
    wireOutput(w, build, {"公告链接编辑框", "喇叭图标编辑框", "波形图标编辑框"});
}

}  // namespace

WindowDef noticeBarWindow() { return {form(), "furniture", wire}; }

}  // namespace qv

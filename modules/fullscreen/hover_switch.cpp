// "全屏触控换图": one full-width linked picture that changes to a second
// picture while the mouse rests on it, optionally over a fixed background.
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

// The template's link carries this class, and the hover layer binds to it. Both must stay equal
// for the second picture to appear on hover.
constexpr const char* kBlock = "vostrakeji1420872822001ckht";

// left:50% followed by left:-偏移值 centres the picture. build sets 偏移值 to half the picture width, so
// 1920 gives 960.
constexpr const char* kTemplate = R"(<div class="fenrik" style="height:模块高度px;z-index:20;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div class="footer-more-trigger" style="left:50%;top:auto;border:none;padding:0;top:-10px;">
<div class="footer-more-trigger" style="left:-偏移值px;top:auto;border:none;padding:0;">
<div style="width:图片宽px;height:图片高px;background: url(背景图) no-repeat fixed center top;overflow:hidden;">
<a class="vostrakeji1420872822001ckht" href="链接" style="width:图片宽px;height:图片高px;display:block;"><img  src="图片1" width="图片宽" height="图片高" border="0"  /></a>
悬停层
</div>
</div>
</div>
</div>
)";

// 链接, 弹出图, 图片宽 and 图片高 stay unfilled here. The layer enters the frame before the plan runs, so the
// plan fills them along with the rest.
std::string layer() {
    HoverLayer l(kBlock);
    l.content = R"(<a href="链接"  target="_blank"><img  src="弹出图" width="图片宽" height="图片高" border="0"  /></a>)";
    return hoverLayer(l);
}

std::optional<Template> build(Window& w) {
    Derived d;
    // A 570 px picture with a 10 px gap gives 560.
    d.number("模块高度", textToNumber(w.text("图片高编辑框")) - textToNumber(gapValue(w)));
    d.number("偏移值", textToNumber(w.text("图片宽编辑框")) / 2);
    // With 启动选择框 unchecked the fixed background url is empty.
    d.set("背景图", w.checked("启动选择框") ? w.text("背景图编辑框") : "");
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {{"悬停层", layer()}});
    // Static, so it is built on the first call only. The three derived steps read the values set
    // on d above.
    static const FillPlan plan{box("图片宽", "图片宽编辑框"), box("图片高", "图片高编辑框"), box("图片1", "图片编辑框"),
                               box("弹出图", "弹出图编辑框"), box("链接", "链接编辑框"), derived("背景图"),
                               derived("模块高度"), derived("偏移值")};
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("全屏触控换图", "全屏触控换图（Quorvel）");
    f.group("插入（图片宽度大于950px，高度自定义）");
    // Both samples are 1920×570, numbered 1 and 2, matching the default size.
    f.edit("图片编辑框", "图片", samplePicture("hover-switch", 1920, 570, 1));
    f.edit("弹出图编辑框", "弹出图", samplePicture("hover-switch", 1920, 570, 2));
    f.edit("链接编辑框", "链接");
    f.group("图片尺寸");
    f.number("图片宽编辑框", "图片宽：", "1920").unit = "px";
    auto& height = f.number("图片高编辑框", "图片高：", "570");
    height.unit = "px";
    height.sameRow = true;
    f.group("固定背景");
    f.check("启动选择框", "启用");
    auto& background = f.edit("背景图编辑框", "");
    background.hidden = background.sameRow = true;
    f.group("输出");
    gapField(f, "10px", kGapItemsTenFirst);
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireGapField(w);
    // The background box is shown only while the checkbox is ticked.
    showWhileChecked(w, "启动选择框", {"背景图编辑框"});
    // Hands build and the four address boxes to wireOutput.
    wireOutput(w, build, {"图片编辑框", "弹出图编辑框", "链接编辑框", "背景图编辑框"});
}

}  // namespace

// Window definition in the "fullscreen" group.
WindowDef hoverSwitchWindow() { return {form(), "fullscreen", wire}; }

}  // namespace qv

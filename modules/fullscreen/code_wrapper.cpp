// "全屏代码生成": the full-screen wrapper around code the user pastes.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/pipeline.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/fullscreen/fullscreen.hpp"

namespace qv {
namespace {

// left:50% followed by left:-偏移值 centres the module on the page. build sets 偏移值 to half the module
// width, so 1920 gives 960. The outer height 整体高 is the module height minus the bottom gap.
constexpr const char* kTemplate = R"(<div class="vostrazhuli" style="height:整体高px;">
<div class="footer-more-trigger" style="left:50%;top:auto;border:none;padding:0;top:-上间距px;">
<div class="footer-more-trigger" style="left:-偏移值px;top:auto;border:none;padding:0;">
<div style="width:模块宽px;height:模块高px;background: url(背景图) no-repeat 固定背景 center top;overflow:hidden;z-index:10;" data-title="本代码由Quorvel·特效代码生成器自动生成">
自定义代码
</div>
</div>
</div>
</div>
<!--本工具的代码区不能插入轮播代码、弹出层代码等，只能输入ps切片后的代码。否则必定出错。-->
)";

std::optional<Template> build(Window& w) {
    // Records the top and bottom gaps, from the combo or from the custom box, under the keys that
    // kept reads back below.
    keptGap(w, "上间距组合框", "上间距编辑框", "top gap");
    keptGap(w, "下间距组合框", "下间距编辑框", "bottom gap");
    std::string attachment = w.checked("固定背景选择框") ? "fixed" : "scroll";
    // With 启用 unchecked the background url is left empty, whatever the box holds.
    std::string background = w.checked("启用选择框") ? w.text("背景图编辑框") : "";
    const std::string& height = w.text("模块高编辑框");
    const std::string& width = w.text("模块宽编辑框");
    // Shrinks the outer block by the bottom gap: a height of 600 with a bottom gap of 10 gives
    // 590.
    std::string overall = numberToText(textToNumber(height) - textToNumber(kept(w, "bottom gap")));
    std::string offset = numberToText(textToNumber(width) / 2);
    Template t(kTemplate);
    // Each placeholder is filled once with the computed or typed value. The pasted code goes in
    // whole through 自定义代码.
    t.fillOnce("模块高", height)
        .fillOnce("模块宽", width)
        .fillOnce("模块高", height)
        .fillOnce("上间距", kept(w, "top gap"))
        .fillOnce("偏移值", offset)
        .fillOnce("背景图", background)
        .fillOnce("固定背景", attachment)
        .fillOnce("自定义代码", w.text("自定义代码编辑框"))
        .fillOnce("整体高", overall);
    return t;
}

Form form() {
    Form f("全屏代码生成", "全屏代码生成（Quorvel）");
    // "自定义" is the choice that reveals the hidden custom box and its px label (see wire).
    const std::vector<std::string> gaps{"10px", "20px", "自定义"};
    f.group("全屏设置");
    f.number("模块宽编辑框", "模块尺寸", "1920");
    f.number("模块高编辑框", "X", "600").sameRow = true;
    f.combo("上间距组合框", "上间距", "10px", gaps);
    for (const char* name : {"上间距编辑框", "上间距标签"}) {
        // Builds the number box for the edit name and a "px" label for the label name. Both start
        // hidden on the combo's row.
        auto& c = std::string(name) == "上间距标签" ? f.label(name, "px") : f.number(name, "");
        c.hidden = c.sameRow = true;
    }
    f.combo("下间距组合框", "下间距", "10px", gaps);
    for (const char* name : {"下间距编辑框", "下间距标签"}) {
        auto& c = std::string(name) == "下间距标签" ? f.label(name, "px") : f.number(name, "");
        c.hidden = c.sameRow = true;
    }
    f.group("背景图片");
    f.check("启用选择框", "启用");
    auto& background = f.edit("背景图编辑框", "");
    background.hidden = background.sameRow = true;
    f.check("固定背景选择框", "固定（页面下拉，背景图片固定不动）");
    f.group("输入自定义代码");
    f.multiEdit("自定义代码编辑框");
    f.group("使用说明");
    const char* help[] = {
        "1.能生成首页全屏装修代码，并消除上下模块间缝隙",
        "2.在作图软件中把1920像素宽的设计图切片，导出网页代码",
        "3.把切片后的代码粘贴到下方“输入自定义代码”框中",
        "4.填写模块尺寸，与设计图的宽和高一致",
        "5.按需要选择上、下间距，以消除模块之间的缝隙",
        "6.点击“生成并复制”按钮，将代码粘贴到店铺的通栏自定义模块中即可",
        "7.需要背景图时勾选“启用”并填写背景图片地址",
        "8.勾选“固定”后，页面下拉时背景图片固定不动",
        "9.点击“预览”可在本地店铺页面中查看效果",
        "10.代码区只能放切片后的代码，不能放轮播、弹出层等特效代码",
    };
    int number = 0;
    // Labels are named 说明1 to 说明10 in the order of help.
    for (const char* line : help) f.label("说明" + std::to_string(++number), line);
    f.button("帮助教程");
    f.group("输出");
    f.button(kPreviewButton);
    f.button(kGenerateButton).sameRow = true;
    f.button("清空代码").sameRow = true;
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    // The custom gap box and its label are shown only while "自定义" is chosen.
    showWhileChosen(w, "上间距组合框", {"上间距编辑框", "上间距标签"}, "自定义", true);
    showWhileChosen(w, "下间距组合框", {"下间距编辑框", "下间距标签"}, "自定义", true);
    showWhileChecked(w, "启用选择框", {"背景图编辑框"});
    // Clearing empties only the pasted-code box; settings stay as they are.
    w.onClick("清空代码", [](Window& win) { win.setText("自定义代码编辑框", ""); });
    wireOutput(w, build);
}

}  // namespace

// Window definition in the "fullscreen" group.
WindowDef codeWrapperWindow() { return {form(), "fullscreen", wire}; }

}  // namespace qv

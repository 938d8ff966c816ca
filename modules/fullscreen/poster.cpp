// "全屏海报": one full-width linked poster, optionally over a background.
#include "core/handlers.hpp"
#include "core/pipeline.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/fullscreen/fullscreen.hpp"

namespace qv {
namespace {

// The outer box starts at the page centre (left:50%) and the inner one moves back by half the
// picture width, so the picture is centred on the page. 上间距 is filled without a px suffix.
constexpr const char* kTemplate = R"(<div class="qvdx" style="height:下间距px" data-title="本代码由Quorvel代码生成器生成">
<div class="footer-more-trigger" style="left:50%;top:auto;border:none;padding:0;top:上间距;">
<div class="footer-more-trigger" style="left:-偏移数值px;top:auto;border:none;padding:0;">
<div style="width:图片宽度px;height:图片高度px;background: url(背景图片) no-repeat 是否固定 center top;overflow:hidden;z-index:15;">
<a href="链接" target="_blank">
<img src="图片" />
</a>
</div>
</div>
</div>
</div>
)";

std::optional<Template> build(Window& w) {
    std::string top = gapLength(w, "上间距组合框", "上间距自定义", "top gap");
    std::string bottom = gapLength(w, "下间距组合框", "下间距自定义", "bottom gap");
    // Module height is the picture height plus the bottom gap; with the −10px choice, 500 gives
    // 490.
    std::string height = numberToText(textToNumber(w.text("图片高度编辑框")) + textToNumber(bottom));
    // Half the picture width, the inner box's left shift: 1920 gives 960.
    std::string offset = numberToText(textToNumber(w.text("图片宽度编辑框")) / 2);
    Template t(kTemplate);
    // 图片 is filled after 图片高度, 图片宽度 and 背景图片, which all contain it; filled earlier, it would break
    // those words.
    t.fill("下间距", height)
        .fill("上间距", top)
        .fill("偏移数值", offset)
        .fill("图片高度", w.text("图片高度编辑框"))
        .fill("图片宽度", w.text("图片宽度编辑框"))
        .fill("背景图片", w.text("背景图片编辑框"))
        .fill("图片", w.text("图片编辑框"))
        .fill("链接", w.text("链接编辑框"))
        .fill("是否固定", kept(w, "attachment"));
    return t;
}

Form form() {
    Form f("全屏海报", "全屏海报－（Quorvel）");
    const std::vector<std::string> gaps{"-10px", "-20px", "自定义"};
    f.group("全局设置");
    f.number("图片宽度编辑框", "图片尺寸", "1920");
    auto& height = f.number("图片高度编辑框", "X", "500");
    height.unit = "px";
    height.sameRow = true;
    f.combo("上间距组合框", "上间距", "-10px", gaps);
    auto& top = f.edit("上间距自定义", "", "-");
    // The custom boxes stay hidden until showWhileChosen in wire shows them while 自定义 is chosen.
    top.hidden = top.sameRow = top.number = true;
    f.combo("下间距组合框", "下间距", "-10px", gaps);
    auto& bottom = f.edit("下间距自定义", "", "-");
    bottom.hidden = bottom.sameRow = bottom.number = true;
    f.group("输入");
    f.edit("图片编辑框", "图片", kSamplePoster);
    f.edit("链接编辑框", "链接");
    f.group("背景图片");
    f.check("启用", "启用");
    auto& background = f.edit("背景图片编辑框", "");
    background.hidden = background.sameRow = true;
    f.check("固定", "固定（页面下拉，固定背景不动）");
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    showWhileChosen(w, "上间距组合框", {"上间距自定义"}, "自定义");
    showWhileChosen(w, "下间距组合框", {"下间距自定义"}, "自定义");
    w.onClick("固定", [](Window& win) { kept(win, "attachment") = win.checked("固定") ? "fixed" : "scroll"; });
    w.onClick("启用", [](Window& win) {
        bool on = win.checked("启用");
        win.setVisible("背景图片编辑框", on);
        // Unchecking also empties the box, so the template's background url is filled with
        // nothing.
        if (!on) win.setText("背景图片编辑框", "");
    });
    wireOutput(w, build, {"图片编辑框", "链接编辑框", "背景图片编辑框"});
}

}  // namespace

WindowDef posterWindow() { return {form(), "fullscreen", wire}; }

}  // namespace qv

// "全屏固定背景": one CSS rule giving the page body a background picture.
#include "core/handlers.hpp"
#include "core/pipeline.hpp"
#include "core/program.hpp"
#include "core/window.hpp"
#include "modules/fullscreen/fullscreen.hpp"

namespace qv {
namespace {

// Tested in this order; the first checked one chooses the rule.
const std::pair<const char*, const char*> kTemplates[] = {
    {"固定", "body{background-image:url(图片);background-repeat:no-repeat;background-position:center;background-attachment:fixed;}"},
    {"平铺", "body{background-image:url(图片);background-repeat:repeat;background-position:center;}"},
    {"固定和平铺", "body{background-image:url(图片);background-repeat:repeat;background-position:center;background-attachment:fixed;}"},
    {"不固定不平铺", "body{background-image:url(图片);background-repeat:no-repeat;background-position:center;}"},
};

// The first checked radio in kTemplates order chooses the rule, which is stored under "template".
// If none is checked, the text already kept under that key is used.
std::optional<Template> build(Window& w) {
    for (const auto& [radio, text] : kTemplates) {
        if (w.checked(radio)) {
            kept(w, "template") = text;
            break;
        }
    }
    Template t(kept(w, "template"));
    // Fills every 图片 in the rule with the typed address.
    t.fill("图片", w.text("图片编辑框"));
    return t;
}

Form form() {
    Form f("全屏固定背景", "全屏固定背景（Quorvel）");
    f.group("输放图片地址（1920*1080px）");
    f.edit("图片编辑框", "图片地址", kSamplePageBackground);
    f.label("对齐方式标签", "对齐方式：");
    // 固定 starts checked, so a first generation has a rule. All four radios share the label's row.
    f.radio("固定", "固定", true).sameRow = true;
    f.radio("平铺", "平铺").sameRow = true;
    f.radio("固定和平铺", "固定+平铺").sameRow = true;
    f.radio("不固定不平铺", "不固定不平铺").sameRow = true;
    f.group("帮助说明");
    f.label("说明1", "（1）生成全屏背景固定代码（此代码可以和条导行其它代码放在一起）");
    f.button("查看教程1", "查看教程").sameRow = true;
    f.label("说明2", "（2）输放背景图片地址，建议尺寸1920*1080px");
    f.label("说明3", "（3）进入店铺装修后台 -> 装修 -> 背景设置 -> 页面设置 -> 背景颜色");
    f.label("说明4", "（“显示”取消勾选，“页面背景图”册除） ");
    f.label("说明5", "（4）装修 -> 页面管理 ->  导行条编辑 -> 显示设置 -> 粘贴生成的代码，发布即可");
    f.button("查看教程2", "查看教程").sameRow = true;
    f.group("输出");
    f.button(kGenerateButton);
    return f;
}

void wire(Window& w) {
    for (const char* button : {"查看教程1", "查看教程2"})
        w.onClick(button, [](Window& win) { win.program().openExternal(kFixedBackgroundTutorial); });
    Output output;
    output.build = build;
    // This window generates code only, with no preview.
    output.hasPreview = false;
    // Settings are stored under the window's own name, with the picture box's key named after the
    // box. Unlike the other windows, nothing is loaded on create here.
    keepOwnSettings(w, output, "全屏固定背景", keysNamedAfterBoxes({"图片编辑框"}));
    wireOutput(w, std::move(output));
}

}  // namespace

// Window definition in the "fullscreen" group.
WindowDef fixedBackgroundWindow() { return {form(), "fullscreen", wire}; }

}  // namespace qv

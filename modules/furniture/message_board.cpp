// "留言版": the marketplace's comment widget, bound to the shop by its id,
// on a board picture inside a full-width background. The code carries a
// static copy of the widget's markup (editor, two sample comments, pager)
// that the shop page's script replaces with the live comments.
#include "core/handlers.hpp"
#include "core/lookup.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/program.hpp"
#include "core/samples.hpp"
#include "core/shop.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/furniture/furniture.hpp"

namespace qv {
namespace {

// The full-width box is as high as the background, so a background taller
// than 500 px is not cut off.
constexpr const char* kTemplate = R"(<div class="qvdx" style="height:模块高度px;">
<div class="footer-more-trigger" style="left:50%;top:auto;border:none;padding:0;top:0px;">
<div class="footer-more-trigger" style="left:-960px;top:auto;border:none;padding:0;">
<div style="width:1920px;height:背景图高px;background: url() no-repeat scroll center top;overflow:hidden;z-index:10;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div style="width:背景图宽px; height:背景图高px; background:url(背景图片);">
<div style="width:501px;height:371px;overflow:hidden;background:url(留言版背景); position:relative; left:左边距px; top:顶边距px;">
<div style="width:501px;height:363px;">
<div style="width:500px;height:16px;font-size:14px;font-family:微软雅黑;color:#000000;"> 我想对你说 </div>
<div style="width:480px;height:337px;overflow:auto;">
<div class="sns-widget sns-comment sns-widget-ui" data-comment="{&quot;isAutoHeight&quot;:false,&quot;param&quot;:{&quot;target_key&quot;:&quot;店铺id&quot;,&quot;type_id&quot;:&quot;107&quot;,&quot;rec_user_id&quot;:&quot;留言用户&quot;,&quot;view&quot;:&quot;detail_list&quot;,&quot;title&quot;:&quot;留言板&quot;,&quot;moreurl&quot;:&quot;店铺首页&quot;},&quot;paramList&quot;:{&quot;view&quot;:&quot;list_trunPage&quot;}}">
<div class="comment-widget">
<div class="comment-edit">
<div class="comment-add">
<textarea class="f-txt" placeholder="我也插句话..."></textarea>
<div class="comment-checkcode" style="display:none;">验证码：<input type="text" class="f-txt" maxlength="4" /> (不区分大小写) <a href="#">换一张</a></div>
<div class="comment-act"><span class="comment-count">0/140</span> <button type="button" class="comment-submit">评论</button> <a class="comment-face" href="#">表情</a> <label><input type="checkbox" checked="checked" /> 同时转发到我的淘宝</label></div>
</div>
</div>
<ul class="comment-list">
<li class="comment-item"><span class="comment-user">小树</span>：<span class="comment-text">收到了，包装完好，和图片一样。</span> <span class="comment-time">2026-05-12 10:20</span></li>
<li class="comment-item"><span class="comment-user">青禾</span>：<span class="comment-text">请问周末也发货吗？</span> <span class="comment-time">2026-05-11 18:05</span></li>
</ul>
<div class="comment-pager"><a href="#">上一页</a> <a href="#">1</a> <a href="#">2</a> <a href="#">下一页</a></div>
</div>
</div>
</div>
</div>
</div>
</div>
</div>
</div>
</div>
</div>
)";

// The shop address box: build refuses to run while it is empty, and wireOutputWithShopId watches
// it for the shop id.
constexpr const char* kAddress = "店铺地址编辑框";
// The checkbox's name is also its label; while it is checked the board picture gives way to none.
constexpr const char* kNoBoard = "不需要背景";
constexpr const char* kBoard = "L背景图编辑框";

// A value inside a JSON string inside a double-quoted attribute.
std::string jsonInAttribute(const std::string& text) {
    // Each character is escaped on its own in one pass, so the & of an entity written here is
    // never escaped again.
    std::string out;
    for (char c : text) {
        switch (c) {
            // For a"b the output is a\&quot;b; the browser decodes that attribute to a\"b, which
            // the JSON reads as a"b.
            case '"': out += "\\&quot;"; break;
            // Backslashes are doubled for the JSON string; the attribute layer leaves them alone.
            case '\\': out += "\\\\"; break;
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // Line breaks become JSON escapes, since a raw one may not stand inside a JSON string.
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::optional<Template> build(Window& w) {
    // Without an address there is no shop to bind to: a message is shown and nothing is generated.
    if (w.text(kAddress).empty()) {
        w.program().message("请填写店铺地址");
        return std::nullopt;
    }
    // The id comes from the last shop-id answer held for this window, not from a lookup here.
    const std::string& id = lastShopIdAnswer(w).id;
    Derived d;
    // No board wanted gives none as the board picture, so url(none) shows nothing.
    d.set("留言版背景", w.checked(kNoBoard) ? "none" : w.text(kBoard));
    // Module height is the background height less 10: 500 gives 490.
    d.number("模块高度", textToNumber(w.text("背景图高编辑框")) - 10);
    d.set("店铺id", id);
    d.set("店铺首页", shopHomeLink(id));
    // The user id lands inside the data-comment JSON, so it is escaped for both the JSON and the
    // attribute.
    d.set("留言用户", jsonInAttribute(readShopLinkSettings(w.program().settings()).recUserId));
    Template t(kTemplate);
    // Entries named by derived take the values set above; the rest are read from the window's
    // controls.
    runPlan(t, w, d, {derived("模块高度"), editBox("背景图宽"), editBox("背景图高"), editBox("背景图片"),
                      box("店铺地址", kAddress), derived("L背景图", "留言版背景"), derived("店铺id"),
                      derived("店铺首页"), derived("留言用户"), editBox("左边距"), editBox("顶边距"),
                      derived("留言版背景")});
    return t;
}

Form form() {
    Form f("留言版", "留言版（Quorvel）");
    f.group("全局设置（代码预览或发布后才可见效果）");
    shopAddressBox(f, kAddress, "店铺地址");
    f.edit("背景图片编辑框", "图片地址", samplePicture("message-board-background", 1920, 500));
    f.number("背景图宽编辑框", "背景图片尺寸", "1920");
    ControlDecl& height = f.number("背景图高编辑框", "x", "500");
    height.sameRow = true;
    height.unit = "px";
    f.group("留言版设置");
    f.check(kNoBoard, "不需要背景");
    f.edit(kBoard, "背景图片（501*371px）", samplePicture("message-board-panel", 501, 371));
    f.number("左边距编辑框", "左边距", "500").unit = "px";
    ControlDecl& top = f.number("顶边距编辑框", "顶边距", "50");
    top.sameRow = true;
    top.unit = "px";
    // Only clear and generate: the output has no preview.
    f.group("输出");
    f.button(kClearButton);
    f.button(kGenerateButton).sameRow = true;
    return f;
}

void wire(Window& w) {
    // The board picture box is hidden exactly while no board is wanted.
    loadSettingsOnCreate(w);
    // Set once the window is created, and again on each click of the checkbox.
    w.onCreated([](Window& win) { win.setVisible(kBoard, !win.checked(kNoBoard)); });
    w.onClick(kNoBoard, [](Window& win) { win.setVisible(kBoard, !win.checked(kNoBoard)); });
    Output output;
    output.build = build;
    // No preview button is wired; form() declares only clear and generate.
    output.hasPreview = false;
    // Clear empties the two picture boxes and the address.
    output.clearList = {"背景图片编辑框", kAddress, kBoard};
    // Wiring through the address box ties output to the shop id looked up from it.
    wireOutputWithShopId(w, std::move(output), kAddress);
}

}  // namespace

WindowDef messageBoardWindow() { return {form(), "furniture", wire}; }

}  // namespace qv

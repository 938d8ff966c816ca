// "旺旺代码生成": chat buttons made offline, one per account, each a link to
// the chat entry around the account's online-status picture; "官方页面"
// opens the chat service's own button page in the default browser.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/pipeline.hpp"
#include "core/program.hpp"
#include "core/shop.hpp"
#include "core/window.hpp"
#include "modules/furniture/furniture.hpp"

namespace qv {
namespace {

constexpr const char* kButtonPage = "https://www.taobao.com/market/ww/ww-button.php";

// The status picture's styles ("s" in its query); 样式2 is the one the
// customer-service block uses.
const ChoiceTable& statusStyles() {
    static const ChoiceTable table{{{"样式1", "1"}, {"样式2", "2"}, {"样式3", "3"}, {"样式4", "4"}}};
    return table;
}

// Typed text inside a double-quoted attribute.
std::string attributeText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// One account a line; blanks around an account and empty lines are dropped.
std::vector<std::string> accounts(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        size_t first = line.find_first_not_of(" \t\r");
        size_t last = line.find_last_not_of(" \t\r");
        if (first != std::string::npos) out.push_back(line.substr(first, last - first + 1));
        start = end + 1;
    }
    return out;
}

std::optional<Template> build(Window& w) {
    std::vector<std::string> list = accounts(w.text("旺旺账号编辑框"));
    if (list.empty()) {
        w.program().message("请输入旺旺账号，每行一个");
        return std::nullopt;
    }
    int style = std::stoi(mapChoice(w, "状态图标组合框", statusStyles()));
    std::string tip = attributeText(w.text("提示文字编辑框"));
    std::string code = "<div class=\"qvdx\" data-title=\"本代码由Quorvel-特效代码生成器自动生成\">\n";
    for (const std::string& account : list) {
        code += "<a target=\"_blank\" href=\"" + chatEntryLink(account, 2) + "\"><img border=\"0\" src=\"" +
                chatStatusImage(account, style, kStatusOnline) + "\" alt=\"" + tip + "\" title=\"" + tip + "\" /></a>\n";
    }
    code += "</div>\n";
    return Template(code);
}

Form form() {
    Form f("旺旺代码生成", "旺旺代码生成（Quorvel）");
    f.group("旺旺账号（每行一个，支持子帐号）");
    f.multiEdit("旺旺账号编辑框", kSampleChatAccount);
    f.group("按钮设置");
    f.combo("状态图标组合框", "状态图标", "样式2", statusStyles().shownTexts());
    f.edit("提示文字编辑框", "提示文字", "点这里给我发消息");
    f.button("官方页面");
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    w.onClick("官方页面", [](Window& win) { win.program().openExternal(kButtonPage); });
    wireOutput(w, build, {"旺旺账号编辑框"});
}

}  // namespace

WindowDef chatCodeWindow() { return {form(), "furniture", wire}; }

}  // namespace qv

// "旺铺信息采集": from a shop's home page, with one fetch, the shop's share
// and add-to-favourites links (they need the shop id on the page) and the
// HTML of its sign, cut out between the sign's own markers. The page is
// read without blocking the window.
#include <algorithm>

#include "core/gbk.hpp"
#include "core/handlers.hpp"
#include "core/lookup.hpp"
#include "core/program.hpp"
#include "core/shop.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "tools/tools.hpp"

namespace qv {
namespace {

constexpr const char* kAddress = "店铺地址编辑框";
constexpr const char* kFavourites = "收藏链接编辑框";
constexpr const char* kShare = "分享链接编辑框";
constexpr const char* kSign = "店招代码编辑框";
constexpr const char* kNote = "采集结果";
constexpr std::string_view kSignStart = "<div class=\"banner-box\">";
constexpr std::string_view kSignEnd = "<s class=\"skin-box-bt\">";

// Lowers ASCII letters only; bytes of GBK or UTF-8 characters are left unchanged.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Whether the page's head declares UTF-8 ("charset=utf-8" in a meta
// element, quoted or not, any case).
bool declaresUtf8(std::string_view page) {
    // Searches the text before "</head", or the first 4096 bytes when no "</head" is found.
    std::string head = lower(page.substr(0, page.find("</head") == std::string_view::npos ? std::min<size_t>(page.size(), 4096)
                                                                                            : page.find("</head")));
    // Tries every "charset" in that text, skipping spaces, '=' and quotes: charset="UTF-8" lowers
    // to charset="utf-8", the skip passes =", and utf-8 matches.
    for (size_t at = head.find("charset"); at != std::string::npos; at = head.find("charset", at + 7)) {
        size_t i = at + 7;
        while (i < head.size() && (head[i] == ' ' || head[i] == '=' || head[i] == '"' || head[i] == '\'')) ++i;
        if (head.compare(i, 5, "utf-8") == 0 || head.compare(i, 4, "utf8") == 0) return true;
    }
    return false;
}

}  // namespace

std::string shopPageText(std::string_view bytes) {
    // Cuts at the first zero byte; with none, find gives npos and the whole input is kept.
    bytes = bytes.substr(0, bytes.find('\0'));
    return declaresUtf8(bytes) ? sanitizeUtf8(bytes) : gbkToUtf8(bytes);
}

std::string shopSignCode(std::string_view pageText) {
    size_t start = pageText.find(kSignStart);
    if (start == std::string_view::npos) return {};
    start += kSignStart.size();
    // The end marker is searched for only after the start marker, so markers in the wrong order
    // give npos and an empty result.
    size_t end = pageText.find(kSignEnd, start);
    if (end == std::string_view::npos || end == start) return {};
    // Neither marker is kept: "<div class=\"banner-box\">X<s class=\"skin-box-bt\">" gives "<div>
    // <div> <div>X".
    return "<div> <div> <div>" + std::string(pageText.substr(start, end - start));
}

namespace {

void collected(Window& w, const ShopIdAnswer& answer) {
    // The id is stored even when the fetch failed.
    kept(w, "店铺ID") = answer.id;
    if (!answer.fetched) {
        w.setText(kNote, "采集失败：" + answer.failure());
        return;
    }
    std::vector<std::string> missing;
    // With a page but no id, the links stay empty and the sign is still cut from the page.
    if (answer.found()) {
        ShopLinkSettings links = readShopLinkSettings(w.program().settings());
        w.setText(kShare, shareLink(answer.id, links));
        w.setText(kFavourites, favouritesLink(answer.id, links.itemId, links));
    } else {
        missing.push_back("店铺ID（没有它就没有收藏链接和分享链接）");
    }
    std::string sign = shopSignCode(shopPageText(answer.page));
    if (sign.empty()) missing.push_back("店招代码（页面中没有店招的标记）");
    w.setText(kSign, sign);
    // For example, a missing id and sign gives both entries joined by "、" after the prefix.
    w.setText(kNote, missing.empty() ? "采集完成" : "店铺首页中没有找到" + join(missing, "、"));
}

void collect(Window& w) {
    // Clears the earlier outputs and the kept id first, so a failed or empty run leaves no stale
    // links behind.
    for (const char* box : {kFavourites, kShare, kSign}) w.setText(box, "");
    kept(w, "店铺ID").clear();
    if (w.text(kAddress).empty()) {
        w.setText(kNote, "请填写店铺地址");
        return;
    }
    w.setText(kNote, "正在读取店铺首页…");
    // Asks the window's shop lookup to keep fetched pages before the lookup, so collected can cut
    // the sign from answer.page.
    w.program().shopLookup(w.caption()).lookup.keepPages(true);
    // The answer arrives later in collected, which fills the boxes.
    lookUpShopId(w, kAddress, collected);
}

Form form() {
    Form f("旺铺信息采集", "旺铺信息采集（Quorvel）");
    f.group("获取");
    shopAddressBox(f, kAddress, "店铺地址:");
    f.button("一键获取").sameRow = true;
    f.label(kNote, "");
    f.group("收藏链接");
    f.edit(kFavourites, "");
    f.button("复制收藏", "复制代码").sameRow = true;
    f.button("打开收藏链接", ">").sameRow = true;
    f.group("分享链接");
    f.edit(kShare, "");
    f.button("复制分享", "复制代码").sameRow = true;
    f.button("打开分享链接", ">").sameRow = true;
    f.group("店招代码（采集后，请自行修改代码，适合精通CSS的人士使用，购买模版的店铺可能无未法采集到）");
    f.multiEdit(kSign);
    f.button("复制店招", "复制代码");
    return f;
}

void wire(Window& w) {
    w.onClick("一键获取", collect);
    const std::pair<const char*, const char*> copies[] = {{"复制收藏", kFavourites}, {"复制分享", kShare}, {"复制店招", kSign}};
    for (const auto& [button, box] : copies) {
        // The box name is copied into the lambda as a string; the success message is shown
        // whatever the clipboard call does.
        w.onClick(button, [box = std::string(box)](Window& win) {
            win.program().copyToClipboard(win.text(box));
            win.program().message("复制成功");
        });
    }
    // Our safe open: only web addresses reach the browser.
    w.onClick("打开收藏链接", [](Window& win) { win.program().openExternal(win.text(kFavourites)); });
    w.onClick("打开分享链接", [](Window& win) { win.program().openExternal(win.text(kShare)); });
}

}  // namespace

WindowDef shopCollectorWindow() { return {form(), "tools", wire}; }

}  // namespace qv

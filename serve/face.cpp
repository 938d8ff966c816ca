/*
 * Builds what the browser face serves: the catalogue page, each window's page, and a window's
 * state as JSON. jsonText and htmlText escape every piece of text the pages and JSON take, and
 * servedFile lists the program files an address may name. windowJson turns the FaceServices
 * outcome of the last action into clipboard text, messages and addresses to open. Of the opened
 * pages, it keeps only web addresses and files that servedFile lists.
 */
#include "serve/face.hpp"

#include <algorithm>
#include <filesystem>

#include "app/catalogue.hpp"
#include "core/colour.hpp"
#include "core/files.hpp"
#include "core/form.hpp"
#include "core/preview.hpp"
#include "core/registry.hpp"
#include "core/shop.hpp"
#include "core/text.hpp"
#include "core/window.hpp"

namespace qv {

const ServedFile* servedFile(const std::string& name) {
    // The table is built on the first call, with the preview pages' names taken from
    // previewPage(kind).output. Lookup is a linear search by exact name, and an unlisted name
    // gives nullptr.
    static const std::vector<ServedFile> table = [] {
        std::vector<ServedFile> t = {
            {"quorvel-widgets.js", "text/javascript; charset=utf-8"},
            {"quorvel-shop.css", "text/css; charset=utf-8"},
            {"quorvel-live.js", "text/javascript; charset=utf-8"},
            {"quorvel-face.js", "text/javascript; charset=utf-8"},
            {"quorvel-face.css", "text/css; charset=utf-8"},
            {"颜色表.html", "text/html; charset=gbk"},
        };
        // The pages "预览" and the code previewer write (GBK, as on disk).
        for (PreviewKind kind : {PreviewKind::StandardShop, PreviewKind::TmallShop, PreviewKind::PlainCode})
            t.push_back({previewPage(kind).output, "text/html; charset=gbk"});
        return t;
    }();
    for (const auto& f : table)
        if (f.name == name) return &f;
    return nullptr;
}

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    // Bytes are read unsigned, so UTF-8 bytes from 0x80 up pass through unchanged and only bytes
    // below 0x20 count as control bytes.
    for (unsigned char ch : text) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '<': out += "\\u003c"; break;  // never closes a script element
        default:
            if (ch < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[ch >> 4];
                out += hex[ch & 15];
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
    return out + "\"";
}

// Both quote kinds are escaped, so the result fits in text and in double- or single-quoted
// attributes.
std::string htmlText(const std::string& text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += ch;
        }
    }
    return out;
}

namespace {

std::string pageStart(const std::string& base, const std::string& title) {
    return "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"referrer\" content=\"no-referrer\">\n<title>" +
           htmlText(title) + "</title>\n<link rel=\"stylesheet\" href=\"" + base + "files/quorvel-face.css\">\n</head>\n";
}

std::string jsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    // {"a","b"} gives ["a","b"], and an empty list gives [].
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + jsonText(items[i]);
    return out + "]";
}

// A page opened by a window, as an address the browser can open: the
// program's own pages by their served name, web addresses as they are.
std::string openedAddress(const std::string& target, const std::string& base) {
    // Web addresses pass unchanged. Any other target keeps only its last path part, which becomes
    // base + "files/" + name when servedFile lists it and empty otherwise, so the caller drops it.
    if (startsWith(target, "http://") || startsWith(target, "https://")) return target;
    std::string name = pathText(pathFromText(target).filename());
    return servedFile(name) ? base + "files/" + percentEncode(name) : std::string();
}

}  // namespace

std::string catalogueHtml(const std::string& base) {
    std::string html = pageStart(base, std::string(kProductName));
    html += "<body class=\"catalogue\" data-base=\"" + htmlText(base) + "\">\n<header><h1>" + htmlText(kProductName) +
            "</h1>\n<label for=\"filter\">查找模块</label> <input id=\"filter\" type=\"search\" data-filter autocomplete=\"off\">\n</header>\n<main>\n";
    // Captions already placed on a catalogue page, so the closing section holds only windows that
    // no page lists.
    std::vector<std::string> listed;
    auto entry = [&](const std::string& text, const std::string& caption) {
        listed.push_back(caption);
        return "<li><a href=\"" + base + "w/" + percentEncode(caption) + "/\" data-window=\"" + htmlText(caption) + "\">" +
               htmlText(text) + "</a></li>\n";
    };
    // An empty catalogue page gets no section, and a button whose caption has no registered window
    // is left out.
    for (int page = 0; page < kPageCount; ++page) {
        const auto& buttons = qv::cataloguePage(page);
        if (buttons.empty()) continue;
        html += "<section><h2>" + htmlText(pageTitles()[static_cast<size_t>(page)]) + "</h2>\n<ul>\n";
        for (const auto& b : buttons)
            if (windowRegistry().find(b.caption)) html += entry(b.text, b.caption);
        html += "</ul></section>\n";
    }
    // Windows no catalogue page shows.
    std::string others;
    for (const auto& def : windowRegistry().all()) {
        const std::string& caption = def->form.caption();
        // A window not yet listed is added with its caption as both text and address.
        if (std::find(listed.begin(), listed.end(), caption) == listed.end()) others += entry(caption, caption);
    }
    // This section appears only when at least one window is left over.
    if (!others.empty()) html += "<section><h2>其它</h2>\n<ul>\n" + others + "</ul></section>\n";
    html += "</main>\n<script src=\"" + base + "files/quorvel-face.js\"></script>\n</body>\n</html>\n";
    return html;
}

std::string windowHtml(const std::string& base, const Window& window) {
    // here ends with "/", so the iframe's src, here + "live", is the live preview under the
    // window's own path.
    const std::string here = base + "w/" + percentEncode(window.caption()) + "/";
    std::string html = pageStart(base, window.caption());
    html += "<body class=\"window\" data-base=\"" + htmlText(base) + "\" data-here=\"" + htmlText(here) + "\">\n";
    html += "<header><a href=\"" + base + "\">目录</a> <h1>" + htmlText(window.form().title()) + "</h1></header>\n";
    html += "<main>\n<form class=\"form\" data-form autocomplete=\"off\"></form>\n";
    html += "<section class=\"preview\"><iframe name=\"preview\" title=\"实时预览\" src=\"" + here + "live\"></iframe></section>\n</main>\n";
    html += "<footer>\n<div role=\"status\" aria-live=\"polite\" class=\"status\"></div>\n";
    html += "<label for=\"result\">代码</label>\n<textarea id=\"result\" data-result readonly rows=\"6\"></textarea>\n</footer>\n";
    html += "<script src=\"" + base + "files/quorvel-face.js\"></script>\n</body>\n</html>\n";
    return html;
}

std::string windowJson(const Window& window, const FaceServices::Outcome* outcome, const std::string& base) {
    std::string json = "{\"caption\":" + jsonText(window.caption()) + ",\"title\":" + jsonText(window.form().title()) + ",\"controls\":[";
    bool first = true;
    // One object per control, in the window's order, with its declaration (name, kind, label,
    // layout) and its current state.
    for (const Control& c : window.controls()) {
        const ControlDecl& d = *c.decl;
        json += first ? "" : ",";
        first = false;
        json += "{\"name\":" + jsonText(d.name) + ",\"kind\":" + jsonText(kindWord(d)) + ",\"label\":" + jsonText(d.label) +
                ",\"unit\":" + jsonText(d.unit) + ",\"group\":" + jsonText(d.group) + ",\"page\":" + jsonText(d.page) +
                ",\"sameRow\":" + (d.sameRow ? "true" : "false") + ",\"multiline\":" + (d.multiline ? "true" : "false") +
                ",\"readOnly\":" + (d.readOnly ? "true" : "false") + ",\"text\":" + jsonText(c.text) +
                ",\"checked\":" + (c.checked ? "true" : "false") + ",\"visible\":" + (c.visible ? "true" : "false") +
                ",\"enabled\":" + (c.enabled ? "true" : "false") + ",\"current\":" + std::to_string(c.current) +
                ",\"items\":" + jsonList(c.items) + ",\"colour\":" + jsonText(colourToHex(c.colour)) + "}";
    }
    json += "],\"focus\":" + jsonText(window.focusRequest());
    json += ",\"result\":" + jsonText(const_cast<Window&>(window).state().result);
    // Without an outcome, the clipboard, messages and opened keys are left out entirely.
    if (outcome) {
        std::vector<std::string> opened;
        for (const auto& target : outcome->opened) {
            std::string address = openedAddress(target, base);
            if (!address.empty()) opened.push_back(address);
        }
        // null means the action set no clipboard text, which differs from setting empty text.
        json += ",\"clipboard\":" + (outcome->clipboard ? jsonText(*outcome->clipboard) : std::string("null"));
        json += ",\"messages\":" + jsonList(outcome->messages) + ",\"opened\":" + jsonList(opened);
    }
    return json + "}";
}

}  // namespace qv

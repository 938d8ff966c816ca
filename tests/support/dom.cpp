/*
 * Parses HTML with gumbo so tests can query generated code as a browser would. A Document owns the
 * parse tree; the free functions walk element children, collect descendants depth-first in
 * document order, and filter them by tag, class word or data-widget-type. Attributes, inline
 * styles and direct text are returned as plain strings, and absent values come back empty.
 */
#include "tests/support/dom.hpp"

#include <algorithm>
#include <sstream>

namespace qv::test {

// code_ is declared before out_, so it is initialised first and gumbo parses the string this
// Document keeps.
Document::Document(const std::string& code) : code_(code), out_(gumbo_parse(code_.c_str())) {}
// Frees the whole tree, so no node pointer may outlive the Document.
Document::~Document() { gumbo_destroy_output(&kGumboDefaultOptions, out_); }

// at(0) throws rather than returning null when no body element is found under the root.
const GumboNode* Document::body() const { return byTag(out_->root, GUMBO_TAG_BODY).at(0); }

// Splits on ';' and then on the first ':' of each part. Only spaces are trimmed, parts without a
// colon are skipped, and a repeated property keeps its last value: "top:1px; top: 2px" gives top =
// "2px".
Css css(const std::string& style) {
    Css out;
    std::istringstream in(style);
    std::string declaration;
    auto trim = [](std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    while (std::getline(in, declaration, ';')) {
        size_t colon = declaration.find(':');
        if (colon != std::string::npos) out.insert_or_assign(trim(declaration.substr(0, colon)), trim(declaration.substr(colon + 1)));
    }
    return out;
}

std::string attr(const GumboNode* n, const char* name) {
    const GumboAttribute* a = gumbo_get_attribute(&n->v.element.attributes, name);
    return a ? a->value : "";
}

// Splits the class attribute on whitespace and matches whole words only, so "qvdx-a" does not
// count as class "qvdx".
bool hasClass(const GumboNode* n, const std::string& cls) {
    std::istringstream words(attr(n, "class"));
    std::string word;
    while (words >> word)
        if (word == cls) return true;
    return false;
}

// Keeps element nodes only, so text, whitespace and comment children are skipped. n itself must be
// an element, because its element fields are read.
std::vector<const GumboNode*> children(const GumboNode* n) {
    std::vector<const GumboNode*> out;
    const GumboVector& kids = n->v.element.children;
    for (unsigned i = 0; i < kids.length; ++i) {
        auto* kid = static_cast<const GumboNode*>(kids.data[i]);
        if (kid->type == GUMBO_NODE_ELEMENT) out.push_back(kid);
    }
    return out;
}

namespace {
// Pre-order: each element is added before its own descendants, which gives document order.
void descendants(const GumboNode* n, std::vector<const GumboNode*>& out) {
    for (const GumboNode* kid : children(n)) {
        out.push_back(kid);
        descendants(kid, out);
    }
}
}  // namespace

std::vector<const GumboNode*> find(const GumboNode* n, const std::function<bool(const GumboNode*)>& match) {
    std::vector<const GumboNode*> all, out;
    descendants(n, all);
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), match);
    return out;
}

std::vector<const GumboNode*> byTag(const GumboNode* n, GumboTag tag) {
    return find(n, [tag](const GumboNode* e) { return e->v.element.tag == tag; });
}

std::vector<const GumboNode*> byClass(const GumboNode* n, const std::string& cls) {
    return find(n, [&cls](const GumboNode* e) { return hasClass(e, cls); });
}

std::vector<const GumboNode*> byWidget(const GumboNode* n, const std::string& type) {
    return find(n, [&type](const GumboNode* e) { return attr(e, "data-widget-type") == type; });
}

// Joins only direct text nodes. Text inside child elements is not included, and neither are
// whitespace-only nodes, which gumbo gives a separate node type.
std::string text(const GumboNode* n) {
    std::string out;
    const GumboVector& kids = n->v.element.children;
    for (unsigned i = 0; i < kids.length; ++i) {
        auto* kid = static_cast<const GumboNode*>(kids.data[i]);
        if (kid->type == GUMBO_NODE_TEXT) out += kid->v.text.text;
    }
    return out;
}

}  // namespace qv::test

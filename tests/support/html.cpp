/*
 * Checks generated markup by parsing it with Gumbo as the contents of a div, then counts the parse
 * errors or flattens the element tree in document order. JSON is checked by a small
 * recursive-descent reader that only accepts or rejects. Each Gumbo parse is freed with the
 * options it was made with before results are returned.
 */
#include "tests/support/html.hpp"

#include <gumbo.h>

#include <cctype>
#include <cstring>
#include <sstream>

namespace qv::test {
namespace {

GumboOutput* parseFragment(const GumboOptions& options, const std::string& code) {
    return gumbo_parse_with_options(&options, code.data(), code.size());
}

GumboOptions fragmentOptions() {
    GumboOptions options = kGumboDefaultOptions;
    options.fragment_context = GUMBO_TAG_DIV;
    // A negative limit lets Gumbo record every error instead of stopping at a count, so
    // htmlParseErrors sees them all.
    options.max_errors = -1;
    return options;
}

// Walks depth first, parent before children, so the fragment's html root comes out first; text,
// comment and other non-element nodes are skipped.
void collect(const GumboNode* node, std::vector<Element>& out) {
    if (node->type != GUMBO_NODE_ELEMENT) return;
    const GumboElement& e = node->v.element;
    Element element;
    element.tag = gumbo_normalized_tagname(e.tag);
    // Tags that Gumbo does not know get an empty normalized name, so the name is cut from the
    // source text of the start tag instead.
    if (element.tag.empty() && e.original_tag.data) {
        GumboStringPiece piece = e.original_tag;
        gumbo_tag_from_original_text(&piece);
        element.tag.assign(piece.data, piece.length);
    }
    for (unsigned i = 0; i < e.attributes.length; ++i) {
        auto* a = static_cast<const GumboAttribute*>(e.attributes.data[i]);
        element.attributes.emplace_back(a->name, a->value);
    }
    out.push_back(std::move(element));
    for (unsigned i = 0; i < e.children.length; ++i) collect(static_cast<const GumboNode*>(e.children.data[i]), out);
}

struct JsonReader {
    const std::string& s;
    size_t i = 0;
    int depth = 0;
    void blanks() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    }
    bool literal(const char* word) {
        size_t n = std::strlen(word);
        if (s.compare(i, n, word) != 0) return false;
        i += n;
        return true;
    }
    bool string() {
        if (i >= s.size() || s[i] != '"') return false;
        for (++i; i < s.size(); ++i) {
            auto c = static_cast<unsigned char>(s[i]);
            if (c == '"') return ++i, true;
            if (c < 0x20) return false;
            if (c == '\\') {
                if (++i >= s.size()) return false;
                char e = s[i];
                if (e == 'u') {
                    for (int k = 0; k < 4; ++k)
                        if (++i >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
                } else if (!std::strchr("\"\\/bfnrt", e)) {
                    return false;
                }
            }
        }
        return false;
    }
    bool digits() {
        size_t start = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        return i > start;
    }
    // A lone 0 may not be followed by more digits: in "01" the reader stops after the 0 and the
    // caller fails on the leftover 1. A dot or an exponent must have digits, so "-0.5e+3" passes
    // and "1." fails.
    bool number() {
        if (i < s.size() && s[i] == '-') ++i;
        if (i < s.size() && s[i] == '0') ++i;
        else if (!digits()) return false;
        if (i < s.size() && s[i] == '.') {
            ++i;
            if (!digits()) return false;
        }
        if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
            ++i;
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
            if (!digits()) return false;
        }
        return true;
    }
    bool value() {
        // Nesting deeper than 200 values fails, which bounds the recursion between value and
        // container.
        if (++depth > 200) return false;
        blanks();
        bool ok = false;
        if (i >= s.size()) ok = false;
        else if (s[i] == '{') ok = container('}', true);
        else if (s[i] == '[') ok = container(']', false);
        else if (s[i] == '"') ok = string();
        else if (literal("true") || literal("false") || literal("null")) ok = true;
        else ok = number();
        // Blanks after a value are eaten here, so container and isValidJson see the next comma,
        // close or end directly.
        blanks();
        --depth;
        return ok;
    }
    bool container(char close, bool object) {
        ++i;
        blanks();
        if (i < s.size() && s[i] == close) return ++i, true;
        for (;;) {
            if (object) {
                blanks();
                if (!string()) return false;
                blanks();
                if (i >= s.size() || s[i] != ':') return false;
                ++i;
            }
            if (!value()) return false;
            // After a comma another value must follow, so "[1,]" fails when value() meets the ].
            if (i < s.size() && s[i] == ',') {
                ++i;
                continue;
            }
            if (i < s.size() && s[i] == close) return ++i, true;
            return false;
        }
    }
};

}  // namespace

int htmlParseErrors(const std::string& code) {
    GumboOptions options = fragmentOptions();
    GumboOutput* output = parseFragment(options, code);
    int errors = static_cast<int>(output->errors.length);
    gumbo_destroy_output(&options, output);
    return errors;
}

std::vector<Element> htmlElements(const std::string& code) {
    GumboOptions options = fragmentOptions();
    GumboOutput* output = parseFragment(options, code);
    std::vector<Element> out;
    collect(output->root, out);
    gumbo_destroy_output(&options, output);
    if (!out.empty()) out.erase(out.begin());  // the html element the fragment is placed in
    return out;
}

std::string Element::attribute(const std::string& name) const {
    for (const auto& [key, value] : attributes)
        if (key == name) return value;
    return {};
}

bool Element::hasClass(const std::string& cls) const {
    std::istringstream words(attribute("class"));
    std::string word;
    // The class attribute is split on whitespace and matched by whole word, so "btn-large" does
    // not count as "btn".
    while (words >> word)
        if (word == cls) return true;
    return false;
}

bool isValidJson(const std::string& text) {
    JsonReader reader{text};
    // The whole text must be one value with only blanks around it; empty text fails because
    // value() finds nothing.
    return reader.value() && reader.i == text.size();
}

}  // namespace qv::test

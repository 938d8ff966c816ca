#pragma once
// Reading generated code as a browser would: parse it with gumbo and walk
// its elements, attributes and inline styles.
//
//   Document doc(code);
//   for (const GumboNode* a : byTag(doc.body(), GUMBO_TAG_A)) EXPECT_EQ(attr(a, "target"), "_blank");
//   Css style = css(attr(block, "style"));   // style["width"] == "950px"
#include <gumbo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qv::test {

// A parsed document; the nodes live as long as it does.
class Document {
public:
    explicit Document(const std::string& code);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    const GumboNode* body() const;

private:
    std::string code_;
    GumboOutput* out_;
};

// A style's declarations by property; a missing one reads as empty.
struct Css : std::map<std::string, std::string> {
    std::string operator[](const std::string& property) const {
        auto it = find(property);
        return it == end() ? "" : it->second;
    }
};
// The declarations of a style attribute; a later one wins, as in a browser.
Css css(const std::string& style);

std::string attr(const GumboNode* n, const char* name);  // empty when absent
bool hasClass(const GumboNode* n, const std::string& cls);
std::vector<const GumboNode*> children(const GumboNode* n);  // element children
std::vector<const GumboNode*> find(const GumboNode* n, const std::function<bool(const GumboNode*)>& match);  // descendants, document order
std::vector<const GumboNode*> byTag(const GumboNode* n, GumboTag tag);
std::vector<const GumboNode*> byClass(const GumboNode* n, const std::string& cls);
std::vector<const GumboNode*> byWidget(const GumboNode* n, const std::string& type);  // data-widget-type
std::string text(const GumboNode* n);  // the node's own text children joined

}  // namespace qv::test

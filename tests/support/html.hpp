#pragma once
// Looking at generated code with a real HTML parser.
#include <string>
#include <vector>

namespace qv::test {

// Parse errors of the code read as the content of a div: unclosed
// elements, stray end tags and the like. Zero for well-formed code.
int htmlParseErrors(const std::string& code);

struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string attribute(const std::string& name) const;  // empty when absent
    bool hasClass(const std::string& cls) const;
};

// Every element of the code, in document order.
std::vector<Element> htmlElements(const std::string& code);

// True when text is one valid JSON value (RFC 8259), nothing after it.
bool isValidJson(const std::string& text);

}  // namespace qv::test

// Template filling on any text, word and value: fill replaces exactly the
// occurrences a plain left-to-right search finds (also without ASCII case),
// fill once the first of them, and an inserted value is never searched
// again.
#include "core/fill.hpp"
#include "core/gbk.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The rules written the plain way: matches found in a lowered copy when
// ignoreCase, replaced in the original.
std::string expectedFill(const std::string& text, const std::string& word, const std::string& value, bool once, bool ignoreCase) {
    if (word.empty()) return text;
    std::string hay = text, needle = word;
    if (ignoreCase) {
        for (char& c : hay) c = lower(c);
        for (char& c : needle) c = lower(c);
    }
    std::string out;
    size_t from = 0;
    for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, from)) {
        out.append(text, from, at - from);
        out += value;
        from = at + needle.size();
        if (once) break;
    }
    out.append(text, from);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    auto p = fuzz::parts(data, size, 4);
    p.resize(4);
    // Templates, words and values are UTF-8 text in the program.
    std::string text = sanitizeUtf8(p[0]), word = sanitizeUtf8(p[1]), value = sanitizeUtf8(p[2]), later = sanitizeUtf8(p[3]);

    for (bool once : {false, true})
        for (bool ignoreCase : {false, true})
            fuzz::check(fillText(text, word, value, once, ignoreCase) == expectedFill(text, word, value, once, ignoreCase),
                        once ? "fill once replaces the first occurrence" : "fill replaces every occurrence");

    Template t(text);
    t.fill(word, value).fillOnce(later, word).fillPiece(value, later);
    (void)t.str();
    (void)t.leftoverWords();

    if (!word.empty() && word.find_first_of("[]\r\n") == std::string::npos && value.find_first_of("\r\n") == std::string::npos) {
        Template v("[" + word + "]");
        v.fill(word, value + word).fill(word, "x");
        fuzz::check(v.str() == "[" + value + word + "]", "an inserted value is not searched again", v.str());
    }
    return 0;
}

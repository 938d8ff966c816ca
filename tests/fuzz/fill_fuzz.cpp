// Template filling on any text, word and value: fill replaces exactly the
// occurrences a plain left-to-right search finds (also without ASCII case),
// fill once the first of them, and an inserted value is never searched
// again. A Template run through a script of fills gives, after every step,
// what the plain segment-list rules give.
#include "core/fill.hpp"
#include "core/gbk.hpp"
#include "tests/fuzz/fuzz_support.hpp"
#include "tests/support/fill_reference.hpp"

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

// The input after the fourth part as a script of steps: a control byte, then
// the word and the value as parts. The control byte picks the mode and
// whether the word is cut from the text as it stands (at the place and of
// the length the next two bytes give), so that steps find words often.
void runScript(std::string_view text, const std::vector<std::string>& script, bool utf8) {
    using namespace qv;
    auto clean = [utf8](const std::string& part) { return utf8 ? sanitizeUtf8(part) : part; };
    Template t(text);
    test::ReferenceTemplate r(text);
    for (size_t i = 0; i + 1 < script.size(); i += 2) {
        const std::string& step = script[i];
        if (step.empty()) continue;
        const auto control = static_cast<unsigned char>(step[0]);
        std::string word = clean(step.substr(1)), value = clean(script[i + 1]);
        if (control & 4 && step.size() >= 3) {
            std::string now = r.str();
            if (!now.empty()) {
                size_t at = static_cast<unsigned char>(step[1]) * now.size() / 256;
                word = now.substr(at, 1 + static_cast<unsigned char>(step[2]) % 12);
            }
        }
        switch (control % 4) {
        case 0: t.fillPiece(word, value), r.fillPiece(word, value); break;
        case 1: t.fillOnce(word, value), r.fillOnce(word, value); break;
        default: t.fill(word, value), r.fill(word, value); break;
        }
        fuzz::check(t.str() == r.str(), "a step gives what the plain rules give", word + " -> " + t.str() + "\n" + r.str());
    }
    fuzz::check(t.leftoverWords() == r.leftoverWords(), "leftover words are the plain rules' ones");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    auto p = fuzz::parts(data, size, 64);
    std::vector<std::string> script(p.size() > 4 ? p.begin() + 4 : p.end(), p.end());
    p.resize(4);
    // The script's template text is the first part as it stands (odd bytes
    // included) when its first byte is odd.
    const bool rawScript = !p[0].empty() && (static_cast<unsigned char>(p[0][0]) & 1) != 0;
    runScript(rawScript ? std::string_view(p[0]) : std::string_view(sanitizeUtf8(p[0])), script, !rawScript);
    // Templates, words and values are UTF-8 text in the program.
    std::string text = sanitizeUtf8(p[0]), word = sanitizeUtf8(p[1]), value = sanitizeUtf8(p[2]), later = sanitizeUtf8(p[3]);

    for (bool once : {false, true})
        for (bool ignoreCase : {false, true})
            fuzz::check(fillText(text, word, value, once, ignoreCase) == expectedFill(text, word, value, once, ignoreCase),
                        once ? "fill once replaces the first occurrence" : "fill replaces every occurrence");

    Template t(text);
    t.fill(word, value).fillOnce(later, word).fillPiece(value, later);
    test::ReferenceTemplate r(text);
    r.fill(word, value).fillOnce(later, word).fillPiece(value, later);
    fuzz::check(t.str() == r.str(), "fill, fill once and a piece give what the plain rules give", t.str());
    fuzz::check(t.leftoverWords() == r.leftoverWords(), "leftover words are the plain rules' ones");

    if (!word.empty() && word.find_first_of("[]\r\n") == std::string::npos && value.find_first_of("\r\n") == std::string::npos) {
        Template v("[" + word + "]");
        v.fill(word, value + word).fill(word, "x");
        fuzz::check(v.str() == "[" + value + word + "]", "an inserted value is not searched again", v.str());
    }
    return 0;
}

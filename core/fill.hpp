#pragma once
// Template filling. A template is a sequence of segments: template text,
// which later fills search, and values, which are inserted as they stand and
// never searched again. Pieces of template (a slide, a list item) inserted by
// a fill are template text and stay fillable.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Template {
public:
    Template() = default;
    // Template text is written with LF line ends; it is kept with CR LF, the
    // line ends of the generated code.
    explicit Template(std::string_view lfText);

    // Replaces every occurrence of word in the template text with value. An
    // empty word, or one holding the byte 0xFF (never in template text),
    // matches nothing.
    Template& fill(std::string_view word, std::string_view value);
    // Replaces the first occurrence only.
    Template& fillOnce(std::string_view word, std::string_view value);
    // Replaces every occurrence with a piece of template (LF line ends),
    // which later fills search like the rest of the template.
    Template& fillPiece(std::string_view word, std::string_view lfPiece);

    // The whole text, template and values joined.
    std::string str() const;

    // Words filled so far, in order, and those of them still present in the
    // template text (a fill that missed, or a word broken by an earlier fill).
    const std::vector<std::string>& filledWords() const { return filledWords_; }
    std::vector<std::string> leftoverWords() const;

private:
    struct Value {
        std::string text;
        size_t width;  // the bytes of the word it took the place of
        size_t marks;  // how many places it stands in
    };
    // A run of consecutive marks (in text order) that stand for the same value.
    struct MarkRun {
        size_t value;  // index into values_
        size_t marks;
    };
    void fillValue(std::string_view word, std::string_view value, bool once);

    // The template text, where each value stands as the bytes of the word it
    // replaced turned into mark bytes (0xFF, never part of UTF-8 text, so no
    // word can match across a value). Filling a value moves no text.
    std::string text_;
    // The values, one per fill that placed any, and which of them the marks
    // stand for, as runs in text order.
    std::vector<Value> values_;
    std::vector<MarkRun> runs_;
    // Buffers of earlier steps, kept so that the next step reuses them
    // instead of allocating (and touching fresh pages) again.
    std::string spareText_;
    std::vector<MarkRun> spareRuns_;
    std::vector<std::string> filledWords_;
};

// Fill rules on a plain text: every occurrence (or the first) of word is
// replaced, the inserted value is not searched again. With ignoreCase, ASCII
// letters compare without case.
std::string fillText(std::string_view text, std::string_view word, std::string_view value, bool once = false,
                     bool ignoreCase = false);

}  // namespace qv

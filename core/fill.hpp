#pragma once
// Template filling. A template is a sequence of segments: template text,
// which later fills search, and values, which are inserted as they stand and
// never searched again. Pieces of template (a slide, a list item) inserted by
// a fill are template text and stay fillable.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

class Template {
public:
    Template() = default;
    // Template text is written with LF line ends; it is kept with CR LF, the
    // line ends of the generated code.
    explicit Template(std::string_view lfText);

    // Replaces every occurrence of word in the template text with value. An
    // empty word, or one holding the byte 0xFE or 0xFF (never in template
    // text), matches nothing. The empty value deletes the word: the text on
    // either side of it is joined.
    Template& fill(std::string_view word, std::string_view value);
    // Replaces the first occurrence only.
    Template& fillOnce(std::string_view word, std::string_view value);
    // Replaces every occurrence with a piece of template (LF line ends),
    // which later fills search like the rest of the template.
    Template& fillPiece(std::string_view word, std::string_view lfPiece);

    // Indexes the places where words can start now rather than at the
    // second search. A template built once and copied at every generation
    // (a frame with the pieces that depend on no control in it) is then
    // indexed once, its copies carrying the index.
    Template& index();

    // The whole text, template and values joined.
    std::string str() const;

    // Words filled so far, in order, and those of them still present in the
    // template text (a fill that missed, or a word broken by an earlier fill).
    const std::vector<std::string>& filledWords() const { return filledWords_; }
    std::vector<std::string> leftoverWords() const;

private:
    // A value standing in text_[at, at + width), its text valueText_[valueAt, valueAt + valueSize).
    struct Placement {
        size_t at, width, valueAt, valueSize;
    };
    void fillValue(std::string_view word, std::string_view value, bool once);
    // The matches of word, in text order, into matches_: from the index when
    // the word can use it, otherwise by a search of the whole text.
    void findMatches(std::string_view word, bool once);
    bool matchesFromIndex(std::string_view word, bool once);
    void buildIndex();
    void dropIndex();
    // Takes the deleted bytes out of the text (placements move down with it).
    void compact();
    void sortPlacements();

    // The template text. Where a value stands, the bytes of the word it
    // replaced are turned into value marks (0xFF); the bytes of a deleted
    // word (filled with the empty text) into deleted marks (0xFE). Neither
    // byte is ever part of UTF-8 text (template text holding one gets
    // U+FFFD in its place). A word never matches across a value mark, and
    // matches across deleted marks as if the text were joined there. So
    // filling moves no text, and places found before stay valid; only
    // pieces, and the odd search of the whole text, move it.
    std::string text_;
    size_t deletedBytes_ = 0;
    std::vector<Placement> placed_;
    bool placedSorted_ = true;
    std::string valueText_;  // the texts of all values, one after another

    // Where words can start: every place of a UTF-8 lead byte, grouped by a
    // hash of its first three bytes (bucket b's places, in text order, are
    // indexPlaces_[bucket b's start, its end)). Built when a second word
    // would search the whole text, dropped when the text moves. A place
    // whose three bytes no longer follow it (a deleted word right after it)
    // is listed in reKeyed_, which every search looks at as well.
    bool indexed_ = false;
    int searchesSinceMove_ = 0;
    unsigned indexBits_ = 0;
    std::vector<uint32_t> bucketEnds_;
    std::vector<uint32_t> indexPlaces_;
    std::vector<uint32_t> reKeyed_;

    // Buffers reused from step to step.
    std::vector<std::pair<size_t, size_t>> matches_;  // [start, end) of each match
    std::string spareText_;
    std::vector<std::string> filledWords_;
};

// A window's frame: t with the pieces that depend on no control put in, in
// order as fillPiece puts them, and its words indexed. A window builds it
// once and fills a copy at each generation:
//
//   static const Template start = frame(Template(kTemplate), {{"面板", repeatPiece(kPanel, 8)}});
//   Template t = start;
//   runPlan(t, w, d, plan);
Template frame(Template t, std::initializer_list<std::pair<std::string_view, std::string_view>> pieces);

// Fill rules on a plain text: every occurrence (or the first) of word is
// replaced, the inserted value is not searched again. With ignoreCase, ASCII
// letters compare without case.
std::string fillText(std::string_view text, std::string_view word, std::string_view value, bool once = false,
                     bool ignoreCase = false);

}  // namespace qv

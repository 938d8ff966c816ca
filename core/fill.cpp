#include "core/fill.hpp"

#include <algorithm>
#include <cstring>


namespace qv {
namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Position of word in text from pos, or npos. UTF-8 is self-synchronising,
// so a match of a whole word always starts on a character boundary.
size_t findExact(std::string_view text, std::string_view word, size_t pos) {
#if defined(__GLIBC__)
    // glibc's memmem is much faster than a first-byte scan on Chinese text,
    // where a word's lead byte occurs everywhere.
    if (pos > text.size()) return std::string_view::npos;
    const void* at = memmem(text.data() + pos, text.size() - pos, word.data(), word.size());
    return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : std::string_view::npos;
#else
    return text.find(word, pos);
#endif
}

size_t findWord(std::string_view text, std::string_view word, size_t pos, bool ignoreCase) {
    if (!ignoreCase) return findExact(text, word, pos);
    auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(), word.begin(), word.end(),
                          [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
    return it == text.end() ? std::string_view::npos : static_cast<size_t>(it - text.begin());
}

}  // namespace

namespace {

constexpr char kValueMark = '\xFF';

// Where c next occurs in [from, end), or end.
const char* findByte(const char* from, const char* end, char c) {
    const void* at = std::memchr(from, static_cast<unsigned char>(c), static_cast<size_t>(end - from));
    return at ? static_cast<const char*>(at) : end;
}

// Template text into out (its buffer reused): every lone LF becomes CR LF,
// as lfToCrlf does, and a stray mark byte, which template text never holds
// (it is UTF-8) but an odd source might, becomes U+FFFD. One pass: each of
// the two bytes is looked for once over the whole text.
void toTemplateText(std::string_view lfText, std::string& out) {
    out.clear();
    out.reserve(lfText.size() + lfText.size() / 16);
    const char* p = lfText.data();
    const char* end = p + lfText.size();
    const char* lf = findByte(p, end, '\n');
    const char* mark = findByte(p, end, kValueMark);
    for (;;) {
        const char* stop = std::min(lf, mark);
        out.append(p, stop);
        if (stop == end) break;
        if (stop == lf) {
            if (stop == lfText.data() || stop[-1] != '\r') out += '\r';
            out += '\n';
            lf = findByte(stop + 1, end, '\n');
        } else {
            out.append("\xEF\xBF\xBD");
            mark = findByte(stop + 1, end, kValueMark);
        }
        p = stop + 1;
    }
}

// Template text holds no mark byte, so a word holding one can never be in it
// (and must not match the marks of values).
bool canBeInTemplate(std::string_view word) { return !word.empty() && word.find(kValueMark) == std::string_view::npos; }

}  // namespace

Template::Template(std::string_view lfText) { toTemplateText(lfText, text_); }

Template& Template::fill(std::string_view word, std::string_view value) {
    fillValue(word, value, false);
    return *this;
}

Template& Template::fillOnce(std::string_view word, std::string_view value) {
    fillValue(word, value, true);
    return *this;
}

Template& Template::fillPiece(std::string_view word, std::string_view lfPiece) {
    filledWords_.emplace_back(word);
    if (!canBeInTemplate(word)) return *this;
    size_t at = findExact(text_, word, 0);
    if (at == std::string::npos) return *this;
    std::string piece;
    toTemplateText(lfPiece, piece);
    // A piece holds no marks, so the marks keep their order and runs_ stays.
    spareText_.clear();
    spareText_.reserve(text_.size() + piece.size());
    size_t start = 0;
    while (at != std::string::npos) {
        spareText_.append(text_, start, at - start);
        spareText_.append(piece);
        start = at + word.size();
        at = findExact(text_, word, start);
    }
    spareText_.append(text_, start, std::string::npos);
    text_.swap(spareText_);
    return *this;
}

void Template::fillValue(std::string_view word, std::string_view value, bool once) {
    filledWords_.emplace_back(word);
    if (!canBeInTemplate(word)) return;
    size_t at = findExact(text_, word, 0);
    if (at == std::string::npos) return;
    const bool placesMarks = !value.empty();  // an empty value just deletes the word
    const size_t valueIndex = values_.size();
    if (placesMarks) values_.emplace_back(value);

    // The new run list: the old marks in order, the new ones between them.
    spareRuns_.clear();
    auto addRun = [this](size_t valueIndex, size_t marks) {
        if (!spareRuns_.empty() && spareRuns_.back().value == valueIndex) spareRuns_.back().marks += marks;
        else spareRuns_.push_back({valueIndex, marks});
    };
    size_t oldAhead = 0;  // old marks not yet passed
    for (const auto& run : runs_) oldAhead += run.marks;
    size_t oldRun = 0, oldUsed = 0;
    // Carries the old marks in text_[from, to) into the new run list.
    auto passOldMarks = [&](size_t from, size_t to) {
        size_t count = 0;
        const char* end = text_.data() + to;
        for (const char* p = text_.data() + from; count < oldAhead; ++p, ++count) {
            p = findByte(p, end, kValueMark);
            if (p == end) break;
        }
        oldAhead -= count;
        while (count > 0) {
            size_t take = std::min(count, runs_[oldRun].marks - oldUsed);
            addRun(runs_[oldRun].value, take);
            count -= take;
            oldUsed += take;
            if (oldUsed == runs_[oldRun].marks) {
                ++oldRun;
                oldUsed = 0;
            }
        }
    };

    // Each word becomes at most one byte, so the text is rewritten in place:
    // what is written never passes what is still to be searched.
    char* text = text_.data();
    size_t write = at;
    passOldMarks(0, at);
    for (;;) {
        if (placesMarks) {
            text[write++] = kValueMark;
            addRun(valueIndex, 1);
        }
        size_t from = at + word.size();
        size_t next = once ? std::string::npos : findExact(text_, word, from);
        size_t to = next == std::string::npos ? text_.size() : next;
        passOldMarks(from, to);
        if (write != from) std::memmove(text + write, text + from, to - from);
        write += to - from;
        if (next == std::string::npos) break;
        at = next;
    }
    text_.resize(write);
    runs_.swap(spareRuns_);
}

std::string Template::str() const {
    if (runs_.empty()) return text_;
    size_t total = text_.size();
    for (const auto& run : runs_) total += run.marks * values_[run.value].size() - run.marks;
    std::string out;
    out.reserve(total);
    const char* p = text_.data();
    const char* end = p + text_.size();
    auto run = runs_.begin();
    size_t left = run->marks;
    for (const char* mark = findByte(p, end, kValueMark); mark != end; mark = findByte(p, end, kValueMark)) {
        out.append(p, mark);
        out.append(values_[run->value]);
        if (--left == 0 && ++run != runs_.end()) left = run->marks;
        p = mark + 1;
    }
    out.append(p, end);
    return out;
}

std::vector<std::string> Template::leftoverWords() const {
    std::vector<std::string> left;
    for (const auto& word : filledWords_) {
        if (!canBeInTemplate(word) || std::find(left.begin(), left.end(), word) != left.end()) continue;
        if (findExact(text_, word, 0) != std::string::npos) left.push_back(word);
    }
    return left;
}

std::string fillText(std::string_view text, std::string_view word, std::string_view value, bool once, bool ignoreCase) {
    if (word.empty() || text.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    size_t at = findWord(text, word, 0, ignoreCase);
    while (at != std::string_view::npos) {
        out.append(text.substr(start, at - start));
        out.append(value);
        start = at + word.size();
        if (once) break;
        at = findWord(text, word, start, ignoreCase);
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace qv

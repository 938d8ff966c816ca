#include "core/fill.hpp"

#include <algorithm>
#include <cstring>

#include "core/text.hpp"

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

// Template text never holds the mark byte (it is UTF-8); a stray one from
// an odd source becomes U+FFFD.
std::string templateText(std::string_view lfText) {
    std::string text = lfToCrlf(lfText);
    if (text.find(kValueMark) == std::string::npos) return text;
    return fillText(text, std::string_view(&kValueMark, 1), "\xEF\xBF\xBD");
}

}  // namespace

Template::Template(std::string_view lfText) : text_(templateText(lfText)) {}

Template& Template::fill(std::string_view word, std::string_view value) {
    replace(word, value, false, false);
    return *this;
}

Template& Template::fillOnce(std::string_view word, std::string_view value) {
    replace(word, value, true, false);
    return *this;
}

Template& Template::fillPiece(std::string_view word, std::string_view lfPiece) {
    replace(word, templateText(lfPiece), false, true);
    return *this;
}

void Template::replace(std::string_view word, std::string_view value, bool once, bool valueIsTemplate) {
    filledWords_.emplace_back(word);
    if (word.empty()) return;
    size_t at = findExact(text_, word, 0);
    if (at == std::string::npos) return;

    std::string text;
    text.reserve(text_.size() + (valueIsTemplate ? value.size() : 0));
    std::vector<std::string> values;
    values.reserve(values_.size() + 1);
    size_t nextOld = 0;  // the next old value to carry over
    size_t start = 0;
    auto copyTemplate = [&](size_t from, size_t to) {
        std::string_view chunk(text_.data() + from, to - from);
        for (size_t mark = chunk.find(kValueMark); mark != std::string_view::npos; mark = chunk.find(kValueMark, mark + 1))
            values.push_back(std::move(values_[nextOld++]));
        text.append(chunk);
    };
    while (at != std::string::npos) {
        copyTemplate(start, at);
        if (valueIsTemplate) {
            text.append(value);
        } else if (!value.empty()) {
            text += kValueMark;
            values.emplace_back(value);
        }
        start = at + word.size();
        if (once) break;
        at = findExact(text_, word, start);
    }
    copyTemplate(start, text_.size());
    text_ = std::move(text);
    values_ = std::move(values);
}

std::string Template::str() const {
    size_t total = text_.size();
    for (const auto& value : values_) total += value.size();
    std::string out;
    out.reserve(total);
    size_t start = 0, next = 0;
    for (size_t mark = text_.find(kValueMark); mark != std::string::npos; mark = text_.find(kValueMark, start)) {
        out.append(text_, start, mark - start);
        out += values_[next++];
        start = mark + 1;
    }
    out.append(text_, start, std::string::npos);
    return out;
}

std::vector<std::string> Template::leftoverWords() const {
    std::vector<std::string> left;
    for (const auto& word : filledWords_) {
        if (word.empty() || std::find(left.begin(), left.end(), word) != left.end()) continue;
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

#include "core/fill.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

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

Template::Template(std::string_view lfText) {
    if (!lfText.empty()) segments_.push_back({lfToCrlf(lfText), false});
}

Template& Template::fill(std::string_view word, std::string_view value) {
    replace(word, value, false, false);
    return *this;
}

Template& Template::fillOnce(std::string_view word, std::string_view value) {
    replace(word, value, true, false);
    return *this;
}

Template& Template::fillPiece(std::string_view word, std::string_view lfPiece) {
    replace(word, lfToCrlf(lfPiece), false, true);
    return *this;
}

void Template::replace(std::string_view word, std::string_view value, bool once, bool valueIsTemplate) {
    filledWords_.emplace_back(word);
    if (word.empty()) return;
    // Segments before the first match stay where they are.
    size_t first = 0;
    while (first < segments_.size() && (segments_[first].value || findExact(segments_[first].text, word, 0) == std::string_view::npos))
        ++first;
    if (first == segments_.size()) return;
    std::vector<Segment> out;
    out.reserve(segments_.size() + 8);
    std::move(segments_.begin(), segments_.begin() + static_cast<std::ptrdiff_t>(first), std::back_inserter(out));
    bool done = false;
    for (auto& seg : std::span(segments_).subspan(first)) {
        if (seg.value || done) {
            out.push_back(std::move(seg));
            continue;
        }
        std::string_view text = seg.text;
        size_t start = 0;
        size_t at = findExact(text, word, 0);
        if (at == std::string_view::npos) {
            out.push_back(std::move(seg));
            continue;
        }
        // Consecutive template text is merged so segments stay few.
        std::string pending;
        auto flushTemplate = [&] {
            if (pending.empty()) return;
            if (!out.empty() && !out.back().value) out.back().text += pending;
            else out.push_back({std::move(pending), false});
            pending.clear();
        };
        while (at != std::string_view::npos) {
            pending.append(text.substr(start, at - start));
            if (valueIsTemplate) {
                pending.append(value);
            } else if (!value.empty()) {
                flushTemplate();
                if (!out.empty() && out.back().value) out.back().text.append(value);
                else out.push_back({std::string(value), true});
            }
            start = at + word.size();
            if (once) {
                done = true;
                break;
            }
            at = findExact(text, word, start);
        }
        pending.append(text.substr(start));
        flushTemplate();
    }
    segments_ = std::move(out);
}

std::string Template::str() const {
    size_t total = 0;
    for (const auto& seg : segments_) total += seg.text.size();
    std::string out;
    out.reserve(total);
    for (const auto& seg : segments_) out += seg.text;
    return out;
}

std::vector<std::string> Template::leftoverWords() const {
    std::vector<std::string> left;
    for (const auto& word : filledWords_) {
        if (word.empty() || std::find(left.begin(), left.end(), word) != left.end()) continue;
        for (const auto& seg : segments_) {
            if (!seg.value && seg.text.find(word) != std::string::npos) {
                left.push_back(word);
                break;
            }
        }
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

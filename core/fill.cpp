#include "core/fill.hpp"

#include <algorithm>

#include "core/text.hpp"

namespace qv {
namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Position of word in text from pos, or npos. UTF-8 is self-synchronising,
// so a match of a whole word always starts on a character boundary.
size_t findWord(std::string_view text, std::string_view word, size_t pos, bool ignoreCase) {
    if (!ignoreCase) return text.find(word, pos);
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
    std::vector<Segment> out;
    out.reserve(segments_.size());
    bool done = false;
    for (auto& seg : segments_) {
        if (seg.value || done) {
            out.push_back(std::move(seg));
            continue;
        }
        std::string_view text = seg.text;
        size_t start = 0;
        size_t at = text.find(word);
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
            at = text.find(word, start);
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

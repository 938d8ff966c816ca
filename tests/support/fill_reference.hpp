#pragma once
// The template fill rules written the plain way, to hold qv::Template to: a
// list of segments, each template text or a value. Neighbouring stretches
// of template text are one segment (deleting a word joins the text on either
// side of it), and a fill looks for its word in each text segment with
// std::string::find, left to right, a match not overlapping the one before.
// Header only: the fuzz targets use it as well as the unit tests.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

class ReferenceTemplate {
public:
    explicit ReferenceTemplate(std::string_view lfText) { segments_.push_back({false, templateText(lfText)}); }

    ReferenceTemplate& fill(std::string_view word, std::string_view value) { return replace(word, std::string(value), Mode::Value, false); }
    ReferenceTemplate& fillOnce(std::string_view word, std::string_view value) { return replace(word, std::string(value), Mode::Value, true); }
    ReferenceTemplate& fillPiece(std::string_view word, std::string_view lfPiece) {
        return replace(word, templateText(lfPiece), Mode::Piece, false);
    }

    std::string str() const {
        std::string out;
        for (const auto& segment : segments_) out += segment.text;
        return out;
    }

    // The filled words (each once, first fill first) still found in template text.
    std::vector<std::string> leftoverWords() const {
        std::vector<std::string> left;
        for (const auto& word : words_) {
            if (word.empty() || std::find(left.begin(), left.end(), word) != left.end()) continue;
            for (const auto& segment : segments_)
                if (!segment.value && segment.text.find(word) != std::string::npos) {
                    left.push_back(word);
                    break;
                }
        }
        return left;
    }

    // Template text: the bytes 0xFE and 0xFF (never in UTF-8) become U+FFFD,
    // then each LF without a CR before it becomes CR LF.
    static std::string templateText(std::string_view lfText) {
        std::string utf8;
        for (char c : lfText) {
            if (static_cast<unsigned char>(c) >= 0xFE) utf8 += "\xEF\xBF\xBD";
            else utf8 += c;
        }
        std::string out;
        for (size_t i = 0; i < utf8.size(); ++i) {
            if (utf8[i] == '\n' && (i == 0 || utf8[i - 1] != '\r')) out += '\r';
            out += utf8[i];
        }
        return out;
    }

private:
    enum class Mode { Value, Piece };
    struct Segment {
        bool value;
        std::string text;
    };

    ReferenceTemplate& replace(std::string_view word, const std::string& insert, Mode mode, bool once) {
        words_.emplace_back(word);
        if (word.empty()) return *this;
        std::vector<Segment> out;
        auto addText = [&out](const std::string& text) {
            if (text.empty()) return;
            if (!out.empty() && !out.back().value) out.back().text += text;
            else out.push_back({false, text});
        };
        bool done = false;
        for (const auto& segment : segments_) {
            if (segment.value) {
                out.push_back(segment);
                continue;
            }
            const std::string& text = segment.text;
            size_t from = 0;
            for (size_t at = text.find(word); !done && at != std::string::npos; at = text.find(word, from)) {
                addText(text.substr(from, at - from));
                if (mode == Mode::Piece) addText(insert);
                else if (!insert.empty()) out.push_back({true, insert});
                from = at + word.size();
                done = once;
            }
            addText(text.substr(from));
        }
        segments_ = std::move(out);
        return *this;
    }

    std::vector<Segment> segments_;
    std::vector<std::string> words_;
};

}  // namespace qv::test

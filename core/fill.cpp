#include "core/fill.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

// SSE2 is part of every x86-64 processor; AVX2 is used where the processor
// has it (GCC and Clang can build a function for it and ask at run time).
#if defined(__SSE2__) || defined(_M_X64)
#define QV_FILL_SSE2 1
#include <emmintrin.h>
#else
#define QV_FILL_SSE2 0
#endif
#if QV_FILL_SSE2 && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QV_FILL_AVX2 1
#include <immintrin.h>
#else
#define QV_FILL_AVX2 0
#endif

namespace qv {
namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Search for word from pos without vector instructions: the end of a text
// too short for a vector step, or all of it on other processors.
size_t findFrom(std::string_view text, std::string_view word, size_t pos) {
#if defined(__GLIBC__)
    // glibc's memmem is much faster than a first-byte scan on Chinese text,
    // where a word's lead byte occurs everywhere.
    const void* at = memmem(text.data() + pos, text.size() - pos, word.data(), word.size());
    return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : std::string_view::npos;
#else
    return text.find(word, pos);
#endif
}

#if QV_FILL_SSE2
// The vector part of a search: looks at many places at a time, a place being
// a candidate when the word's first and last bytes are both there (rare on
// Chinese text even where the lead byte is common); candidates are confirmed
// with memcmp. Nothing is set up per search, which matters to a fill of many
// close matches (glibc's memmem costs more per call than the search between
// two of them). Returns the match, or npos with pos at the first place it
// did not look at. Word of two bytes or more.
size_t findVectorSse2(std::string_view text, std::string_view word, size_t& pos) {
    const char* s = text.data();
    const size_t n = text.size(), k = word.size();
    const __m128i first = _mm_set1_epi8(word.front());
    const __m128i last = _mm_set1_epi8(word.back());
    for (; pos + k + 31 <= n; pos += 32) {
        __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + pos));
        __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + pos + k - 1));
        __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + pos + 16));
        __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + pos + 16 + k - 1));
        auto c0 = static_cast<uint32_t>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a0, first), _mm_cmpeq_epi8(b0, last))));
        auto c1 = static_cast<uint32_t>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a1, first), _mm_cmpeq_epi8(b1, last))));
        for (uint32_t candidates = c0 | c1 << 16; candidates != 0; candidates &= candidates - 1) {
            size_t at = pos + static_cast<size_t>(std::countr_zero(candidates));
            if (std::memcmp(s + at + 1, word.data() + 1, k - 2) == 0) return at;
        }
    }
    return std::string_view::npos;
}
#endif

#if QV_FILL_AVX2
// findVectorSse2 with 32 places in one register.
__attribute__((target("avx2"))) size_t findVectorAvx2(std::string_view text, std::string_view word, size_t& pos) {
    const char* s = text.data();
    const size_t n = text.size(), k = word.size();
    const __m256i first = _mm256_set1_epi8(word.front());
    const __m256i last = _mm256_set1_epi8(word.back());
    for (; pos + k + 31 <= n; pos += 32) {
        __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + pos));
        __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + pos + k - 1));
        auto candidates = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, last))));
        for (; candidates != 0; candidates &= candidates - 1) {
            size_t at = pos + static_cast<size_t>(std::countr_zero(candidates));
            if (std::memcmp(s + at + 1, word.data() + 1, k - 2) == 0) return at;
        }
    }
    return std::string_view::npos;
}

const bool kHasAvx2 = [] {
    __builtin_cpu_init();  // may run before libgcc's own start-up code
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// Position of word in text from pos, or npos. UTF-8 is self-synchronising,
// so a match of a whole word always starts on a character boundary.
size_t findExact(std::string_view text, std::string_view word, size_t pos) {
    if (pos > text.size()) return std::string_view::npos;
#if QV_FILL_SSE2
    if (word.size() >= 2) {
#if QV_FILL_AVX2
        size_t at = kHasAvx2 ? findVectorAvx2(text, word, pos) : findVectorSse2(text, word, pos);
#else
        size_t at = findVectorSse2(text, word, pos);
#endif
        if (at != std::string_view::npos) return at;
    }
#endif
    return findFrom(text, word, pos);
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

// The first byte in [p, end) that is a or b, or end.
const char* findEitherByte(const char* p, const char* end, char a, char b) {
#if QV_FILL_SSE2
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b);
    auto hits = [&](const char* at) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_or_si128(_mm_cmpeq_epi8(bytes, va), _mm_cmpeq_epi8(bytes, vb));
    };
    // Sixty-four bytes a step while nothing is found, then the sixteen with the byte.
    for (; end - p >= 64; p += 64) {
        __m128i any = _mm_or_si128(_mm_or_si128(hits(p), hits(p + 16)), _mm_or_si128(hits(p + 32), hits(p + 48)));
        if (_mm_movemask_epi8(any) != 0) break;
    }
    for (; end - p >= 16; p += 16) {
        auto found = static_cast<unsigned>(_mm_movemask_epi8(hits(p)));
        if (found != 0) return p + std::countr_zero(found);
    }
#endif
    for (; p != end; ++p)
        if (*p == a || *p == b) return p;
    return end;
}

// Template text into out (its buffer reused): every lone LF becomes CR LF,
// as lfToCrlf does, and a stray mark byte, which template text never holds
// (it is UTF-8) but an odd source might, becomes U+FFFD. The text is looked
// through in blocks that are copied while they are still in cache, so a large
// text is read from memory once.
void toTemplateText(std::string_view lfText, std::string& out) {
    constexpr size_t kBlock = 64 * 1024;
    out.clear();
    out.reserve(lfText.size() + lfText.size() / 16);
    const char* p = lfText.data();
    const char* end = p + lfText.size();
    while (p != end) {
        const char* blockEnd = p + std::min(kBlock, static_cast<size_t>(end - p));
        const char* stop = findEitherByte(p, blockEnd, '\n', kValueMark);
        out.append(p, stop);
        p = stop;
        if (stop == blockEnd) continue;
        ++p;
        if (*stop == '\n') {
            if (stop == lfText.data() || stop[-1] != '\r') out += '\r';
            out += '\n';
        } else {
            out.append("\xEF\xBF\xBD");
        }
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
    if (placesMarks) values_.push_back({std::string(value), word.size(), 0});

    // The new run list: the old marks in order, the new ones between them.
    spareRuns_.clear();
    auto addRun = [this](size_t value, size_t marks) {
        if (!spareRuns_.empty() && spareRuns_.back().value == value) spareRuns_.back().marks += marks;
        else spareRuns_.push_back({value, marks});
    };
    size_t oldRun = 0, oldUsed = 0;
    // Carries the old marks in text_[from, to) over; looks no further once
    // all of them are passed.
    auto passOldMarks = [&](size_t from, size_t to) {
        const char* p = text_.data() + from;
        const char* end = text_.data() + to;
        while (oldRun < runs_.size() && (p = findByte(p, end, kValueMark)) != end) {
            const MarkRun& run = runs_[oldRun];
            addRun(run.value, 1);
            p += values_[run.value].width;
            if (++oldUsed == run.marks) {
                ++oldRun;
                oldUsed = 0;
            }
        }
    };

    // A value's marks take the place of its word's bytes, in place. Deleting
    // a word moves the text after it down, also in place.
    char* text = text_.data();
    size_t read = 0, write = 0, placed = 0;
    while (at != std::string::npos) {
        passOldMarks(read, at);
        if (placesMarks) {
            std::memset(text + at, kValueMark, word.size());
            addRun(valueIndex, 1);
            ++placed;
        } else {
            if (write != read) std::memmove(text + write, text + read, at - read);
            write += at - read;
        }
        read = at + word.size();
        at = once ? std::string::npos : findExact(text_, word, read);
    }
    passOldMarks(read, text_.size());
    if (placesMarks) {
        values_.back().marks = placed;
    } else {
        std::memmove(text + write, text + read, text_.size() - read);
        text_.resize(write + text_.size() - read);
    }
    runs_.swap(spareRuns_);
}

std::string Template::str() const {
    if (runs_.empty()) return text_;
    size_t total = text_.size();
    for (const auto& value : values_) total = total - value.marks * value.width + value.marks * value.text.size();
    std::string out;
    out.reserve(total);
    const char* p = text_.data();
    const char* end = p + text_.size();
    auto run = runs_.begin();
    size_t left = run->marks;
    for (const char* mark = findByte(p, end, kValueMark); mark != end; mark = findByte(p, end, kValueMark)) {
        const Value& value = values_[run->value];
        out.append(p, mark);
        out.append(value.text);
        p = mark + value.width;
        if (--left == 0 && ++run != runs_.end()) left = run->marks;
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

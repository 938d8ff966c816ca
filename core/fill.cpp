#include "core/fill.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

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
constexpr char kDeletedMark = '\xFE';

bool isMark(char c) { return static_cast<unsigned char>(c) >= 0xFE; }

// A byte that can start a word the index finds: a UTF-8 lead byte.
bool isLeadByte(char c) {
    auto b = static_cast<unsigned char>(c);
    return b >= 0xC0 && b < 0xFE;
}

// The first byte in [p, end) that is a line feed or a mark byte, or end.
const char* findLineEndOrMark(const char* p, const char* end) {
#if QV_FILL_SSE2
    const __m128i lf = _mm_set1_epi8('\n'), marks = _mm_set1_epi8(kDeletedMark);
    auto hits = [&](const char* at) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(_mm_max_epu8(bytes, marks), bytes));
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
        if (*p == '\n' || isMark(*p)) return p;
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
        const char* stop = findLineEndOrMark(p, blockEnd);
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
bool canBeInTemplate(std::string_view word) {
    return !word.empty() && std::none_of(word.begin(), word.end(), isMark);
}

// Words the index finds: those starting with a UTF-8 lead byte, as the
// window's words do, at least as long as the index's key.
constexpr size_t kKeyBytes = 3;
bool indexable(std::string_view word) { return word.size() >= kKeyBytes && isLeadByte(word.front()); }

uint32_t keyHash(const char* p, unsigned bits) {
    uint32_t key = static_cast<uint32_t>(static_cast<unsigned char>(p[0])) << 16 |
                   static_cast<uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
                   static_cast<uint32_t>(static_cast<unsigned char>(p[2]));
    return (key * 0x9E3779B1u) >> (32 - bits);
}

// The places in text of lead bytes with a key's length of text from them, in order.
void leadPlaces(std::string_view text, std::vector<uint32_t>& out) {
    out.clear();
    if (text.size() < kKeyBytes) return;
    const char* s = text.data();
    const size_t last = text.size() - kKeyBytes;  // the last place with a whole key
    size_t p = 0;
#if QV_FILL_SSE2
    // Lead bytes other than the marks are 0xC0 … 0xFD, as signed bytes -64 … -3.
    const __m128i above = _mm_set1_epi8(-65), below = _mm_set1_epi8(-2);
    for (; p + 16 <= last + 1; p += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p));
        auto found = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(bytes, above), _mm_cmplt_epi8(bytes, below))));
        for (; found != 0; found &= found - 1) out.push_back(static_cast<uint32_t>(p + static_cast<size_t>(std::countr_zero(found))));
    }
#endif
    for (; p <= last; ++p)
        if (isLeadByte(s[p])) out.push_back(static_cast<uint32_t>(p));
}

// The end of a match of word at place p of text, passing over deleted marks
// between its bytes, or npos.
size_t matchEnd(std::string_view text, std::string_view word, size_t p, bool anyDeleted) {
    const size_t n = text.size(), k = word.size();
    if (text[p] != word[0]) return std::string_view::npos;
    // Words of a window often differ only in their last bytes ("图片1", "图片2"), so those are compared first.
    if (!anyDeleted)
        return p + k <= n && text[p + k - 1] == word[k - 1] && std::memcmp(text.data() + p + 1, word.data() + 1, k - 2) == 0
                   ? p + k
                   : std::string_view::npos;
    size_t i = 1, j = p + 1;
    for (; i < k; ++j) {
        if (j == n) return std::string_view::npos;
        if (text[j] == kDeletedMark) continue;
        if (text[j] != word[i]) return std::string_view::npos;
        ++i;
    }
    return j;
}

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

void Template::sortPlacements() {
    if (placedSorted_) return;
    std::sort(placed_.begin(), placed_.end(), [](const Placement& a, const Placement& b) { return a.at < b.at; });
    placedSorted_ = true;
}

void Template::dropIndex() {
    indexed_ = false;
    searchesSinceMove_ = 0;
    reKeyed_.clear();
}

void Template::compact() {
    if (deletedBytes_ == 0) return;
    dropIndex();
    sortPlacements();
    char* s = text_.data();
    const size_t n = text_.size();
    size_t read = 0, write = 0;
    auto placement = placed_.begin();
    while (true) {
        const void* found = std::memchr(s + read, static_cast<unsigned char>(kDeletedMark), n - read);
        size_t gap = found ? static_cast<size_t>(static_cast<const char*>(found) - s) : n;
        for (; placement != placed_.end() && placement->at < gap; ++placement) placement->at -= read - write;
        if (write != read) std::memmove(s + write, s + read, gap - read);
        write += gap - read;
        if (gap == n) break;
        for (read = gap; read < n && s[read] == kDeletedMark;) ++read;
    }
    text_.resize(write);
    deletedBytes_ = 0;
}

void Template::buildIndex() {
    compact();
    std::vector<uint32_t> places;
    leadPlaces(text_, places);
    // Keys are sorted into buckets by counting: about one place a bucket.
    indexBits_ = std::clamp(static_cast<unsigned>(std::bit_width(places.size())), 6u, 16u);
    std::vector<uint32_t> keys(places.size());
    bucketEnds_.assign(size_t{1} << indexBits_, 0);
    for (size_t i = 0; i < places.size(); ++i) {
        keys[i] = keyHash(text_.data() + places[i], indexBits_);
        ++bucketEnds_[keys[i]];
    }
    uint32_t sum = 0;
    for (auto& end : bucketEnds_) end = sum += end;
    // Placed from the back, each bucket's end counts down to its start and
    // its places come out in text order.
    indexPlaces_.resize(places.size());
    for (size_t i = places.size(); i-- > 0;) indexPlaces_[--bucketEnds_[keys[i]]] = places[i];
    // bucketEnds_ now holds the starts; a bucket's end is the next one's start.
    std::rotate(bucketEnds_.begin(), bucketEnds_.begin() + 1, bucketEnds_.end());
    bucketEnds_.back() = static_cast<uint32_t>(places.size());
    reKeyed_.clear();
    indexed_ = true;
}

Template& Template::index() {
    if (!indexed_ && text_.size() < UINT32_MAX) buildIndex();
    return *this;
}

bool Template::matchesFromIndex(std::string_view word, bool once) {
    if (!indexed_) {
        // A text filled once is searched; the index pays from the second word on.
        if (searchesSinceMove_ == 0 || text_.size() >= UINT32_MAX) return false;
        buildIndex();
    }
    const uint32_t bucket = keyHash(word.data(), indexBits_);
    const uint32_t* place = indexPlaces_.data() + (bucket == 0 ? 0 : bucketEnds_[bucket - 1]);
    const uint32_t* placesEnd = indexPlaces_.data() + bucketEnds_[bucket];
    const uint32_t* extra = reKeyed_.data();
    const uint32_t* extrasEnd = extra + reKeyed_.size();
    size_t next = 0;  // places before it are inside the last match
    while (place != placesEnd || extra != extrasEnd) {
        size_t p = (extra == extrasEnd || (place != placesEnd && *place <= *extra)) ? *place : *extra;
        while (place != placesEnd && *place == p) ++place;
        while (extra != extrasEnd && *extra == p) ++extra;
        if (p < next) continue;
        size_t end = matchEnd(text_, word, p, deletedBytes_ != 0);
        if (end == std::string_view::npos) continue;
        matches_.emplace_back(p, end);
        if (once) break;
        next = end;
    }
    return true;
}

void Template::findMatches(std::string_view word, bool once) {
    matches_.clear();
    if (indexable(word) && matchesFromIndex(word, once)) return;
    ++searchesSinceMove_;
    // The search of the whole text needs it joined.
    if (deletedBytes_ != 0) compact();
    for (size_t at = findExact(text_, word, 0); at != std::string::npos; at = findExact(text_, word, at + word.size())) {
        matches_.emplace_back(at, at + word.size());
        if (once) break;
    }
}

Template& Template::fillPiece(std::string_view word, std::string_view lfPiece) {
    filledWords_.emplace_back(word);
    if (!canBeInTemplate(word)) return *this;
    compact();
    size_t at = findExact(text_, word, 0);
    if (at == std::string::npos) return *this;
    dropIndex();
    std::string piece;
    toTemplateText(lfPiece, piece);
    sortPlacements();
    spareText_.clear();
    spareText_.reserve(text_.size() + piece.size());
    size_t start = 0;
    auto placement = placed_.begin();
    while (at != std::string::npos) {
        // Values before this occurrence move by what the pieces before it added.
        for (; placement != placed_.end() && placement->at < at; ++placement) placement->at += spareText_.size() - start;
        spareText_.append(text_, start, at - start);
        spareText_.append(piece);
        start = at + word.size();
        at = findExact(text_, word, start);
    }
    for (; placement != placed_.end(); ++placement) placement->at += spareText_.size() - start;
    spareText_.append(text_, start, std::string::npos);
    text_.swap(spareText_);
    return *this;
}

void Template::fillValue(std::string_view word, std::string_view value, bool once) {
    filledWords_.emplace_back(word);
    if (!canBeInTemplate(word)) return;
    findMatches(word, once);
    if (matches_.empty()) return;
    char* s = text_.data();
    if (value.empty()) {
        // Deleted in place; a place just before the word whose key ran into
        // it is now keyed wrongly and is looked at by every search.
        for (auto [at, end] : matches_) {
            std::memset(s + at, kDeletedMark, end - at);
            deletedBytes_ += word.size();
            if (!indexed_) continue;
            for (size_t back = 1; back < kKeyBytes && back <= at; ++back) {
                if (!isLeadByte(s[at - back])) continue;
                auto p = static_cast<uint32_t>(at - back);
                auto it = std::lower_bound(reKeyed_.begin(), reKeyed_.end(), p);
                if (it == reKeyed_.end() || *it != p) reKeyed_.insert(it, p);
            }
        }
        return;
    }
    const size_t valueAt = valueText_.size();
    valueText_.append(value);
    if (!placed_.empty() && placed_.back().at > matches_.front().first) placedSorted_ = false;
    for (auto [at, end] : matches_) {
        std::memset(s + at, kValueMark, end - at);
        deletedBytes_ -= end - at - word.size();  // deleted marks the match passed over
        placed_.push_back({at, end - at, valueAt, value.size()});
    }
}

std::string Template::str() const {
    std::vector<Placement> sorted;
    const std::vector<Placement>* placed = &placed_;
    if (!placedSorted_) {
        sorted = placed_;
        std::sort(sorted.begin(), sorted.end(), [](const Placement& a, const Placement& b) { return a.at < b.at; });
        placed = &sorted;
    }
    size_t total = text_.size() - deletedBytes_;
    for (const auto& p : *placed) total = total - p.width + p.valueSize;
    std::string out;
    out.reserve(total);
    auto appendText = [&](size_t from, size_t to) {
        if (deletedBytes_ == 0) {
            out.append(text_, from, to - from);
            return;
        }
        const char* p = text_.data() + from;
        const char* end = text_.data() + to;
        while (p != end) {
            const void* found = std::memchr(p, static_cast<unsigned char>(kDeletedMark), static_cast<size_t>(end - p));
            const char* gap = found ? static_cast<const char*>(found) : end;
            out.append(p, gap);
            for (p = gap; p != end && *p == kDeletedMark;) ++p;
        }
    };
    size_t from = 0;
    for (const auto& p : *placed) {
        appendText(from, p.at);
        out.append(valueText_, p.valueAt, p.valueSize);
        from = p.at + p.width;
    }
    appendText(from, text_.size());
    return out;
}

std::vector<std::string> Template::leftoverWords() const {
    std::string joined;
    if (deletedBytes_ != 0) {
        joined.reserve(text_.size() - deletedBytes_);
        std::copy_if(text_.begin(), text_.end(), std::back_inserter(joined), [](char c) { return c != kDeletedMark; });
    }
    std::string_view text = deletedBytes_ != 0 ? std::string_view(joined) : std::string_view(text_);
    std::vector<std::string> left;
    for (const auto& word : filledWords_) {
        if (!canBeInTemplate(word) || std::find(left.begin(), left.end(), word) != left.end()) continue;
        if (findExact(text, word, 0) != std::string::npos) left.push_back(word);
    }
    return left;
}

Template frame(Template t, std::initializer_list<std::pair<std::string_view, std::string_view>> pieces) {
    for (const auto& [word, piece] : pieces) t.fillPiece(word, piece);
    t.index();
    return t;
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

/*
 * Reads and edits an INI-style settings file while keeping every line as it was written. Loading
 * splits the bytes into lines; each line keeps its raw text, and section headers and key lines
 * also get a case-folded name that all lookups compare against. The text inside is GBK: a file
 * recognised as UTF-8 is converted once on load and marked with fromUtf8_. get finds the first
 * matching section, then the key before the next section, and returns the value as UTF-8. set
 * checks the names, encodes the value, and either replaces the key line, inserts it after the
 * section's last non-blank line, or appends a new section; bytes joins the lines with CRLF.
 */
#include "core/profile.hpp"

#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/text.hpp"

namespace qv {
namespace {

// Lowercases the ASCII letters that start a character; trail bytes of
// double-byte characters stay as they are.
std::string foldName(std::string_view gbk) {
    // The walk goes character by character, so a trail byte that looks like a capital letter is
    // kept. A two-byte character whose second byte is 0x41 keeps it, while a lone 'A' becomes 'a'.
    std::string out;
    out.reserve(gbk.size());
    for (size_t i = 0; i < gbk.size();) {
        size_t n = gbkCharLength(gbk, i);
        if (n == 1) {
            char c = gbk[i];
            out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        } else {
            out.append(gbk.substr(i, n));
        }
        i += n;
    }
    return out;
}

// The folded form of a name as callers pass it (UTF-8, maybe with blanks).
std::string foldedName(std::string_view utf8) { return foldName(utf8ToGbk(trimBlanks(utf8))); }

// The position of the one-byte character c in GBK bytes, from a character
// boundary on; a trail byte equal to c does not count.
size_t findGbkChar(std::string_view gbk, size_t from, char c) {
    // The walk steps whole characters, so ']' (0x5D), which can also be a GBK trail byte, is
    // matched only as a character of its own. The caller starts at 1, just after the one-byte '['.
    for (size_t i = from; i < gbk.size(); i += gbkCharLength(gbk, i))
        if (gbk[i] == c) return i;
    return std::string_view::npos;
}

std::string_view stripQuotes(std::string_view t) {
    // Only one matching pair is removed. `'a"` stays unchanged, and so does a single quote
    // character.
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front()) return t.substr(1, t.size() - 2);
    return t;
}

// \r, \n and \0 become control characters, and any other escaped character stands for itself, so
// two backslashes give one. A backslash at the very end is kept as it is.
std::string unescape(std::string_view t) {
    std::string out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\' && i + 1 < t.size()) {
            char n = t[++i];
            out += n == 'r' ? '\r' : n == 'n' ? '\n' : n == '0' ? '\0' : n;
        } else {
            out += t[i];
        }
    }
    return out;
}

// The result is a quote, kEscapeMark, the escaped text and a quote. Quotes inside the value need
// no escape because stripQuotes looks only at the two ends.
std::string escape(std::string_view value) {
    std::string out = "\"";
    out.reserve(value.size() + value.size() / 16 + 4);
    out += ProfileFile::kEscapeMark;
    for (char c : value) {
        if (c == '\\') out += "\\\\";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\0') out += "\\0";
        else out += c;
    }
    out += '"';
    return out;
}

// A value that already begins with the mark is escaped too; otherwise it would be read back as
// escaped and lose its backslashes. The explicit length of 3 makes the NUL part of the search set.
bool needsEscape(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos || startsWith(value, ProfileFile::kEscapeMark);
}

// Blanks at either end would be trimmed on reading, and a value that starts and ends with the same
// quote would lose them. For example, "x" is written as ""x"" and read back as "x".
bool needsQuotes(std::string_view value) {
    bool blanks = !value.empty() && (value.front() == ' ' || value.front() == '\t' || value.back() == ' ' || value.back() == '\t');
    return blanks || stripQuotes(value).size() != value.size();
}

// Cuts GBK bytes to at most max bytes without splitting a character.
std::string_view cutGbk(std::string_view gbk, size_t max) {
    if (gbk.size() <= max) return gbk;
    size_t i = 0;
    while (i < gbk.size()) {
        size_t n = gbkCharLength(gbk, i);
        if (i + n > max) break;
        i += n;
    }
    return gbk.substr(0, i);
}

// Whether bytes are GBK (with GB18030's four-byte forms) throughout.
bool isGbk(std::string_view bytes) {
    // A one-byte result at 0x80 or above fails, as does a two-byte form whose second byte is below
    // 0x40, 0x7F or 0xFF, and a four-byte form whose third byte is outside 0x81–0xFE or whose
    // fourth is outside 0x30–0x39. Plain ASCII passes.
    auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (size_t i = 0; i < bytes.size();) {
        size_t n = gbkCharLength(bytes, i);
        if (n == 1 && at(i) >= 0x80) return false;
        if (n == 2 && (at(i + 1) < 0x40 || at(i + 1) == 0x7F || at(i + 1) == 0xFF)) return false;
        if (n == 4 && (at(i + 2) < 0x81 || at(i + 2) == 0xFF || at(i + 3) < 0x30 || at(i + 3) > 0x39)) return false;
        i += n;
    }
    return true;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A file an editor saved in UTF-8: not GBK, and UTF-8 after the UTF-8 mark
// if it has one. What this program writes is always GBK, so a file read
// and written is read the same way again.
bool isUtf8File(std::string_view bytes) {
    // GBK is tested first, so bytes valid in both encodings, ASCII included, are read as GBK. The
    // rest counts as UTF-8 when sanitizeUtf8 leaves it unchanged.
    if (isGbk(bytes)) return false;
    std::string_view text = startsWith(bytes, kUtf8Mark) ? bytes.substr(kUtf8Mark.size()) : bytes;
    return sanitizeUtf8(text) == text;
}

bool hasLineBreakOrNul(std::string_view name) { return name.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

}  // namespace

// Any failure, whether the file is missing or unreadable, gives an empty profile.
ProfileFile ProfileFile::load(const std::filesystem::path& path) {
    FileRead r = readRegularFile(path);
    return fromBytes(r.status == FileRead::Ok ? std::move(r.bytes) : std::string());
}

// A missing file is an empty profile and counts as success. Any other failure returns false and
// leaves profile untouched, so a caller that writes the file back cannot wipe settings it could
// not read.
bool ProfileFile::read(const std::filesystem::path& path, ProfileFile& profile, std::string* error) {
    FileRead r = readRegularFile(path);
    if (r.status == FileRead::Missing) {
        profile = ProfileFile();
        return true;
    }
    if (r.status != FileRead::Ok) {
        if (error) *error = "无法读取 " + pathText(path) + "（" + r.error + "），为免丢失其中的设置，没有改写它";
        return false;
    }
    profile = fromBytes(std::move(r.bytes));
    return true;
}

// CRLF, a lone CR and a lone LF each end one line; a final break adds no empty line. The key name
// is the text before the first '='. '=' is below every GBK trail byte, so a plain byte search is
// enough, unlike for ']'. A header without ']' takes the rest of the line as its name. Lines that
// are neither headers nor key lines keep an empty folded name and are never matched.
ProfileFile ProfileFile::fromBytes(std::string bytes) {
    ProfileFile p;
    if (isUtf8File(bytes)) {
        std::string_view text = bytes;
        if (startsWith(text, kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
        bytes = utf8ToGbk(text);
        p.fromUtf8_ = true;
    }
    std::string_view rest = bytes;
    while (!rest.empty()) {
        size_t end = rest.find_first_of("\r\n");
        std::string_view raw = rest.substr(0, end);
        if (end == std::string_view::npos) rest = {};
        else rest.remove_prefix(end + ((rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ? 2 : 1));
        Line line{std::string(raw), {}, false};
        std::string_view t = trimBlanks(raw);
        if (!t.empty() && t.front() == '[') {
            size_t close = findGbkChar(t, 1, ']');
            line.section = true;
            line.folded = foldName(trimBlanks(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
        } else if (size_t eq = t.find('='); eq != std::string_view::npos) {
            line.folded = foldName(trimBlanks(t.substr(0, eq)));
        }
        p.lines_.push_back(std::move(line));
    }
    return p;
}

// The first match wins; a later section with the same folded name is never read or changed.
size_t ProfileFile::findSection(const std::string& foldedName) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].section && lines_[i].folded == foldedName) return i;
    return std::string::npos;
}

// The search stops at the next section. Lines with an empty folded name are skipped, so a line
// starting with '=' never matches.
size_t ProfileFile::findKey(size_t sectionLine, const std::string& foldedKey) const {
    for (size_t i = sectionLine + 1; i < lines_.size() && !lines_[i].section; ++i)
        if (!lines_[i].folded.empty() && lines_[i].folded == foldedKey) return i;
    return std::string::npos;
}

// Only lines containing '=' get a key name, so raw.find('=') always succeeds here. An escaped
// value is converted to UTF-8 before unescaping; this works because the escapes are ASCII. A plain
// value is cut to kMaxPlainValueBytes at a character boundary.
std::optional<std::string> ProfileFile::get(std::string_view section, std::string_view key) const {
    size_t s = findSection(foldedName(section));
    if (s == std::string::npos) return std::nullopt;
    size_t k = findKey(s, foldedName(key));
    if (k == std::string::npos) return std::nullopt;
    std::string_view raw = lines_[k].raw;
    std::string_view value = stripQuotes(trimBlanks(raw.substr(raw.find('=') + 1)));
    if (startsWith(value, kEscapeMark)) return unescape(gbkToUtf8(value.substr(kEscapeMark.size())));
    return gbkToUtf8(cutGbk(value, kMaxPlainValueBytes));
}

std::string ProfileFile::get(std::string_view section, std::string_view key, std::string_view fallback) const {
    auto value = get(section, key);
    return value ? *value : std::string(fallback);
}

// Produces the UTF-8 form of a value, and decodeValue turns the result back into the value.
// Example: with a limit of L, a value of L/2 UTF-8 bytes or fewer skips the conversion.
std::string ProfileFile::encodeValue(std::string_view value) {
    // A character takes at most twice its UTF-8 bytes in GBK, so only a long
    // value has to be converted to tell whether it fits a plain value.
    bool escapeIt = needsEscape(value) || (value.size() * 2 > kMaxPlainValueBytes && utf8ToGbk(value).size() > kMaxPlainValueBytes);
    if (escapeIt) return escape(value);
    if (needsQuotes(value)) return "\"" + std::string(value) + "\"";
    return std::string(value);
}

// Makes the same choices as encodeValue, but the output is GBK and the length test uses the real
// GBK size. Escaping is done in UTF-8 and then converted; the escapes are ASCII, so they are
// unchanged.
std::string ProfileFile::encodeValueGbk(std::string_view value) {
    if (needsEscape(value)) return utf8ToGbk(escape(value));
    // The limit of a plain value counts GBK bytes, which may be twice the
    // UTF-8 bytes ("À" is 2 bytes in UTF-8 and 4 in GB18030).
    std::string gbk = utf8ToGbk(value);
    if (gbk.size() > kMaxPlainValueBytes) return utf8ToGbk(escape(value));
    if (needsQuotes(value)) return "\"" + gbk + "\"";
    return gbk;
}

// Unlike get, nothing is cut to the plain-value limit, and the text is returned in whatever
// encoding it was given.
std::string ProfileFile::decodeValue(std::string_view raw) {
    std::string_view value = stripQuotes(trimBlanks(raw));
    if (startsWith(value, kEscapeMark)) return unescape(value.substr(kEscapeMark.size()));
    return std::string(value);
}

// ']' is refused because a header ends at its first ']'. An empty section name is accepted and
// written as "[]".
std::string ProfileFile::sectionNameProblem(std::string_view section) {
    if (hasLineBreakOrNul(section)) return "节名含有回车、换行或空字符";
    std::string name(trimBlanks(section));
    if (name.find(']') != std::string::npos) return "节名“" + name + "”含有“]”";
    return {};
}

// A leading '[' would be read back as a section, and '=' would end the key early. An empty key
// could never be found, since findKey skips empty names.
std::string ProfileFile::keyNameProblem(std::string_view key) {
    if (hasLineBreakOrNul(key)) return "键名含有回车、换行或空字符";
    std::string name(trimBlanks(key));
    if (name.empty()) return "键名是空的";
    if (name.front() == '[') return "键名“" + name + "”以“[”开头";
    if (name.find('=') != std::string::npos) return "键名“" + name + "”含有“=”";
    return {};
}

// Names are trimmed and stored in GBK with their case kept, but matched after folding. A replaced
// key line is rewritten whole as key=value, without spaces. Example: in "[a]", "x=1", "", "[b]", a
// new key goes after "x=1", so the blank line stays before "[b]".
bool ProfileFile::set(std::string_view section, std::string_view key, std::string_view value, std::string* error) {
    std::string problem = sectionNameProblem(section);
    if (problem.empty()) problem = keyNameProblem(key);
    if (!problem.empty()) {
        if (error) *error = problem;
        return false;
    }
    std::string gbkSection = utf8ToGbk(trimBlanks(section));
    std::string gbkKey = utf8ToGbk(trimBlanks(key));
    std::string foldedKey = foldName(gbkKey);
    Line keyLine{gbkKey + "=" + encodeValueGbk(value), foldedKey, false};
    std::string foldedSection = foldName(gbkSection);
    size_t s = findSection(foldedSection);
    if (s == std::string::npos) {
        lines_.push_back({"[" + gbkSection + "]", foldedSection, true});
        lines_.push_back(std::move(keyLine));
        return true;
    }
    size_t k = findKey(s, keyLine.folded);
    if (k != std::string::npos) {
        lines_[k] = std::move(keyLine);
        return true;
    }
    size_t insertAt = s + 1;
    for (size_t i = s + 1; i < lines_.size() && !lines_[i].section; ++i)
        if (!trimBlanks(lines_[i].raw).empty()) insertAt = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(keyLine));
    return true;
}

// Every line, the last included, ends in CRLF. A file that is read and written back therefore
// gains a final break, and its lone CRs and LFs become CRLF.
std::string ProfileFile::bytes() const {
    std::string out;
    size_t total = 0;
    for (const auto& line : lines_) total += line.raw.size() + 2;
    out.reserve(total);
    for (const auto& line : lines_) {
        out += line.raw;
        out += "\r\n";
    }
    return out;
}

}  // namespace qv

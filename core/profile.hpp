#pragma once
// The settings file: an INI file in GBK with the rules of the Windows
// profile functions (section and key names compare without ASCII case,
// blanks around values are dropped, a value wholly in quotes loses them, a
// plain value reads at most 10239 bytes).
//
// Values are written so that every text comes back exactly: a value with
// surrounding blanks or surrounding quotes is written in quotes, and a value
// with line breaks (or longer in GBK than a plain value may be, or starting
// with the escape mark) is written quoted, after the escape mark, with "\\",
// "\r" and "\n" escaped. No value can start a new key or section, and names
// that would (a key starting with "[" or holding "=", a section name holding
// "]", any name with CR, LF or NUL) are refused.
//
// Section and key names are read character by character (the second byte of
// a GBK character may be "]" or "["), and blanks around them never count.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ProfileFile {
public:
    static constexpr size_t kMaxPlainValueBytes = 10239;
    static constexpr std::string_view kEscapeMark = "\x1b";

    ProfileFile() = default;
    // Reads what it can; a missing or unreadable file, or anything that is
    // not a regular file, is an empty profile.
    static ProfileFile load(const std::filesystem::path& path);
    // Reads a file that is about to be changed and replaced: a missing file
    // is an empty profile; a file that is there but cannot be read (no
    // permission, a folder, a pipe) gives false with the reason, so that it
    // is never replaced by a profile without its contents.
    static bool read(const std::filesystem::path& path, ProfileFile& profile, std::string* error = nullptr);
    // GBK bytes, or the bytes of a file an editor saved in UTF-8 (with or
    // without the UTF-8 mark, and not GBK), which are converted.
    static ProfileFile fromBytes(std::string bytes);
    // Whether the file was UTF-8 and converted when read; bytes() are GBK.
    bool convertedFromUtf8() const { return fromUtf8_; }

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    std::string get(std::string_view section, std::string_view key, std::string_view fallback) const;
    // False, with the reason and nothing changed, for a name the file cannot
    // hold (see above).
    bool set(std::string_view section, std::string_view key, std::string_view value, std::string* error = nullptr);

    // Why a section or key name cannot be written; empty when it can.
    static std::string sectionNameProblem(std::string_view section);
    static std::string keyNameProblem(std::string_view key);

    std::string bytes() const;

    // The text written after "key=" for a value, and the value read back
    // from the text after "=" (both UTF-8).
    static std::string encodeValue(std::string_view value);
    static std::string decodeValue(std::string_view raw);
    // encodeValue in GBK, the bytes that go into the file.
    static std::string encodeValueGbk(std::string_view value);

private:
    struct Line {
        std::string raw;     // GBK bytes as in the file, without the line end
        std::string folded;  // section or key name folded for comparison (empty when neither)
        bool section = false;
    };
    size_t findSection(const std::string& foldedName) const;  // index of the section line, or npos
    size_t findKey(size_t sectionLine, const std::string& foldedKey) const;

    std::vector<Line> lines_;
    bool fromUtf8_ = false;
};

}  // namespace qv

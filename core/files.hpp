#pragma once
// Whole-file reads and atomic writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The whole file as bytes; nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Writes bytes to a temporary file beside path and renames it over path, so
// a reader sees either the old or the new file, never half of one. Creates
// the folder when createFolder is set. False (with a reason) on failure.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, bool createFolder,
                         std::string* error = nullptr);

// A path for display and for the command line's output (UTF-8).
std::string pathText(const std::filesystem::path& path);
std::filesystem::path pathFromText(const std::string& utf8);

}  // namespace qv

namespace qv {
// The folder that holds the running program.
std::filesystem::path programFolder();
}  // namespace qv

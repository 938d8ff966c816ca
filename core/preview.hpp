#pragma once
// Preview pages: a local copy of a shop page with the generated code in
// place of its marker, written beside the source page and opened in the
// default browser.
#include <filesystem>
#include <string>

namespace qv {

class Program;

enum class PreviewKind { StandardShop, TmallShop, PlainCode };

struct PreviewPage {
    std::string source;  // file name in "files"
    std::string output;
    std::string marker;
};

const PreviewPage& previewPage(PreviewKind kind);

// Builds the output page from the source page and content (the marker
// replaced, case-insensitively, the content not searched again). Returns
// the output path, or empty with a reason when it could not be written.
// Temporary files of the page left by a writer that died are removed.
std::filesystem::path writePreviewPage(const std::filesystem::path& filesDir, PreviewKind kind, const std::string& content,
                                       std::string* error = nullptr);

// Writes the page and opens it; when the page cannot be written the user is
// told and no page (old or new) is opened. Returns the written path or empty.
std::filesystem::path showInPreviewPage(Program& program, PreviewKind kind, const std::string& content, bool open = true);

}  // namespace qv

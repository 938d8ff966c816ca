#include "core/preview.hpp"

#include "core/files.hpp"
#include "core/fill.hpp"
#include "core/gbk.hpp"
#include "core/program.hpp"

namespace qv {
namespace {

// How long a preview waits for another one writing the same page.
constexpr std::chrono::milliseconds kPreviewLockWait{2000};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// The end of the comment that starts at at (the whole text if it never ends).
size_t commentEnd(const std::string& css, size_t at) {
    size_t end = css.find("*/", at + 2);
    return end == std::string::npos ? css.size() : end + 2;
}

// Each selector of a list, its blanks around kept, preceded by the scope.
std::string scopeSelectors(const std::string& selectors, const std::string& scope) {
    size_t first = 0;
    while (first < selectors.size() && isBlank(selectors[first])) ++first;
    if (first < selectors.size() && selectors[first] == '@') return selectors;
    std::string out;
    size_t from = 0;
    for (;;) {
        size_t comma = selectors.find(',', from);
        std::string part = selectors.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        size_t start = 0;
        while (start < part.size() && isBlank(part[start])) ++start;
        out += part.substr(0, start);
        if (start < part.size()) out += scope + " ";
        out += part.substr(start);
        if (comma == std::string::npos) break;
        out += ',';
        from = comma + 1;
    }
    return out;
}

}  // namespace

std::string scopedStyleElement(const std::string& css, const std::string& scope) {
    std::string out;
    size_t i = 0;
    while (i < css.size()) {
        if (isBlank(css[i])) {
            out += css[i++];
            continue;
        }
        if (css.compare(i, 2, "/*") == 0) {
            size_t end = commentEnd(css, i);
            out.append(css, i, end - i);
            i = end;
            continue;
        }
        size_t open = css.find('{', i);
        if (open == std::string::npos) {
            out.append(css, i, std::string::npos);
            break;
        }
        // The rule's block, to its matching brace.
        size_t j = open + 1;
        for (int depth = 1; j < css.size() && depth > 0;) {
            if (css.compare(j, 2, "/*") == 0) {
                j = commentEnd(css, j);
                continue;
            }
            if (css[j] == '{') ++depth;
            else if (css[j] == '}') --depth;
            ++j;
        }
        out += scopeSelectors(css.substr(i, open - i), scope);
        out.append(css, open, j - open);
        i = j;
    }
    std::string safe;
    for (size_t at = 0; at < out.size(); ++at) {
        safe += out[at];
        if (out[at] == '<' && at + 1 < out.size() && out[at + 1] == '/') safe += '\\';
    }
    return "<style>\r\n" + safe + "\r\n</style>";
}

const PreviewPage& previewPage(PreviewKind kind) {
    static const PreviewPage pages[] = {
        {"Quorvel-淘宝网.html", "Quorvel-淘宝网2.html", "这里是自定主内容"},
        {"首页-Quorvel-天猫.html", "首页-Quorvel-天猫2.html", "这里是自定义内容"},
        {"html代码预览.html", "html代码预览2.html", "这里是自定义内容"},
    };
    return pages[static_cast<int>(kind)];
}

std::filesystem::path writePreviewPage(const std::filesystem::path& filesDir, PreviewKind kind, const std::string& content,
                                       std::string* error) {
    const PreviewPage& page = previewPage(kind);
    std::string source = readFileBytes(filesDir / pathFromText(page.source)).value_or(std::string());
    if (auto zero = source.find('\0'); zero != std::string::npos) source.resize(zero);
    std::string text = fillText(gbkToUtf8(source), page.marker, content, false, true);
    auto output = filesDir / pathFromText(page.output);
    // Writers of a page hold its lock, so that the temporary files of
    // writers that died before their rename can be removed safely. A lock
    // that cannot be had leaves them for the next preview.
    std::filesystem::path lockFile = output;
    lockFile += ".lock";
    FileLock lock;
    if (lock.lock(lockFile, kPreviewLockWait)) removeLeftTemporaryFiles(output);
    FileWrite written = writeFileAtomically(output, utf8ToGbk(text));
    if (!written.ok()) {
        if (error) *error = written.error;
        return {};
    }
    return output;
}

std::filesystem::path showInPreviewPage(Program& program, PreviewKind kind, const std::string& content, bool open) {
    std::string error;
    auto output = writePreviewPage(program.filesDir(), kind, content, &error);
    if (output.empty()) {
        program.message("预览页面无法写入（" + pathText(program.filesDir() / pathFromText(previewPage(kind).output)) +
                        "），请检查程序目录下的 files 文件夹。");
        return {};
    }
    if (open) program.openExternal(pathText(output));
    return output;
}

}  // namespace qv

#include "core/preview.hpp"

#include "core/files.hpp"
#include "core/fill.hpp"
#include "core/gbk.hpp"
#include "core/program.hpp"

namespace qv {
namespace {

// How long a preview waits for another one writing the same page.
constexpr std::chrono::milliseconds kPreviewLockWait{2000};

}  // namespace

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

/*
 * Builds whole-file reads and atomic replacement on the platform helpers readRegularFile,
 * writeNewFile and replaceFile. A write goes to a sibling temporary file named after the target
 * plus ".tmp" and the process id, which then replaces the target. isTemporaryFileOf recognises
 * that name pattern, so removeLeftTemporaryFiles can clear the files left by writers that died
 * before their rename.
 */
#include "core/files.hpp"

#include <system_error>
#include <vector>

namespace qv {

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    FileRead r = readRegularFile(path);
    if (r.status != FileRead::Ok) return std::nullopt;
    return std::move(r.bytes);
}

FileWrite writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, const WriteOptions& options) {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto fail = [&](std::string why, FileWrite::Status status = FileWrite::Failed) {
        FileWrite w;
        w.status = status;
        w.error = std::move(why);
        return w;
    };
    if (options.createFolder && path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) return fail("无法建立文件夹 " + pathText(path.parent_path()) + "（" + ec.message() + "）");
    }
    // A file replaced keeps its permissions; a read-only one is left alone.
    fs::perms perms = options.ownerOnly ? fs::perms::owner_read | fs::perms::owner_write : newFilePermissions();
    fs::file_status old = fs::status(path, ec);
    // When nothing regular is at path, or its status cannot be read, the permissions chosen above
    // stand.
    if (!ec && fs::is_regular_file(old)) {
        if ((old.permissions() & fs::perms::owner_write) == fs::perms::none)
            return fail(pathText(path) + " 是只读的", FileWrite::ReadOnly);
        perms = old.permissions();
    }
    fs::path temp = path;
    // 配置.ini written by process 1234 goes to 配置.ini.tmp1234, the form isTemporaryFileOf accepts.
    temp += ".tmp" + std::to_string(currentProcessId());
    if (std::string why = writeNewFile(temp, bytes, perms); !why.empty()) return fail(std::move(why));
    if (std::string why = replaceFile(temp, path); !why.empty()) {
        // The temporary file is removed when the replace fails, so it is not left beside the
        // target.
        fs::remove(temp, ec);
        return fail("无法替换 " + pathText(path) + "（" + why + "）");
    }
    return {};
}

bool isTemporaryFileOf(const std::filesystem::path& name, const std::filesystem::path& target) {
    std::string n = pathText(name.filename());
    std::string prefix = pathText(target.filename()) + ".tmp";
    if (n.size() < prefix.size() || n.compare(0, prefix.size(), prefix) != 0) return false;
    // Only digits may follow the prefix: "配置.ini.tmp12a" does not match, while "配置.ini.tmp" with
    // no digits does.
    for (size_t i = prefix.size(); i < n.size(); ++i)
        if (n[i] < '0' || n[i] > '9') return false;
    return true;
}

void removeLeftTemporaryFiles(const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A bare file name means the current folder. Entries are gathered first and removed after the
    // scan, so the folder is not changed while it is iterated; an iteration error ends the scan
    // with what was found so far.
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::vector<fs::path> left;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (isTemporaryFileOf(it->path(), target)) left.push_back(it->path());
    for (const auto& p : left) fs::remove(p, ec);
}

std::string pathText(const std::filesystem::path& path) {
    // u8string gives the path's UTF-8 bytes, copied into a std::string; pathFromText does the
    // reverse.
    auto u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

std::filesystem::path pathFromText(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace qv

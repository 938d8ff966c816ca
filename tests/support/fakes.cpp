/*
 * Builds a throwaway program folder with a files subfolder, runs a Program in it over the
 * recording fakes, and removes the folder afterwards. Helpers write and read its pages as GBK with
 * CR LF line ends.
 */
#include "tests/support/fakes.hpp"

#include <atomic>
#include <fstream>
#include <random>

#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/settings.hpp"
#include "core/text.hpp"

namespace qv::test {

TempProgram::TempProgram(bool settings, const Registry& registry) {
    static std::atomic<int> counter{0};
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() /
           ("quorvel-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir_ / "files");
    program_ = std::make_unique<Program>(dir_, fakes_.services(), registry, settings);
}

TempProgram::~TempProgram() {
    // The program is destroyed first, so it is gone before its folder is deleted; the error_code
    // overload keeps the destructor from throwing.
    program_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::filesystem::path TempProgram::settingsFile() const { return settingsFilePath(dir_); }

void TempProgram::writePage(const std::string& name, const std::string& utf8Text) {
    std::ofstream out(dir_ / "files" / pathFromText(name), std::ios::binary);
    out << utf8ToGbk(lfToCrlf(utf8Text));
}

bool hasTemporaryFile(const std::filesystem::path& target) {
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path()))
        if (isTemporaryFileOf(entry.path(), target)) return true;
    return false;
}

std::string readGbkFile(const std::filesystem::path& path) { return gbkToUtf8(readFileBytes(path).value_or("")); }

}  // namespace qv::test

// The settings store writing into a real file: a save fails only for a name
// the file cannot hold and then says why, a saved value comes back, the
// file holds exactly what the same changes give in memory (so other keys
// stay), and no temporary file is left.
#include <unistd.h>

#include <filesystem>

#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/profile.hpp"
#include "core/settings.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto d = base / ("quorvel-fuzz-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    auto file = settingsFilePath(folder());
    std::error_code ec;
    std::filesystem::remove(file, ec);
    SettingsStore store(file, true);
    ProfileFile model;
    fuzz::check(store.write("其他窗口", "编辑框1", "留下"), "a first save works");
    model.set("其他窗口", "编辑框1", "留下");

    auto p = fuzz::parts(data, size, 9);
    p.resize((p.size() + 2) / 3 * 3);  // section, key and value for each save
    for (size_t i = 0; i < p.size(); i += 3) {
        std::string error;
        bool saved = store.write(p[i], p[i + 1], p[i + 2], &error);
        bool accepted = model.set(sanitizeUtf8(p[i]), sanitizeUtf8(p[i + 1]), sanitizeUtf8(p[i + 2]));
        fuzz::check(saved == accepted, "a save fails only for a name the file cannot hold", error);
        fuzz::check(saved || !error.empty(), "a failed save says why");
        if (saved) fuzz::check(store.read(p[i], p[i + 1], "<none>") == sanitizeUtf8(p[i + 2]), "a saved value comes back", p[i + 2]);
    }
    fuzz::check(readFileBytes(file).value_or("<unreadable>") == model.bytes(), "the file holds what the changes give");
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        fuzz::check(!isTemporaryFileOf(entry.path(), file), "no temporary file is left");
    return 0;
}

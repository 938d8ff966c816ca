/*
 * Keeps window forms and loose keys in one shared INI-style profile file. Control values are keyed
 * by a kind word plus a per-kind number through forEachStored, so load and save agree on keys
 * while the window's control order stays the same. Every write goes through update: it creates the
 * folder, takes the lock file, rereads the file and applies a change callback. It replaces the
 * file only when the bytes differ or a conversion is pending, and records failures and conversions
 * in the mutable fields. Reads load the file fresh, without the lock.
 */
#include "core/settings.hpp"

#include <map>
#include <system_error>

#include "core/files.hpp"
#include "core/profile.hpp"
#include "core/window.hpp"

namespace qv {
namespace {

// These are the values stored for radio and check boxes; loadWindow changes a box only when the
// stored text equals one of these two exactly.
constexpr const char* kTrue = "真";
constexpr const char* kFalse = "假";

// The stored kinds in the order they are read and written.
constexpr Kind kStoredKinds[] = {Kind::Edit, Kind::Combo, Kind::Radio, Kind::Check};

// Only the four kinds in kStoredKinds reach this from forEachStored, so the null default never
// becomes a key.
const char* keyWord(Kind kind) {
    switch (kind) {
    case Kind::Edit: return "编辑框";
    case Kind::Combo: return "组合框";
    case Kind::Radio: return "单选框";
    case Kind::Check: return "选择框";
    default: return nullptr;
    }
}

// Calls visit(control, key) for every stored control, kind by kind, each
// kind numbered from 1 in declaration order.
template <typename WindowT, typename Visit>
void forEachStored(WindowT& window, Visit visit) {
    // The counter restarts for each kind, so a key depends only on the position among controls of
    // the same kind. With edit, check, edit, the edits get 1 and 2 and the check box gets 1, and
    // adding a check box does not renumber the edits.
    for (Kind kind : kStoredKinds) {
        int number = 0;
        for (auto& control : window.controls()) {
            if (control.decl->kind != kind) continue;
            visit(control, std::string(keyWord(kind)) + std::to_string(++number));
        }
    }
}

}  // namespace

std::filesystem::path settingsFilePath(const std::filesystem::path& programDir) {
    return programDir / pathFromText("confing") / pathFromText("配置.ini");
}

// A missing key, or a box value that is neither kTrue nor kFalse, leaves the control unchanged;
// edit and combo boxes take any stored text.
void SettingsStore::loadWindow(Window& window) const {
    if (!enabled_) return;
    ProfileFile profile = ProfileFile::load(file_);
    const std::string& section = window.caption();
    forEachStored(window, [&](Control& control, const std::string& key) {
        auto value = profile.get(section, key);
        if (!value) return;
        const std::string& name = control.decl->name;
        if (control.decl->kind == Kind::Edit || control.decl->kind == Kind::Combo) {
            window.setText(name, *value);
        } else if (*value == kTrue) {
            window.setChecked(name, true);
        } else if (*value == kFalse) {
            window.setChecked(name, false);
        }
    });
}

std::filesystem::path SettingsStore::utf8BackupFile() const {
    std::filesystem::path backup = file_;
    backup += ".utf8.bak";
    return backup;
}

std::filesystem::path SettingsStore::lockFile() const {
    std::filesystem::path lock = file_;
    lock += ".lock";
    return lock;
}

// The lock is a local of the inner lambda, so it is held through read, change and write and
// released on every return from it. The failure is counted after that, once per call, whichever
// step failed.
bool SettingsStore::update(const std::function<bool(ProfileFile&, std::string*)>& change, std::string* error) const {
    if (!enabled_) return true;
    std::string why;
    bool saved = [&] {
        std::error_code ec;
        if (file_.has_parent_path()) {
            std::filesystem::create_directories(file_.parent_path(), ec);
            if (ec) {
                why = "无法建立文件夹 " + pathText(file_.parent_path()) + "（" + ec.message() + "）";
                return false;
            }
        }
        FileLock lock;
        if (!lock.lock(lockFile(), kLockWait, &why)) return false;
        ProfileFile profile;
        // A file that cannot be read ends the save here, before any write, so it is not replaced
        // by one holding only this change's keys.
        if (!ProfileFile::read(file_, profile, &why)) return false;
        const std::string before = profile.bytes();
        if (!change(profile, &why)) return false;
        // Nothing changed: the file is left as it is (no write, no wait for the disk).
        if (!profile.convertedFromUtf8() && profile.bytes() == before) return true;
        // This runs while the lock is held, so a cooperating save's temporary file is not in use
        // at that moment.
        removeLeftTemporaryFiles(file_);
        WriteOptions options;
        options.createFolder = true;
        options.ownerOnly = true;  // it can hold account values
        // A file an editor saved in UTF-8 is written in GBK from now on; the
        // original is kept beside it.
        if (profile.convertedFromUtf8()) {
            // The backup is written before the file, so if replacing the file fails the UTF-8
            // original is still on disk. An unreadable original gives an empty backup.
            FileWrite kept = writeFileAtomically(utf8BackupFile(), readFileBytes(file_).value_or(""), options);
            if (!kept.ok()) {
                why = "UTF-8 的设置文件没有转换，原文件无法另存（" + kept.error + "）";
                return false;
            }
        }
        FileWrite written = writeFileAtomically(file_, profile.bytes(), options);
        if (written.status == FileWrite::ReadOnly) why = "设置文件是只读的（" + pathText(file_) + "）";
        else why = written.error;
        if (written.ok() && profile.convertedFromUtf8()) {
            ++conversions_;
            conversionNote_ = "设置文件是 UTF-8 编码的，已转换为 GBK 保存；原文件另存为 " + pathText(utf8BackupFile());
        }
        return written.ok();
    }();
    if (!saved) {
        ++failedSaves_;
        lastFailure_ = why;
        if (error) *error = why;
    }
    return saved;
}

bool SettingsStore::saveWindow(const Window& window, std::string* error) const {
    return update(
        [&](ProfileFile& profile, std::string* why) {
            bool ok = true;
            // After the first failed set, ok stays false and the remaining controls are visited
            // but not written. The change then returns false, so update writes nothing.
            forEachStored(window, [&](const Control& control, const std::string& key) {
                bool box = control.decl->kind == Kind::Edit || control.decl->kind == Kind::Combo;
                if (ok) ok = profile.set(window.caption(), key, box ? control.text : (control.checked ? kTrue : kFalse), why);
            });
            return ok;
        },
        error);
}

std::string SettingsStore::read(const std::string& section, const std::string& key, const std::string& fallback) const {
    if (!enabled_) return fallback;
    return ProfileFile::load(file_).get(section, key, fallback);
}

bool SettingsStore::write(const std::string& section, const std::string& key, const std::string& value, std::string* error) const {
    return update([&](ProfileFile& profile, std::string* why) { return profile.set(section, key, value, why); }, error);
}

SettingsStore::KeyValues SettingsStore::readKeys(const std::string& section, const KeyValues& fallbacks) const {
    if (!enabled_) return fallbacks;
    ProfileFile profile = ProfileFile::load(file_);
    KeyValues values;
    values.reserve(fallbacks.size());
    for (const auto& [key, fallback] : fallbacks) values.emplace_back(key, profile.get(section, key, fallback));
    return values;
}

bool SettingsStore::writeKeys(const std::string& section, const KeyValues& values, std::string* error) const {
    return update(
        [&](ProfileFile& profile, std::string* why) {
            // This stops at the first key that cannot be set; update then writes nothing, so
            // either all pairs are saved or none.
            for (const auto& [key, value] : values)
                if (!profile.set(section, key, value, why)) return false;
            return true;
        },
        error);
}

bool SettingsStore::reset(std::string* error) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Without the folder there is nothing to delete, and no folder is made.
    if (!fs::exists(file_.parent_path(), ec)) return true;
    FileLock lock;
    std::string why;
    // The file is removed even when the lock was not taken within kLockWait; only the removal of
    // left temporary files waits for the lock.
    bool locked = lock.lock(lockFile(), kLockWait, &why);
    std::error_code removeError;
    fs::remove(file_, removeError);
    if (locked) removeLeftTemporaryFiles(file_);
    // symlink_status counts a dangling link at the path as still there. The reason given is the
    // removal error if any, else the lock failure, else a fixed text.
    if (fs::exists(fs::symlink_status(file_, ec))) {
        if (error) *error = removeError ? removeError.message() : !locked ? why : "文件还在";
        return false;
    }
    return true;
}

}  // namespace qv

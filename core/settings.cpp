#include "core/settings.hpp"

#include <map>
#include <system_error>

#include "core/files.hpp"
#include "core/profile.hpp"
#include "core/window.hpp"

namespace qv {
namespace {

constexpr const char* kTrue = "真";
constexpr const char* kFalse = "假";

// The stored kinds in the order they are read and written.
constexpr Kind kStoredKinds[] = {Kind::Edit, Kind::Combo, Kind::Radio, Kind::Check};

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

void SettingsStore::saveWindow(const Window& window) const {
    if (!enabled_) return;
    ProfileFile profile = ProfileFile::load(file_);
    forEachStored(window, [&](const Control& control, const std::string& key) {
        bool box = control.decl->kind == Kind::Edit || control.decl->kind == Kind::Combo;
        profile.set(window.caption(), key, box ? control.text : (control.checked ? kTrue : kFalse));
    });
    profile.save(file_);
}

std::string SettingsStore::read(const std::string& section, const std::string& key, const std::string& fallback) const {
    if (!enabled_) return fallback;
    return ProfileFile::load(file_).get(section, key, fallback);
}

void SettingsStore::write(const std::string& section, const std::string& key, const std::string& value) const {
    if (!enabled_) return;
    ProfileFile profile = ProfileFile::load(file_);
    profile.set(section, key, value);
    profile.save(file_);
}

bool SettingsStore::reset(std::string* error) const {
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    if (std::filesystem::exists(file_)) {
        if (error) *error = ec ? ec.message() : "the file is still there";
        return false;
    }
    return true;
}

}  // namespace qv

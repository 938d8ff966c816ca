#pragma once
// The window settings store: one section per generator window in
// "confing/配置.ini" beside the program, keys by control kind and number
// ("编辑框1", "组合框2", "单选框1", "选择框3").
//
// The file is shared by processes (the desktop and scripts running
// quorvel-cli --settings). Every save holds an exclusive lock on
// "配置.ini.lock" beside it for the whole read, change and replace, and
// changes only its own keys in what is on disk at that moment, so saves of
// different windows never lose each other's values. A file that is there
// but cannot be read is never replaced, nor is a file the user made
// read-only ("设置文件是只读的"). A new file is readable by its owner only
// (it can hold account values); a replaced one keeps its permissions.
// Temporary files left by a writer that died before its rename are removed
// by the next save. A file an editor saved in UTF-8 is read as such; the
// next save writes it in GBK and keeps the original as "配置.ini.utf8.bak".
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

class Window;
class ProfileFile;

class SettingsStore {
public:
    // How long a save waits for another process's save to finish.
    static constexpr std::chrono::milliseconds kLockWait{10000};

    // A disabled store reads nothing and writes nothing (the command line
    // without --settings).
    SettingsStore(std::filesystem::path file, bool enabled) : file_(std::move(file)), enabled_(enabled) {}

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path lockFile() const;
    // Where the original of a settings file in UTF-8 is kept once the file
    // has been converted ("配置.ini.utf8.bak").
    std::filesystem::path utf8BackupFile() const;
    bool enabled() const { return enabled_; }

    // Restores edit boxes, combo boxes, radio buttons and check boxes from
    // the window's section; missing keys leave controls as they are. Raises
    // no events.
    void loadWindow(Window& window) const;
    // Writes every stored control of the window to its key. False, with the
    // reason, when the file could not be saved; generation goes on either
    // way, and the failure is also counted below.
    bool saveWindow(const Window& window, std::string* error = nullptr) const;

    // One key of a section of the same file, for windows with keys of their own.
    std::string read(const std::string& section, const std::string& key, const std::string& fallback) const;
    bool write(const std::string& section, const std::string& key, const std::string& value, std::string* error = nullptr) const;
    // Several keys of one section (key, value pairs): read from one reading
    // of the file, each missing key giving the value paired with it; written
    // in one save, all of them or, when the save fails, none.
    using KeyValues = std::vector<std::pair<std::string, std::string>>;
    KeyValues readKeys(const std::string& section, const KeyValues& fallbacks) const;
    bool writeKeys(const std::string& section, const KeyValues& values, std::string* error = nullptr) const;

    // Deletes the settings file. False, with the reason, when a file is
    // still there afterwards.
    bool reset(std::string* error) const;

    // Saves and writes that failed so far, and the reason of the last one,
    // for callers that save through a window's own save function.
    size_t failedSaves() const { return failedSaves_; }
    const std::string& lastFailure() const { return lastFailure_; }
    // Saves that found the file in UTF-8 and wrote it in GBK, and what to
    // tell the user about it.
    size_t conversions() const { return conversions_; }
    const std::string& conversionNote() const { return conversionNote_; }

private:
    // Locks, reads, applies change, replaces the file; counts a failure.
    bool update(const std::function<bool(ProfileFile&, std::string*)>& change, std::string* error) const;

    std::filesystem::path file_;
    bool enabled_;
    mutable size_t failedSaves_ = 0;
    mutable std::string lastFailure_;
    mutable size_t conversions_ = 0;
    mutable std::string conversionNote_;
};

// The settings file of a program folder.
std::filesystem::path settingsFilePath(const std::filesystem::path& programDir);

}  // namespace qv

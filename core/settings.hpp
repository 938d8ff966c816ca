#pragma once
// The window settings store: one section per generator window in
// "confing/配置.ini" beside the program, keys by control kind and number
// ("编辑框1", "组合框2", "单选框1", "选择框3").
#include <filesystem>
#include <string>

namespace qv {

class Window;
class ProfileFile;

class SettingsStore {
public:
    // A disabled store reads nothing and writes nothing (the command line
    // without --settings).
    SettingsStore(std::filesystem::path file, bool enabled) : file_(std::move(file)), enabled_(enabled) {}

    const std::filesystem::path& file() const { return file_; }
    bool enabled() const { return enabled_; }

    // Restores edit boxes, combo boxes, radio buttons and check boxes from
    // the window's section; missing keys leave controls as they are. Raises
    // no events.
    void loadWindow(Window& window) const;
    // Writes every stored control of the window to its key. Failures to
    // write are not reported: generation goes on.
    void saveWindow(const Window& window) const;

    // One key of a section of the same file, for windows with keys of their own.
    std::string read(const std::string& section, const std::string& key, const std::string& fallback) const;
    void write(const std::string& section, const std::string& key, const std::string& value) const;

    // Deletes the settings file. False, with the reason, when a file is
    // still there afterwards.
    bool reset(std::string* error) const;

private:
    std::filesystem::path file_;
    bool enabled_;
};

// The settings file of a program folder.
std::filesystem::path settingsFilePath(const std::filesystem::path& programDir);

}  // namespace qv

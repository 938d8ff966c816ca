#pragma once
// Where the windows were: the size and place of each window (by caption)
// and the main window's page, kept in "confing/窗口位置.ini" beside the
// settings, in a file of their own.
#include <QWidget>
#include <filesystem>
#include <string>

#include "core/settings.hpp"

namespace qv {

struct Navigation;

// The main window's place is kept under this caption.
inline constexpr const char* kMainPlace = "主窗口";

class WindowPlaces {
public:
    explicit WindowPlaces(const std::filesystem::path& programDir);

    const std::filesystem::path& file() const { return store_.file(); }
    // Puts the window where it was last closed; false when it has no place yet.
    bool restore(QWidget* window, const std::string& caption) const;
    void save(const QWidget* window, const std::string& caption) const;
    // The main window's page.
    void restore(Navigation& navigation) const;
    void save(const Navigation& navigation) const;

private:
    SettingsStore store_;
};

}  // namespace qv

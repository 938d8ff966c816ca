/*
 * Keeps window geometry and the main window's navigation in an ini store inside the program
 * folder. Each window's geometry is stored as base64 of Qt's saveGeometry bytes under its caption,
 * and the section, category and page are kept as numbers under the main window's caption.
 */
#include "desktop/window_places.hpp"

#include <QByteArray>

#include "app/catalogue.hpp"

namespace qv {
namespace {
constexpr const char* kPlaceKey = "位置";
constexpr const char* kMainSection = kMainPlace;

// The fallback is both the default for a missing key and the result for text that does not parse
// as an integer.
int readInt(const SettingsStore& store, const char* key, int fallback) {
    std::string text = store.read(kMainSection, key, std::to_string(fallback));
    try {
        return std::stoi(text);
    } catch (...) {
        return fallback;
    }
}
}  // namespace

WindowPlaces::WindowPlaces(const std::filesystem::path& programDir) : store_(programDir / "confing" / "窗口位置.ini", true) {}

bool WindowPlaces::restore(QWidget* window, const std::string& caption) const {
    std::string place = store_.read(caption, kPlaceKey, "");
    if (place.empty()) return false;
    // restoreGeometry's own result is returned, so a stored value that Qt rejects also yields
    // false.
    return window->restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(place)));
}

void WindowPlaces::save(const QWidget* window, const std::string& caption) const {
    store_.write(caption, kPlaceKey, window->saveGeometry().toBase64().toStdString());
}

void WindowPlaces::restore(Navigation& navigation) const {
    Navigation read;
    read.section = readInt(store_, "区", navigation.section);
    read.category = readInt(store_, "类", navigation.category);
    read.page = readInt(store_, "页", navigation.page);
    // All three values are read first and kept only if every one is in range: a page equal to
    // kPageCount leaves section and category unchanged as well.
    bool known = read.page >= 0 && read.page < kPageCount && read.section >= 0 &&
                 read.section < static_cast<int>(sectionButtons().size()) && read.category >= 0 &&
                 read.category < static_cast<int>(categoryButtons().size());
    if (known) navigation = read;
}

void WindowPlaces::save(const Navigation& navigation) const {
    // All three keys go out in a single writeKeys call.
    store_.writeKeys(kMainSection, {{"区", std::to_string(navigation.section)},
                                    {"类", std::to_string(navigation.category)},
                                    {"页", std::to_string(navigation.page)}});
}

}  // namespace qv

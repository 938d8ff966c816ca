#pragma once
// What the whole program shares: its folder, the platform services, the
// settings store, one state record per generator window, and the windows
// that are open (one copy each).
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>
#include <map>
#include <memory>
#include <string>

#include "core/services.hpp"
#include "core/settings.hpp"
#include "core/state.hpp"

namespace qv {

class Registry;
class Window;
struct WindowShopLookup;

class Program {
public:
    Program(std::filesystem::path dir, Services services, const Registry& registry, bool settingsEnabled = true);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path filesDir() const;
    Services& services() { return services_; }
    const Registry& registry() const { return registry_; }
    const SettingsStore& settings() const { return settings_; }
    StateRecord& state(const std::string& caption) { return states_[caption]; }

    // Opens a generator window: creates it and raises its created event, or,
    // when it is open already, returns the open one untouched. created tells
    // which happened. Throws std::out_of_range for an unknown caption.
    Window& openWindow(const std::string& caption, bool* created = nullptr);
    Window* findOpen(const std::string& caption);
    // Destroys the window's controls; its state record stays.
    void closeWindow(const std::string& caption);
    size_t openCount() const { return open_.size(); }

    // Called with a window's caption just before the window is destroyed.
    void onWindowClosing(std::function<void(const std::string& caption)> listener) { closeListeners_.push_back(std::move(listener)); }

    // Services used by handlers; each copes with a missing service.
    void message(const std::string& text);
    // While a sink is set, messages go into it instead of to the user (a
    // generation for the live preview tells nobody). Returns the sink before.
    std::vector<std::string>* captureMessages(std::vector<std::string>* sink) { return std::exchange(messageSink_, sink); }
    void copyToClipboard(const std::string& text);
    // Opens a web address (http or https only) or one of the program's own
    // pages in the default handler; anything else is refused with a message.
    bool openExternal(const std::string& target);
    bool isSafeToOpen(const std::string& target) const;

    // The shop-id lookup of a window (core/lookup.hpp), made on first use
    // and kept until the program ends, whether or not the window is open.
    WindowShopLookup& shopLookup(const std::string& caption);

private:
    std::filesystem::path dir_;
    Services services_;
    const Registry& registry_;
    SettingsStore settings_;
    std::map<std::string, StateRecord> states_;
    std::map<std::string, std::unique_ptr<Window>> open_;
    std::map<std::string, std::unique_ptr<WindowShopLookup>> lookups_;
    std::vector<std::function<void(const std::string&)>> closeListeners_;
    std::vector<std::string>* messageSink_ = nullptr;
};

// Deletes the settings file and tells the user how it went.
void resetSettings(Program& program);

}  // namespace qv

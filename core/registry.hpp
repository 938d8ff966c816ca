#pragma once
// Every generator window registers here; the desktop, the command line and
// the tests all find windows through one registry.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/form.hpp"

namespace qv {

class Window;

struct WindowDef {
    Form form;
    std::string family;                  // "fullscreen", "carousel", ...
    std::function<void(Window&)> wire;   // installs the window's handlers
};

// Builds a window's definition.
using MakeWindow = WindowDef (*)();

class Registry {
public:
    // A window defined now.
    void add(WindowDef def);
    // A window defined when it is first asked for: a program that opens two
    // windows builds two forms, not every form of the catalogue. The caption
    // must be the one the made form carries.
    void add(std::string caption, MakeWindow make);

    // The window's definition (made on first use; safe from several
    // threads), or nullptr for a caption not registered.
    const WindowDef* find(const std::string& caption) const;
    bool contains(const std::string& caption) const;
    // Every caption, in the order of registration.
    std::vector<std::string> captions() const;
    // Every window's definition, in the order of registration (all made).
    std::vector<const WindowDef*> all() const;

private:
    struct Entry {
        std::string caption;
        MakeWindow make = nullptr;
        mutable std::unique_ptr<WindowDef> def;
    };
    const WindowDef* made(const Entry& entry) const;

    std::vector<Entry> entries_;
};

// The registry with every window of the program.
const Registry& windowRegistry();

}  // namespace qv

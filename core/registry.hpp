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

class Registry {
public:
    void add(WindowDef def);
    const WindowDef* find(const std::string& caption) const;
    const std::vector<std::unique_ptr<WindowDef>>& all() const { return defs_; }

private:
    std::vector<std::unique_ptr<WindowDef>> defs_;
};

// The registry with every window of the program.
const Registry& windowRegistry();

}  // namespace qv

#include "core/registry.hpp"

#include <stdexcept>

namespace qv {

void Registry::add(WindowDef def) {
    if (find(def.form.caption())) throw std::logic_error("window registered twice: " + def.form.caption());
    defs_.push_back(std::make_unique<WindowDef>(std::move(def)));
}

const WindowDef* Registry::find(const std::string& caption) const {
    for (const auto& def : defs_)
        if (def->form.caption() == caption) return def.get();
    return nullptr;
}

}  // namespace qv

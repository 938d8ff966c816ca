/*
 * Keeps window definitions by caption, in registration order, either made at once or made on first
 * use from a maker function. find and all make each lazy definition under one process-wide lock. A
 * definition sits behind its own unique_ptr, so a pointer to it stays valid when entries_ grows.
 */
#include "core/registry.hpp"

#include <mutex>
#include <stdexcept>

namespace qv {
namespace {
// Guards the making of definitions; a definition, once made, is never
// changed or moved.
std::mutex& makingMutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

void Registry::add(WindowDef def) {
    std::string caption = def.form.caption();
    // The check is a linear scan over the entries.
    if (contains(caption)) throw std::logic_error("window registered twice: " + caption);
    entries_.push_back({std::move(caption), nullptr, std::make_unique<WindowDef>(std::move(def))});
}

void Registry::add(std::string caption, MakeWindow make) {
    if (contains(caption)) throw std::logic_error("window registered twice: " + caption);
    entries_.push_back({std::move(caption), make, nullptr});
}

const WindowDef* Registry::made(const Entry& entry) const {
    // One lock covers the test and the making, so two threads asking together make a definition
    // only once.
    std::lock_guard lock(makingMutex());
    if (!entry.def) {
        auto def = std::make_unique<WindowDef>(entry.make());
        if (def->form.caption() != entry.caption)
            throw std::logic_error("window registered as \"" + entry.caption + "\" has the caption \"" + def->form.caption() + "\"");
        // def is mutable, which lets the const find and all fill it in.
        entry.def = std::move(def);
    }
    return entry.def.get();
}

const WindowDef* Registry::find(const std::string& caption) const {
    for (const Entry& entry : entries_)
        if (entry.caption == caption) return made(entry);
    return nullptr;
}

bool Registry::contains(const std::string& caption) const {
    for (const Entry& entry : entries_)
        if (entry.caption == caption) return true;
    return false;
}

std::vector<std::string> Registry::captions() const {
    std::vector<std::string> captions;
    captions.reserve(entries_.size());
    for (const Entry& entry : entries_) captions.push_back(entry.caption);
    return captions;
}

std::vector<const WindowDef*> Registry::all() const {
    std::vector<const WindowDef*> defs;
    defs.reserve(entries_.size());
    // Every lazy entry that has not been made yet is made here.
    for (const Entry& entry : entries_) defs.push_back(made(entry));
    return defs;
}

}  // namespace qv

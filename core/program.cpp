/*
 * Keeps the program-wide state that generator windows share. The constructor makes a state record
 * for every registered caption. openWindow builds a Window from the registry's definition, at most
 * one open per caption. closeWindow tells the listeners and then destroys the window, while its
 * state record and shop lookup stay. Messages go to a capture sink when one is set, otherwise to
 * the message service. Targets reach the shell only after isSafeToOpen accepts them.
 */
#include "core/program.hpp"

#include <stdexcept>
#include <system_error>

#include "core/files.hpp"
#include "core/lookup.hpp"
#include "core/registry.hpp"
#include "core/text.hpp"
#include "core/window.hpp"

namespace qv {

Program::Program(std::filesystem::path dir, Services services, const Registry& registry, bool settingsEnabled)
    : dir_(std::move(dir)), services_(services), registry_(registry), settings_(settingsFilePath(dir_), settingsEnabled) {
    // Indexing the map default-constructs each record, so every registered window has state before
    // it first opens, and that state outlives its closing.
    for (const std::string& caption : registry_.captions()) states_[caption];
}

Program::~Program() = default;

std::filesystem::path Program::filesDir() const { return dir_ / "files"; }

Window& Program::openWindow(const std::string& caption, bool* created) {
    if (auto it = open_.find(caption); it != open_.end()) {
        if (created) *created = false;
        return *it->second;
    }
    const WindowDef* def = registry_.find(caption);
    if (!def) throw std::out_of_range("no window \"" + caption + "\"");
    auto window = std::make_unique<Window>(*def, *this);
    Window& ref = *window;
    // The window goes into open_ before open() runs, so a handler that asks for this caption
    // during open() finds this window rather than making a second one.
    open_.emplace(caption, std::move(window));
    if (created) *created = true;
    ref.open();
    return ref;
}

Window* Program::findOpen(const std::string& caption) {
    auto it = open_.find(caption);
    return it == open_.end() ? nullptr : it->second.get();
}

void Program::closeWindow(const std::string& caption) {
    // Listeners are told only when the caption is open, and before erase, so the window still
    // exists while they run; an unknown caption changes nothing.
    if (open_.count(caption))
        for (const auto& listener : closeListeners_) listener(caption);
    open_.erase(caption);
}

WindowShopLookup& Program::shopLookup(const std::string& caption) {
    auto& slot = lookups_[caption];
    if (!slot) slot = std::make_unique<WindowShopLookup>(services_.http);
    return *slot;
}

void Program::message(const std::string& text) {
    if (messageSink_) messageSink_->push_back(text);
    else if (services_.messages) services_.messages->show(text);
}

void Program::copyToClipboard(const std::string& text) {
    if (services_.clipboard) services_.clipboard->setText(text);
}

bool Program::isSafeToOpen(const std::string& target) const {
    std::string lower;
    for (char c : target.substr(0, 8)) lower += static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    if (startsWith(lower, "http://") || startsWith(lower, "https://")) {
        return target.find_first_of(" \t\r\n\"") == std::string::npos && target.size() > (lower[4] == 's' ? 8u : 7u);
    }
    // One of the program's own pages: an existing file inside its "files" folder.
    std::error_code ec;
    auto path = std::filesystem::weakly_canonical(pathFromText(target), ec);
    if (ec) return false;
    auto files = std::filesystem::weakly_canonical(filesDir(), ec);
    if (ec) return false;
    // A path outside the folder gives a relative path starting with "..", and a path on another
    // root gives an empty one. The folder itself gives ".", which is_regular_file then refuses.
    auto rel = path.lexically_relative(files);
    return !rel.empty() && *rel.begin() != ".." && std::filesystem::is_regular_file(path, ec);
}

bool Program::openExternal(const std::string& target) {
    if (!isSafeToOpen(target)) {
        bool web = target.find("://") != std::string::npos;
        message(web ? "只能打开以 http:// 或 https:// 开头的网页地址：" + target
                    : "找不到要打开的页面（只能打开本软件 files 文件夹中的页面）：" + target);
        return false;
    }
    // Gives false when there is no shell service.
    return services_.shell && services_.shell->open(target);
}

void resetSettings(Program& program) {
    std::string error;
    if (program.settings().reset(&error)) program.message("初始化软件成功");
    else program.message("初始化软件失败，无法删除设置文件 " + pathText(program.settings().file()) + "：" + error);
}

}  // namespace qv

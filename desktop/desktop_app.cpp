#include "desktop/desktop_app.hpp"

#include <exception>

#include "core/registry.hpp"
#include "core/window.hpp"
#include "desktop/generator_window.hpp"
#include "desktop/main_window.hpp"
#include "desktop/qt_text.hpp"

namespace qv {

DesktopApp::DesktopApp(std::filesystem::path dir, const Registry& registry, Services overrides) {
    Services services{&clipboard_, &messages_, &shell_, http_.get(), &saveDialog_, &screen_, &later_};
    if (overrides.clipboard) services.clipboard = overrides.clipboard;
    if (overrides.messages) services.messages = overrides.messages;
    if (overrides.shell) services.shell = overrides.shell;
    if (overrides.http) services.http = overrides.http;
    if (overrides.saveDialog) services.saveDialog = overrides.saveDialog;
    if (overrides.screen) services.screen = overrides.screen;
    if (overrides.later) services.later = overrides.later;
    program_ = std::make_unique<Program>(std::move(dir), services, registry);
}

DesktopApp::~DesktopApp() {
    shuttingDown_ = true;
    delete main_.data();
    auto windows = std::move(generators_);
    generators_.clear();
    for (auto& [caption, window] : windows) delete window.data();
}

MainWindow* DesktopApp::showMainWindow() {
    if (!main_) {
        main_ = new MainWindow(*this);
        connect(main_, &QObject::destroyed, this, [this] {
            main_ = nullptr;
            windowGone();
        });
    }
    main_->bringForward();
    return main_;
}

MainWindow* DesktopApp::mainWindow() const { return main_; }

GeneratorWindow* DesktopApp::openGenerator(const std::string& caption) {
    if (GeneratorWindow* open = generator(caption)) {
        open->bringForward();
        return open;
    }
    if (!program_->registry().find(caption)) return nullptr;
    GeneratorWindow* window = nullptr;
    try {
        window = new GeneratorWindow(program_->openWindow(caption));
    } catch (const std::exception& e) {
        // A window whose handlers fail while it opens stays closed; the
        // program goes on.
        qCritical("quorvel: window \"%s\" could not open: %s", caption.c_str(), e.what());
        program_->closeWindow(caption);
        program_->message("窗口“" + caption + "”无法打开：" + e.what());
        return nullptr;
    }
    generators_[caption] = window;
    connect(window, &GeneratorWindow::closing, this, [this](const QString& name) { generatorClosing(ss(name)); });
    connect(window, &QObject::destroyed, this, [this, caption, window] {
        // A window closed and opened again may already have its successor.
        auto it = generators_.find(caption);
        if (it != generators_.end() && (!it->second || it->second.data() == window)) generators_.erase(it);
        windowGone();
    });
    window->bringForward();
    return window;
}

GeneratorWindow* DesktopApp::generator(const std::string& caption) const {
    auto it = generators_.find(caption);
    return it == generators_.end() ? nullptr : it->second.data();
}

int DesktopApp::openWindowCount() const {
    int count = main_ ? 1 : 0;
    for (const auto& [caption, window] : generators_)
        if (window) ++count;
    return count;
}

// The window's widgets no longer use the model; the program drops the live
// window and keeps its state record.
void DesktopApp::generatorClosing(const std::string& caption) {
    generators_.erase(caption);
    program_->closeWindow(caption);
}

void DesktopApp::windowGone() {
    if (!shuttingDown_ && openWindowCount() == 0) emit lastWindowClosed();
}

}  // namespace qv

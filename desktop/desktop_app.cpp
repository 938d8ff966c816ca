#include "desktop/desktop_app.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

#include "core/files.hpp"
#include "core/pipeline.hpp"
#include "core/registry.hpp"
#include "core/window.hpp"
#include "desktop/generator_window.hpp"
#include "desktop/main_window.hpp"
#include "desktop/qt_text.hpp"
#include "serve/server.hpp"

namespace qv {

namespace {

// Qt's own texts (standard buttons, the colour and file dialogs) in
// Chinese, once per process: Qt's translations beside its libraries, or in
// a "translations" folder beside the program (as shipped on Windows).
void installQtTranslations() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    installed = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

}  // namespace

DesktopApp::DesktopApp(std::filesystem::path dir, const Registry& registry, Services overrides) : http_(programFolder()), places_(dir) {
    installQtTranslations();
    Services services{&clipboard_, &messages_, &shell_, &http_, &saveDialog_, &screen_, &later_};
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
    // Windows closed below still tell their live pages.
    delete main_.data();
    auto windows = std::move(generators_);
    generators_.clear();
    for (auto& [caption, window] : windows) delete window.data();
}

MainWindow* DesktopApp::showMainWindow() {
    lastWindowTold_ = false;
    if (!main_) {
        main_ = new MainWindow(*this);
        places_.restore(main_, kMainPlace);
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
    if (!program_->registry().contains(caption)) return nullptr;
    lastWindowTold_ = false;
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
    places_.restore(window, caption);
    connect(window, &GeneratorWindow::closing, this, [this](const QString& name) { generatorClosing(ss(name)); });
    connect(window, &GeneratorWindow::livePreviewRequested, this, [this, caption] { openLivePreview(caption); });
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

int DesktopApp::openGeneratorCount() const {
    int count = 0;
    for (const auto& [caption, window] : generators_)
        if (window) ++count;
    return count;
}

// A main window hidden to the tray (closed while generator windows stayed
// open) does not keep the program running.
int DesktopApp::openWindowCount() const { return (main_ && !main_->isHidden() ? 1 : 0) + openGeneratorCount(); }

void DesktopApp::closeAll() {
    auto windows = generators_;
    for (auto& [caption, window] : windows)
        if (window) window->close();
    if (main_) delete main_.data();
}

// The window's widgets no longer use the model; its form is saved (also when
// the program ends), then the program drops the live window and keeps its
// state record.
void DesktopApp::generatorClosing(const std::string& caption) {
    if (GeneratorWindow* window = generator(caption)) places_.save(window, caption);
    generators_.erase(caption);
    if (Window* window = program_->findOpen(caption)) saveForm(*window);
    program_->closeWindow(caption);
}

std::string DesktopApp::openLivePreview(const std::string& caption) {
    Window* window = program_->findOpen(caption);
    if (!window) return {};
    if (!server_) {
        auto server = std::make_unique<Server>(*program_, windowsThread_, ServeOptions{});
        std::string error;
        if (!server->start(&error)) {
            program_->message("实时预览无法启动：" + error);
            return {};
        }
        server_ = std::move(server);
    }
    server_->live().follow(*window);
    std::string address = server_->liveAddress(caption);
    program_->openExternal(address);
    return address;
}

void DesktopApp::windowGone() {
    if (shuttingDown_ || openWindowCount() > 0 || lastWindowTold_) return;
    lastWindowTold_ = true;
    emit lastWindowClosed();
}

}  // namespace qv

#pragma once
// The desktop program: the platform services, the one Program, the main
// window and the open generator windows (one copy each). The program's work
// is done when its last window has closed, whichever that is.
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/program.hpp"
#include "net/loaded_http.hpp"
#include "desktop/qt_services.hpp"
#include "desktop/window_places.hpp"

namespace qv {

class Registry;
class MainWindow;
class GeneratorWindow;
class Server;

class DesktopApp : public QObject {
    Q_OBJECT
public:
    // Services given here take the place of the Qt ones (tests); the others
    // are the desktop's own.
    DesktopApp(std::filesystem::path dir, const Registry& registry, Services overrides = {});
    ~DesktopApp() override;

    Program& program() { return *program_; }
    const WindowPlaces& places() const { return places_; }

    // Creates and shows the main window, or brings the open one forward.
    MainWindow* showMainWindow();
    MainWindow* mainWindow() const;

    // Opens a generator window: a new one (its created handler runs) or the
    // one already open, restored and brought forward. nullptr for a caption
    // no window is registered under.
    GeneratorWindow* openGenerator(const std::string& caption);
    GeneratorWindow* generator(const std::string& caption) const;
    // Open windows: the main window (while shown) and the generator windows.
    int openWindowCount() const;
    int openGeneratorCount() const;
    // Closes every window, the generator windows saving their forms; the
    // program then ends.
    void closeAll();

    // "实时预览": the window's live page in the system browser, following
    // its form from now on. The program's one server starts on first use.
    // Returns the page's address, empty when the server cannot start (the
    // user is told why).
    std::string openLivePreview(const std::string& caption);
    Server* liveServer() const { return server_.get(); }

signals:
    void lastWindowClosed();

private:
    void generatorClosing(const std::string& caption);
    void windowGone();

    QtClipboard clipboard_;
    QtMessageBox messages_;
    QtShellOpen shell_;
    LoadedHttpGet http_;
    QtSaveDialog saveDialog_;
    QtScreen screen_;
    std::unique_ptr<Program> program_;
    WindowPlaces places_;
    // After the program: its waiting tasks go first.
    QtRunLater later_;
    // The live-preview server goes before the windows' thread it posts to.
    QtWindowsThread windowsThread_;
    std::unique_ptr<Server> server_;
    QPointer<MainWindow> main_;
    std::map<std::string, QPointer<GeneratorWindow>> generators_;
    bool shuttingDown_ = false;
    bool lastWindowTold_ = false;  // lastWindowClosed is said once until a window opens again
};

}  // namespace qv

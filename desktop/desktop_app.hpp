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
#include "net/http_client.hpp"
#include "desktop/qt_services.hpp"

namespace qv {

class Registry;
class MainWindow;
class GeneratorWindow;

class DesktopApp : public QObject {
    Q_OBJECT
public:
    // Services given here take the place of the Qt ones (tests); the others
    // are the desktop's own.
    DesktopApp(std::filesystem::path dir, const Registry& registry, Services overrides = {});
    ~DesktopApp() override;

    Program& program() { return *program_; }

    // Creates and shows the main window, or brings the open one forward.
    MainWindow* showMainWindow();
    MainWindow* mainWindow() const;

    // Opens a generator window: a new one (its created handler runs) or the
    // one already open, restored and brought forward. nullptr for a caption
    // no window is registered under.
    GeneratorWindow* openGenerator(const std::string& caption);
    GeneratorWindow* generator(const std::string& caption) const;
    // Open windows: the main window and the generator windows.
    int openWindowCount() const;

signals:
    void lastWindowClosed();

private:
    void generatorClosing(const std::string& caption);
    void windowGone();

    QtClipboard clipboard_;
    QtMessageBox messages_;
    QtShellOpen shell_;
    std::unique_ptr<HttpGet> http_ = makeHttpClient();  // libcurl, or WinHTTP on Windows
    QtSaveDialog saveDialog_;
    QtScreen screen_;
    std::unique_ptr<Program> program_;
    // After the program: its waiting tasks go first.
    QtRunLater later_;
    QPointer<MainWindow> main_;
    std::map<std::string, QPointer<GeneratorWindow>> generators_;
    bool shuttingDown_ = false;
};

}  // namespace qv

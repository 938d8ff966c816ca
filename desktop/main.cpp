// quorvel: the desktop program.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>
#include <QTimer>

#include "core/files.hpp"
#include "core/platform.hpp"
#include "core/registry.hpp"
#include "desktop/desktop_app.hpp"
#include "desktop/generator_window.hpp"
#include "desktop/main_window.hpp"
#include "desktop/pictures.hpp"
#include "desktop/single_instance.hpp"

namespace {

// Hidden aids for development, not settings of the program:
// QUORVEL_SCREENSHOT_DIR=DIR saves pictures of the main window (four of its
// pages), of three generator windows and of a refusal's message box over
// its window (the whole screen) into DIR and ends;
// QUORVEL_QUIT_WHEN_SHOWN=1 ends as soon as the main window is on the
// screen (start-up measurements).
void takeScreenshots(qv::DesktopApp& app, const QString& dir) {
    QDir().mkpath(dir);
    auto save = [dir](QWidget* widget, const QString& name) {
        if (widget) widget->grab().save(QDir(dir).filePath(name));
    };
    QTimer::singleShot(400, &app, [&app, dir, save] {
        qv::MainWindow* main = app.mainWindow();
        save(main, QStringLiteral("main.png"));
        main->sectionButton(1)->click();
        save(main, QStringLiteral("main-links.png"));
        main->sectionButton(3)->click();
        save(main, QStringLiteral("main-help.png"));
        main->categoryButton(4)->click();
        save(main, QStringLiteral("main-tools.png"));
        qv::GeneratorWindow* poster = app.openGenerator("全屏海报");
        qv::GeneratorWindow* previewer = app.openGenerator("代码预览器");
        qv::GeneratorWindow* carousel = app.openGenerator("标题导行");
        QTimer::singleShot(400, &app, [poster, previewer, carousel, save, dir] {
            save(poster, QStringLiteral("generator.png"));
            save(previewer, QStringLiteral("previewer.png"));
            save(carousel, QStringLiteral("carousel.png"));
            // A refusal: the message box over its window, the whole screen.
            previewer->close();
            carousel->close();
            poster->raise();
            poster->activateWindow();
            QTimer::singleShot(400, poster, [poster, dir] {
                QTimer::singleShot(600, poster, [dir] {
                    if (QScreen* screen = QGuiApplication::primaryScreen())
                        screen->grabWindow(0).save(QDir(dir).filePath(QStringLiteral("message.png")));
                    if (QWidget* box = QApplication::activeModalWidget()) box->close();
                    // exit, not quit: quit asks the windows to close, and the main
                    // window only hides while generator windows are open
                    QCoreApplication::exit(0);
                });
                if (auto* height = poster->findChild<QLineEdit*>(QStringLiteral("图片高度编辑框"))) {
                    height->selectAll();  // typed over, as a user would
                    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("abc"));
                    QCoreApplication::sendEvent(height, &typed);
                }
                if (auto* generate = poster->findChild<QPushButton*>(QStringLiteral("生成并复制"))) generate->click();
            });
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    qv::keepLargeBlocksForReuse();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setWindowIcon(qv::programIcon());
    // The program ends when its last window has closed; the desktop app
    // says when that is (dialogs and the tray do not count).
    QApplication::setQuitOnLastWindowClosed(false);

    // A second start brings the running program's main window forward.
    qv::SingleInstance instance(qv::programFolder());
    if (!instance.claim()) return 0;

    qv::DesktopApp app(qv::programFolder(), qv::windowRegistry());
    QObject::connect(&app, &qv::DesktopApp::lastWindowClosed, &application, &QCoreApplication::quit);
    QObject::connect(&instance, &qv::SingleInstance::showRequested, &app, [&app] { app.showMainWindow(); });
    app.showMainWindow();

    QString screenshots = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) takeScreenshots(app, screenshots);
    if (qEnvironmentVariableIsSet("QUORVEL_QUIT_WHEN_SHOWN")) QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}

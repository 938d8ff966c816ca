/*
 * Backs the program's clipboard, message box, shell-open, save dialog, screen and deferred-work
 * interfaces with Qt, converting UTF-8 model text to QString on the way in and back on the way
 * out. The save dialog's pipe-separated filter is rewritten into Qt's name-filter form before the
 * dialog is shown. Deferred and cross-thread tasks are queued on a QObject each of those two
 * services owns, so they run through the event loop on that object's thread.
 */
#include "desktop/qt_services.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "desktop/qt_text.hpp"

namespace qv {

void QtClipboard::setText(const std::string& utf8) {
    // When no clipboard is available the text is silently not copied.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(qs(utf8));
}

void QtMessageBox::show(const std::string& text) {
    // Centred on the window the user works in.
    QMessageBox box(QMessageBox::Information, QStringLiteral("信息："), toWidgetText(text), QMessageBox::Ok, QApplication::activeWindow());
    // Application modality blocks every other window, and exec() returns only once OK is pressed
    // or the box is closed.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool QtShellOpen::open(const std::string& target) {
    QString text = qs(target);
    QString lower = text.left(8).toLower();
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"))) {
        // StrictMode rejects malformed addresses, and the parsed scheme is checked again so only
        // http and https reach the desktop handler.
        QUrl url(text, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) return false;
        return QDesktopServices::openUrl(url);
    }
    // Anything that is not an address must be an absolute path to an existing regular file;
    // relative paths, folders and missing files return false without opening anything.
    QFileInfo file(text);
    if (!file.isAbsolute() || !file.isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

// Fields are taken in pairs as name then pattern, and a trailing name without a pattern is
// dropped. Semicolons become spaces, and the pattern is added in brackets unless the name already
// has one: "Text|*.txt;*.log" gives "Text (*.txt *.log)", while "文本文件(*.txt)|*.txt" keeps its
// name. Entries are joined with ";;".
QString qtNameFilters(const std::string& filter) {
    QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        QString pattern = parts[i + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (name.contains(QLatin1Char('(')) ? name : name + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> QtSaveDialog::askSavePath(const std::string& title, const std::string& suggestedName) {
    SaveRequest request;
    request.title = title;
    request.suggestedName = suggestedName;
    return chooseSaveFile(request);
}

std::optional<std::string> QtSaveDialog::chooseSaveFile(const SaveRequest& request) {
    // The dialog has no parent and opens in the home folder with the suggested name filled in.
    QFileDialog dialog(nullptr, qs(request.title), QDir::home().filePath(qs(request.suggestedName)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Split again on ";;" because setNameFilters takes a list.
    if (!request.filter.empty()) dialog.setNameFilters(qtNameFilters(request.filter).split(QStringLiteral(";;")));
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(qs(request.defaultExtension));
    // The dialog asks before it hands back a file that exists already.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // Cancelling or closing the dialog yields no path.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    // Only the first selection is returned, with the platform's own separators.
    return ss(QDir::toNativeSeparators(files.first()));
}

ScreenSize QtScreen::size() {
    ScreenSize size;
    // Width and height keep ScreenSize's defaults when there is no primary screen; geometry() is
    // the whole screen, not just the area free of panels.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        size.width = screen->geometry().width();
        size.height = screen->geometry().height();
    }
    return size;
}

}  // namespace qv

namespace qv {

// A queued invocation on context_ defers the task to the event loop of context_'s thread,
// whichever thread calls post.
void QtWindowsThread::post(std::function<void()> task) { QMetaObject::invokeMethod(&context_, std::move(task), Qt::QueuedConnection); }

void QtRunLater::later(int delayMs, std::function<void()> task) {
    // A negative delay is clamped to zero, which still runs the task on a later pass of the event
    // loop rather than at once.
    QTimer::singleShot(delayMs < 0 ? 0 : delayMs, &context_, std::move(task));
}

}  // namespace qv

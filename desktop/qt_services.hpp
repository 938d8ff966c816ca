#pragma once
// The platform services with Qt: the clipboard, the message box, the
// desktop's default handler, the save dialog and the screen. HTTP is libcurl
// (net/http_client.hpp).
#include <QObject>
#include <QString>
#include <memory>

#include "core/services.hpp"
#include "serve/handover.hpp"

namespace qv {

class QtClipboard : public Clipboard {
public:
    void setText(const std::string& utf8) override;
};

// "信息：" with one OK button, without owner, modal for the program.
class QtMessageBox : public MessageBox {
public:
    void show(const std::string& text) override;
};

// Hands http and https addresses and local files to the desktop's default
// handler; anything else is refused here as well.
class QtShellOpen : public ShellOpen {
public:
    bool open(const std::string& target) override;
};

class QtSaveDialog : public SaveDialog {
public:
    std::optional<std::string> askSavePath(const std::string& title, const std::string& suggestedName) override;
    std::optional<std::string> chooseSaveFile(const SaveRequest& request) override;
};

class QtScreen : public Screen {
public:
    ScreenSize size() override;
};

// Work run later on the event loop's thread by a single-shot timer; tasks
// still waiting when this goes are dropped.
class QtRunLater : public RunLater {
public:
    void later(int delayMs, std::function<void()> task) override;

private:
    QObject context_;
};

// Work posted from the live-preview server's threads, run by the event loop
// on the windows' thread; tasks still waiting when this goes are dropped.
class QtWindowsThread : public WindowsThread {
public:
    void post(std::function<void()> task) override;

private:
    QObject context_;
};

// "文本文件(*.txt)|*.txt" as a Qt name filter list.
QString qtNameFilters(const std::string& filter);

}  // namespace qv

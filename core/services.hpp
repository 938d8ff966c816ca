#pragma once
// The platform services the windows use. The desktop implements them with
// Qt and libcurl, the command line with what a terminal has; tests use
// recording fakes of their own.
#include <functional>
#include <optional>
#include <string>

namespace qv {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const std::string& utf8) = 0;
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // A message box titled "信息：" with one OK button.
    virtual void show(const std::string& text) = 0;
};

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // Hands a web address or a local file to the system's default handler
    // without waiting. Only called with targets that isSafeToOpen accepts.
    virtual bool open(const std::string& target) = 0;
};

// What a GET gave: the page, or why there is none.
struct HttpResult {
    enum Failure {
        None,             // the page came (its body may be empty)
        NotWebAddress,    // the address is not http:// or https:// (nothing was sent)
        TimedOut,         // no connection or no whole answer within the time allowed
        Refused,          // the server refused the connection
        NoSuchHost,       // the host name is not known (or there is no network to ask)
        NetworkError,     // any other failure of the network or the answer (detail)
        HttpStatus,       // the server answered with an error status (status)
        TooLarge,         // the page is larger than the client takes
        RedirectRefused,  // a redirect to another scheme, or too many of them
    };
    Failure failure = None;
    std::string body;    // the page's bytes, when failure is None
    int status = 0;      // the HTTP status, when known (404 for HttpStatus)
    std::string detail;  // the system's own words for the failure, when it has some

    bool ok() const { return failure == None; }
};

class HttpGet {
public:
    virtual ~HttpGet() = default;
    // A plain GET of an http or https address, bounded in time, size and
    // redirects. Called from worker threads.
    virtual HttpResult get(const std::string& url) = 0;
};

// What a save dialog offers: its title, a suggested name, the file types
// ("文本文件(*.txt)|*.txt", description and pattern pairs separated by "|")
// and the extension added to a name typed without one ("txt").
struct SaveRequest {
    std::string title;
    std::string suggestedName;
    std::string filter;
    std::string defaultExtension;
};

class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    // The chosen path, nothing when cancelled.
    virtual std::optional<std::string> askSavePath(const std::string& title, const std::string& suggestedName) = 0;
    // The same with file types and a default extension. A dialog asks before
    // it returns the path of a file that exists already.
    virtual std::optional<std::string> chooseSaveFile(const SaveRequest& request) {
        return askSavePath(request.title, request.suggestedName);
    }
};

struct ScreenSize {
    int width = 1920, height = 1080;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual ScreenSize size() = 0;
};

// Runs work later on the windows' thread: the desktop with a timer of its
// event loop, the command line with a loop of its own (core/later.hpp).
// Called on the windows' thread only.
class RunLater {
public:
    virtual ~RunLater() = default;
    // Runs task once, delayMs from now (0: as soon as the thread is free).
    virtual void later(int delayMs, std::function<void()> task) = 0;
};

struct Services {
    Clipboard* clipboard = nullptr;
    MessageBox* messages = nullptr;
    ShellOpen* shell = nullptr;
    HttpGet* http = nullptr;
    SaveDialog* saveDialog = nullptr;
    Screen* screen = nullptr;
    // Without it, work that would wait (a shop-id lookup, the pause after
    // typing) is done at once.
    RunLater* later = nullptr;
};

}  // namespace qv

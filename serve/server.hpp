#pragma once
// The program's local web server: the live preview page of any window as
// its form stands, and (for quorvel-cli serve) the browser face: the
// catalogue and every window's form beside its live preview, acting through
// the windows' own handlers.
//
// One server per program. It listens on 127.0.0.1 only; every address
// carries a random token (403 without it); the Host must be 127.0.0.1:PORT
// or localhost:PORT; a request that changes anything is refused when its
// Origin is another site; only the program's own files are served, from a
// fixed table (no part of a request path reaches the file system); nothing
// is kept by the browser's cache.
//
// The server's threads never touch a window: they hand the work to the
// windows' thread (WindowsThread) and wait for it.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "serve/handover.hpp"
#include "serve/live.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace qv {

class Program;
class FaceServices;

struct ServeOptions {
    int port = 0;       // 0: a free port
    bool face = false;  // serve the browser face (catalogue, forms, actions)
};

class Server {
public:
    // Construct and destroy on the windows' thread. With options.face, the
    // program's clipboard, message and shell services must be faceServices
    // (the face hands their work to the browser).
    Server(Program& program, WindowsThread& windows, ServeOptions options, FaceServices* faceServices = nullptr);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds 127.0.0.1 and starts serving on threads of its own. False, with
    // the reason, when the port cannot be had.
    bool start(std::string* error);
    // Ends every stream and request and waits for the threads.
    void stop();

    int port() const { return port_; }
    const std::string& token() const { return token_; }
    // http://127.0.0.1:PORT/TOKEN/ and the pages below it.
    std::string address() const;
    std::string windowAddress(const std::string& caption) const;
    std::string liveAddress(const std::string& caption) const;

    // Windows' thread: the live preview (follow a window before opening its
    // live page from the desktop).
    LiveWindows& live() { return live_; }

private:
    struct Reply;
    void handle(const httplib::Request& req, httplib::Response& res, bool post);
    bool allowed(const httplib::Request& req, httplib::Response& res, bool post) const;
    void route(const httplib::Request& req, httplib::Response& res, const std::string& rest, bool post);
    void serveEvents(const httplib::Request& req, httplib::Response& res, const std::string& caption);
    // Runs work on the windows' thread and waits for its reply.
    Reply onWindows(std::function<Reply()> work);

    Program& program_;
    WindowsThread& windows_;
    ServeOptions options_;
    FaceServices* face_;
    LiveWindows live_;
    std::string token_;
    int port_ = 0;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    std::shared_ptr<std::atomic<bool>> running_;
};

}  // namespace qv

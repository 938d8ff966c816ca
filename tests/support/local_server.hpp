#pragma once
// A small HTTP server of our own on 127.0.0.1 for tests of the libcurl
// client and of the lookups built on it. Each connection is answered on its
// own thread by the request's path:
//   /page       200 with a short body       /big       200 with 64 KiB
//   /to-page    302 to /page                /to-file   302 to file:///etc/passwd
//   /loop       302 to itself               /missing   404
//   /slow       answers after 3 s           /silent    reads the request, never answers
// and the pages a test adds with serve().
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

class LocalServer {
public:
    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Answers path with 200 and body, after delayMs; extraHeaders are whole
    // header lines ("Content-Type: text/html; charset=utf-8\r\n").
    void serve(const std::string& path, std::string body, std::string extraHeaders = {}, int delayMs = 0);
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    // A port of 127.0.0.1 on which nothing listens (one just given back).
    static int closedPort();
    // Requests received, in all and for one path.
    int requests() const { return requests_; }
    int requests(const std::string& path) const;

private:
    void acceptLoop();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread accepting_;
    mutable std::mutex mutex_;
    std::vector<std::thread> workers_;
    struct Page {
        std::string body, headers;
        int delayMs = 0;
    };
    std::map<std::string, Page> pages_;
    std::map<std::string, int> perPath_;
};

}  // namespace qv::test

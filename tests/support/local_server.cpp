#include "tests/support/local_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace qv::test {

LocalServer::LocalServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname below reads back which one it chose.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    accepting_ = std::thread([this] { acceptLoop(); });
}

LocalServer::~LocalServer() {
    stopping_ = true;
    // shutdown wakes the accept call blocked in the other thread, so it returns a negative value
    // and acceptLoop ends before the join.
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    // The accept thread is joined before the worker list is taken, so no worker can be added after
    // the swap.
    accepting_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // Workers are swapped out under the lock and joined outside it, because answer also locks
        // mutex_ and joining while holding it could deadlock.
        workers.swap(workers_);
    }
    for (auto& t : workers) t.join();
}

void LocalServer::serve(const std::string& path, std::string body, std::string extraHeaders, int delayMs) {
    std::lock_guard lock(mutex_);
    // operator[] replaces any earlier page at the same path, and a served page takes precedence
    // over the fixed paths of the same name.
    Page& page = pages_[path];
    page.body = std::move(body);
    page.headers = std::move(extraHeaders);
    page.delayMs = delayMs;
}

int LocalServer::closedPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

std::string LocalServer::url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

int LocalServer::requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = perPath_.find(path);
    return it == perPath_.end() ? 0 : it->second;
}

void LocalServer::acceptLoop() {
    while (!stopping_) {
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, client] { answer(client); });
    }
}

void LocalServer::answer(int client) {
    std::string request;
    char buffer[1024];
    // Reads until the blank line that ends the headers, or until the peer closes or recv fails;
    // any request body is ignored.
    while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // Takes the text after the first four bytes up to the next space, so "GET /page HTTP/1.1"
    // gives "/page"; with no further space, npos minus 4 makes substr take the rest.
    std::string path = request.size() > 4 ? request.substr(4, request.find(' ', 4) - 4) : std::string();
    Page page;
    bool served = false;
    {
        std::lock_guard lock(mutex_);
        ++perPath_[path];
        auto it = pages_.find(path);
        if (it != pages_.end()) {
            page = it->second;
            served = true;
        }
    }
    // Counts every connection, including those for unknown paths.
    ++requests_;
    auto ok = [](const std::string& body, const std::string& headers = {}) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers +
               "Connection: close\r\n\r\n" + body;
    };
    auto redirect = [](const std::string& to) {
        return "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    };
    // Sleeps in 100 ms steps and checks stopping_ between them, so a stopping server waits at most
    // about one step per worker.
    auto waitUntilStopping = [this](int tenths) {
        for (int i = 0; i < tenths && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };
    std::string response;
    if (served) {
        // The delay is rounded down to whole tenths: 250 ms waits 200 ms, and anything under 100
        // ms does not wait.
        waitUntilStopping(page.delayMs / 100);
        response = ok(page.body, page.headers);
    }
    else if (path == "/page") response = ok("<html>店铺</html>");
    else if (path == "/big") response = ok(std::string(64 * 1024, 'x'));
    else if (path == "/to-page") response = redirect(url("/page"));
    else if (path == "/to-file") response = redirect("file:///etc/passwd");
    else if (path == "/loop") response = redirect(url("/loop"));
    else if (path == "/slow") {
        waitUntilStopping(30);
        response = ok("late");
    } else if (path == "/silent") {
        // 600 tenths is 60 s; the socket is then closed with nothing sent.
        waitUntilStopping(600);
        close(client);
        return;
    } else response = "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnone";
    send(client, response.data(), response.size(), MSG_NOSIGNAL);
    close(client);
}

}  // namespace qv::test

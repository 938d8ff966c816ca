#pragma once
// The shop-id lookup that never blocks a window: the page is fetched on a
// worker thread through the platform's HTTP client (bounded by its
// timeouts); the window takes the answer on its own thread with take().
// Only the answer for the latest address counts: an answer for an address
// asked before is dropped.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qv {

class HttpGet;

struct ShopIdAnswer {
    std::string address;
    std::string id;        // empty when the page was not fetched or held no id
    bool fetched = false;  // the page came (a non-empty body)

    bool found() const { return !id.empty(); }
    // What went wrong, for a note or a message; empty when the id was found.
    std::string failure() const;
};

class ShopIdLookup {
public:
    // Without a client (no HTTP service) every lookup answers at once with
    // the empty id.
    explicit ShopIdLookup(HttpGet* http) : http_(http) {}
    ~ShopIdLookup();
    ShopIdLookup(const ShopIdLookup&) = delete;
    ShopIdLookup& operator=(const ShopIdLookup&) = delete;

    // Starts the lookup of an address; any earlier one still running is
    // superseded (its answer will be dropped).
    void start(const std::string& address);
    // The answer of the latest lookup once it is in (once).
    std::optional<ShopIdAnswer> take();
    bool pending() const;
    // Waits until the latest lookup has answered (the command line, tests).
    void wait() const;

private:
    void finish(unsigned ticket, ShopIdAnswer answer);

    HttpGet* http_;
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    unsigned latest_ = 0;
    bool pending_ = false;
    std::optional<ShopIdAnswer> answer_;
    std::vector<std::thread> workers_;
};

}  // namespace qv

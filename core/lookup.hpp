#pragma once
// The shop-id lookup that never blocks a window: the page is fetched on a
// worker thread through the platform's HTTP client (bounded by its
// timeouts); the window takes the answer on its own thread with take().
// Only the answer for the latest address counts: an answer for an address
// asked before is dropped.
//
// Windows use it through lookUpShopId and lookUpShopIdWhenTypingPauses
// below: the answer comes back on the window's thread through the program's
// run-later service, to the window if it is still open and its address box
// still holds the address that was looked up.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qv {

class Form;
class HttpGet;
struct ControlDecl;
struct HttpResult;
class Window;
struct Output;

struct ShopIdAnswer {
    std::string address;
    std::string id;          // empty when the page was not fetched or held no id
    bool fetched = false;    // the page came
    std::string page;        // the page's bytes, when the lookup keeps pages
    std::string fetchError;  // when not fetched: why (fetchFailureText)

    bool found() const { return !id.empty(); }
    // What went wrong, for a note or a message; empty when the id was found.
    std::string failure() const;
};

// Why a shop page was not fetched, in the user's words ("店铺首页没有取到（连接被拒绝）").
std::string fetchFailureText(const HttpResult& result);
// The answer for an address from what its GET gave.
ShopIdAnswer shopIdAnswer(const std::string& address, HttpResult fetched, bool keepPage);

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
    // Answers of lookups started from now on carry the fetched page too
    // (for a window that reads more than the id from it).
    void keepPages(bool keep) { keepPages_ = keep; }
    // Waits until the latest lookup has answered (the command line, tests).
    void wait() const;

private:
    void finish(unsigned ticket, ShopIdAnswer answer);

    HttpGet* http_;
    bool keepPages_ = false;
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    unsigned latest_ = 0;
    bool pending_ = false;
    std::optional<ShopIdAnswer> answer_;
    std::vector<std::thread> workers_;
};

// The pause after the last keystroke that ends typing, and how often a
// window waiting for an answer looks for it.
inline constexpr int kTypingPauseMs = 500;
inline constexpr int kLookupPollMs = 25;

using ShopIdAnswered = std::function<void(Window&, const ShopIdAnswer&)>;

// A window's lookup, kept by the program under the window's caption
// (Program::shopLookup) so that closing the window never waits for a fetch.
struct WindowShopLookup {
    explicit WindowShopLookup(HttpGet* http) : lookup(http) {}
    ShopIdLookup lookup;
    std::string box;          // the address box of the latest request
    ShopIdAnswered answered;  // what the latest request does with its answer
    unsigned typing = 0;      // keystrokes so far: only the last one's pause looks up
    bool polling = false;
    ShopIdAnswer last;        // the answer last handed to the window
};

// Looks up the shop id of the address in addressBox without blocking the
// window; answered runs on the window's thread once the answer is in. An
// answer for an address the box no longer holds, or for a window since
// closed, is dropped; a newer request supersedes an older one. Without a
// run-later service (the engine benchmark, tests without one) the fetch is
// waited for and answered runs before this returns.
void lookUpShopId(Window& w, const std::string& addressBox, ShopIdAnswered answered);
// The same once typing pauses: every call restarts the pause, so fast
// typing sends one request. A box empty when the pause ends is not looked up.
void lookUpShopIdWhenTypingPauses(Window& w, const std::string& addressBox, ShopIdAnswered answered);
// The answer last handed to the window (empty before the first).
const ShopIdAnswer& lastShopIdAnswer(Window& w);

// What a shop address box shows while it is empty.
inline constexpr const char* kShopAddressHint = "https://店铺名.taobao.com";

// Declares a window's shop address box: empty, with the hint above, so that
// nothing is looked up until the user gives an address.
ControlDecl& shopAddressBox(Form& form, const std::string& name, const std::string& label);

// The output buttons of a window whose code needs the shop id of its
// address box: "生成并复制" and "预览" look the id up first and generate
// once the answer is in; the build reads the id with lastShopIdAnswer. A
// lookup that found no id still gives the code, with the empty id, and the
// message says that the id was not found and why. An empty address is not
// looked up (the empty id at once). "清空地址栏" empties output.clearList.
void wireOutputWithShopId(Window& w, Output output, const std::string& addressBox);
// The message of a copied generation for that answer.
std::string shopIdReport(const ShopIdAnswer& answer);

}  // namespace qv

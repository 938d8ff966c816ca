/*
 * Fetches a shop's page on a worker thread per request and reads its shop id, then hands the
 * answer to the window on the program's thread. ShopIdLookup numbers requests so only the latest
 * answer is kept; deliver and poll, driven by the RunLater service, take it and call the window's
 * answered callback, and without that service the call blocks until the answer is in. Lookup state
 * is kept per window caption in the program's shopLookup record. wireOutputWithShopId makes
 * generation and preview wait for the id.
 */
#include "core/lookup.hpp"

#include <memory>

#include "core/form.hpp"
#include "core/pipeline.hpp"
#include "core/program.hpp"
#include "core/services.hpp"
#include "core/shop.hpp"
#include "core/window.hpp"

namespace qv {

std::string fetchFailureText(const HttpResult& result) {
    std::string why;
    switch (result.failure) {
    // A bad address gets a message of its own; every other failure is wrapped in the same
    // sentence, with the detail added only for network errors.
    case HttpResult::None: return {};
    case HttpResult::NotWebAddress: return "店铺地址不是 http:// 或 https:// 开头的网址";
    case HttpResult::TimedOut: why = "等待超时，服务器没有及时回应"; break;
    case HttpResult::Refused: why = "连接被拒绝"; break;
    case HttpResult::NoSuchHost: why = "找不到这个网站，请检查地址中的域名和网络"; break;
    case HttpResult::HttpStatus: why = "服务器回答 HTTP " + std::to_string(result.status); break;
    case HttpResult::TooLarge: why = "页面太大"; break;
    case HttpResult::RedirectRefused: why = "转向被拒绝：转向太多次，或转向了 http/https 以外的地址"; break;
    case HttpResult::NetworkError: why = "网络出错"; break;
    }
    if (result.failure == HttpResult::NetworkError && !result.detail.empty()) why += "：" + result.detail;
    return "店铺首页没有取到（" + why + "）";
}

std::string ShopIdAnswer::failure() const {
    if (found()) return {};
    // Empty when found; the fetch error when the page was not fetched; otherwise the page came but
    // held no id.
    if (!fetched) return fetchError;
    return "页面里没有找到店铺编号";
}

ShopIdAnswer shopIdAnswer(const std::string& address, HttpResult fetched, bool keepPage) {
    ShopIdAnswer answer;
    answer.address = address;
    answer.fetched = fetched.ok();
    if (answer.fetched) answer.id = shopIdFromPage(fetched.body);
    else answer.fetchError = fetchFailureText(fetched);
    if (keepPage) answer.page = std::move(fetched.body);
    return answer;
}

ShopIdLookup::~ShopIdLookup() {
    // Workers capture this, so every one is joined before the lookup's members are destroyed.
    for (std::thread& t : workers_)
        if (t.joinable()) t.join();
}

void ShopIdLookup::start(const std::string& address) {
    unsigned ticket;
    {
        std::lock_guard lock(mutex_);
        // The ticket is raised and the old answer cleared before the thread starts, so an earlier
        // request finishing now is dropped by finish.
        ticket = ++latest_;
        pending_ = true;
        answer_.reset();
    }
    if (!http_) {
        ShopIdAnswer none;
        none.address = address;
        none.fetchError = "店铺首页没有取到（没有网络服务）";
        finish(ticket, std::move(none));
        return;
    }
    // The address and keepPages_ are copied when the request starts.
    workers_.emplace_back([this, ticket, address, keep = keepPages_] {
        finish(ticket, shopIdAnswer(address, http_->get(address), keep));
    });
}

void ShopIdLookup::finish(unsigned ticket, ShopIdAnswer answer) {
    {
        std::lock_guard lock(mutex_);
        // pending_ stays true for an outdated ticket, so waiters keep waiting for the latest
        // request.
        if (ticket != latest_) return;  // an address asked before: dropped
        answer_ = std::move(answer);
        pending_ = false;
    }
    done_.notify_all();
}

std::optional<ShopIdAnswer> ShopIdLookup::take() {
    std::lock_guard lock(mutex_);
    std::optional<ShopIdAnswer> answer = std::move(answer_);
    // Reset after the move so each answer is taken once.
    answer_.reset();
    return answer;
}

bool ShopIdLookup::pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

void ShopIdLookup::wait() const {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !pending_; });
}

namespace {

// Hands the latest answer to the window; false while it is not in yet.
bool deliver(Program& program, const std::string& caption) {
    WindowShopLookup& wl = program.shopLookup(caption);
    std::optional<ShopIdAnswer> answer = wl.lookup.take();
    if (!answer) return !wl.lookup.pending();
    Window* w = program.findOpen(caption);
    // The answer is dropped when the window has closed, lost the box, or its box now holds another
    // address; the status is cleared only when no newer request runs.
    if (!w || !w->has(wl.box) || w->text(wl.box) != answer->address) {  // dropped
        if (w && !wl.lookup.pending()) w->setStatus("");
        return true;
    }
    wl.last = *answer;
    w->setStatus(answer->found() ? "已读取店铺（店铺ID " + answer->id + "）" : "没有读取到店铺ID：" + answer->failure());
    // Copied because the callback may call lookUpShopId, which replaces wl.answered.
    ShopIdAnswered answered = wl.answered;  // it may start the next request
    if (answered) answered(*w, *answer);
    return true;
}

void poll(Program& program, const std::string& caption) {
    WindowShopLookup& wl = program.shopLookup(caption);
    if (deliver(program, caption)) {
        wl.polling = false;
        // The answer may have started another request.
        if (wl.lookup.pending() && !wl.polling) {
            wl.polling = true;
            program.services().later->later(kLookupPollMs, [&program, caption] { poll(program, caption); });
        }
        return;
    }
    // Not in yet: polls again after kLookupPollMs.
    program.services().later->later(kLookupPollMs, [&program, caption] { poll(program, caption); });
}

}  // namespace

void lookUpShopId(Window& w, const std::string& addressBox, ShopIdAnswered answered) {
    Program& program = w.program();
    const std::string caption = w.caption();
    WindowShopLookup& wl = program.shopLookup(caption);
    wl.box = addressBox;
    wl.answered = std::move(answered);
    wl.lookup.start(w.text(addressBox));
    w.setStatus("正在读取店铺…", true);
    RunLater* later = program.services().later;
    // Without a run-later service the answer is awaited on this thread and delivered at once.
    if (!later) {
        wl.lookup.wait();
        deliver(program, caption);
        return;
    }
    // Only one poll chain per window; the running one picks up the new request's answer.
    if (wl.polling) return;
    wl.polling = true;
    // No delay when the answer is already in, as when there is no network service.
    later->later(wl.lookup.pending() ? kLookupPollMs : 0, [&program, caption] { poll(program, caption); });
}

void lookUpShopIdWhenTypingPauses(Window& w, const std::string& addressBox, ShopIdAnswered answered) {
    Program& program = w.program();
    RunLater* later = program.services().later;
    if (!later) {
        lookUpShopId(w, addressBox, std::move(answered));
        return;
    }
    const std::string caption = w.caption();
    // Each keystroke raises the counter, so only the task of the last keystroke before the pause
    // asks.
    unsigned keystroke = ++program.shopLookup(caption).typing;
    later->later(kTypingPauseMs, [&program, caption, addressBox, answered = std::move(answered), keystroke] {
        if (program.shopLookup(caption).typing != keystroke) return;  // typing went on
        Window* open = program.findOpen(caption);
        // The window is found again by caption because it may have closed; an empty box asks
        // nothing.
        if (open && !open->text(addressBox).empty()) lookUpShopId(*open, addressBox, answered);
    });
}

ControlDecl& shopAddressBox(Form& form, const std::string& name, const std::string& label) {
    ControlDecl& box = form.edit(name, label);
    box.hint = kShopAddressHint;
    return box;
}

const ShopIdAnswer& lastShopIdAnswer(Window& w) { return w.program().shopLookup(w.caption()).last; }

std::string shopIdReport(const ShopIdAnswer& answer) {
    if (answer.found()) return "代码生成并复制成功";
    std::string why = answer.address.empty() ? "没有填写店铺地址" : answer.failure();
    return "代码生成并复制成功，但没有找到店铺ID（" + why + "），代码中的店铺ID为空";
}

void wireOutputWithShopId(Window& w, Output output, const std::string& addressBox) {
    output.report = [](Window& win) { return shopIdReport(lastShopIdAnswer(win)); };
    w.setBuilder(output.build);  // the live preview uses the id known so far
    auto shared = std::make_shared<Output>(std::move(output));
    auto whenIdKnown = [addressBox](Window& win, std::function<void(Window&)> then) {
        if (win.text(addressBox).empty()) {
            // No address: the old answer is forgotten so the report says no address was given, and
            // the step runs at once.
            win.program().shopLookup(win.caption()).last = ShopIdAnswer{};
            then(win);
            return;
        }
        // Otherwise the step runs only when the answer is delivered, which deliver skips if the
        // address changed meanwhile.
        lookUpShopId(win, addressBox, [then](Window& answeredWin, const ShopIdAnswer&) { then(answeredWin); });
    };
    w.onClick(kGenerateButton, [shared, whenIdKnown](Window& win) {
        whenIdKnown(win, [shared](Window& ready) { generate(ready, *shared); });
    });
    if (shared->hasPreview && w.has(kPreviewButton))
        w.onClick(kPreviewButton, [shared, whenIdKnown](Window& win) {
            whenIdKnown(win, [shared](Window& ready) { preview(ready, *shared); });
        });
    if (w.has(kClearButton)) w.onClick(kClearButton, [shared](Window& win) { clearAddresses(win, shared->clearList); });
}

}  // namespace qv

#include "core/lookup.hpp"

#include "core/services.hpp"
#include "core/shop.hpp"

namespace qv {

std::string ShopIdAnswer::failure() const {
    if (found()) return {};
    if (!fetched) return "店铺首页没有取到（地址有误或网络不通）";
    return "店铺首页中没有找到店铺ID";
}

ShopIdLookup::~ShopIdLookup() {
    for (std::thread& t : workers_)
        if (t.joinable()) t.join();
}

void ShopIdLookup::start(const std::string& address) {
    unsigned ticket;
    {
        std::lock_guard lock(mutex_);
        ticket = ++latest_;
        pending_ = true;
        answer_.reset();
    }
    if (!http_) {
        finish(ticket, ShopIdAnswer{address, {}, false});
        return;
    }
    workers_.emplace_back([this, ticket, address] {
        std::string page = http_->get(address);
        ShopIdAnswer answer{address, shopIdFromPage(page), !page.empty()};
        finish(ticket, std::move(answer));
    });
}

void ShopIdLookup::finish(unsigned ticket, ShopIdAnswer answer) {
    {
        std::lock_guard lock(mutex_);
        if (ticket != latest_) return;  // an address asked before: dropped
        answer_ = std::move(answer);
        pending_ = false;
    }
    done_.notify_all();
}

std::optional<ShopIdAnswer> ShopIdLookup::take() {
    std::lock_guard lock(mutex_);
    std::optional<ShopIdAnswer> answer = std::move(answer_);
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

}  // namespace qv

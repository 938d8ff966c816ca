/*
 * Creates the real HTTP client on first use and hands every get to it. client() runs open under
 * the mutex once. If that fails, get reports a NetworkError carrying the saved error.
 */
#include "net/loaded_http.hpp"

#include "core/platform.hpp"

namespace qv {

LoadedHttpGet::LoadedHttpGet(std::filesystem::path folder) : folder_(std::move(folder)) {}

// The client goes before the library that holds its code.
LoadedHttpGet::~LoadedHttpGet() { client_.reset(); }

HttpGet* LoadedHttpGet::client() {
    std::lock_guard lock(mutex_);
    // tried_ is set before open, so a failed load is not retried; later calls return the same
    // client or null.
    if (!tried_) {
        tried_ = true;
        open();
    }
    return client_.get();
}

HttpResult LoadedHttpGet::get(const std::string& url) {
    if (HttpGet* http = client()) return http->get(url);
    HttpResult failed;
    failed.failure = HttpResult::NetworkError;
    failed.detail = loadError();
    return failed;
}

bool LoadedHttpGet::loaded() const {
    std::lock_guard lock(mutex_);
    return client_ != nullptr;
}

std::string LoadedHttpGet::loadError() const {
    std::lock_guard lock(mutex_);
    return error_;
}

}  // namespace qv

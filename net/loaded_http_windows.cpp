// LoadedHttpGet on Windows: WinHTTP is part of the system and cheap to
// load, so no module is shipped; the client is made on the first fetch.
#include "core/platform.hpp"
#include "net/http_client.hpp"
#include "net/loaded_http.hpp"

namespace qv {

LoadedHttpGet::LoadedHttpGet(std::filesystem::path folder) : folder_(std::move(folder)) {}

LoadedHttpGet::~LoadedHttpGet() { client_.reset(); }

HttpGet* LoadedHttpGet::client() {
    std::lock_guard lock(mutex_);
    if (!tried_) {
        tried_ = true;
        client_ = makeHttpClient();
    }
    return client_.get();
}

HttpResult LoadedHttpGet::get(const std::string& url) { return client()->get(url); }

bool LoadedHttpGet::loaded() const {
    std::lock_guard lock(mutex_);
    return client_ != nullptr;
}

std::string LoadedHttpGet::loadError() const {
    std::lock_guard lock(mutex_);
    return error_;
}

}  // namespace qv

// LoadedHttpGet on Linux: the client is in the module quorvel_curl beside
// the programs, loaded on the first fetch.
#include "core/platform.hpp"
#include "net/loaded_http.hpp"

namespace qv {

void LoadedHttpGet::open() {
    library_ = loadSharedLibrary(folder_ / moduleFileName(kHttpModule), &error_);
    if (!library_) return;
    using Factory = HttpGet* (*)();
    auto make = reinterpret_cast<Factory>(library_->symbol(kHttpModuleFactory));
    if (make) client_.reset(make());
    else error_ = std::string("the HTTP module has no ") + kHttpModuleFactory;
}

}  // namespace qv

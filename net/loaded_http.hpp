#pragma once
// The HTTP client loaded on its first use: the module with libcurl (built
// from http_client.cpp, beside the programs) is loaded when the first page
// is fetched, so a session that never looks a shop up never loads libcurl
// and the libraries it needs. Safe to call from several threads.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "core/services.hpp"

namespace qv {

class SharedLibrary;

class LoadedHttpGet : public HttpGet {
public:
    // The module is looked for in folder (the program folder).
    explicit LoadedHttpGet(std::filesystem::path folder);
    ~LoadedHttpGet() override;
    // The page, or why there is none; a module that could not be loaded is
    // a network error with loadError() as its detail.
    HttpResult get(const std::string& url) override;
    bool loaded() const;
    std::string loadError() const;

private:
    HttpGet* client();
    // Makes the client, once, with the lock held: loads the module (Linux,
    // loaded_http_module.cpp) or makes the system's client (Windows,
    // loaded_http_windows.cpp); on failure error_ says why.
    void open();

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    std::unique_ptr<SharedLibrary> library_;
    std::unique_ptr<HttpGet> client_;
    std::string error_;
    bool tried_ = false;
};

// The factory the module exports.
inline constexpr const char* kHttpModule = "quorvel_curl";
inline constexpr const char* kHttpModuleFactory = "quorvel_new_http_get";

}  // namespace qv

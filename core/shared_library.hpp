#pragma once
// A shared library loaded while the program runs, for a part most sessions
// never need (the HTTP client and its many libraries), so that start-up does
// not pay for it. One implementation per system (dlopen, LoadLibrary).
#include <filesystem>
#include <memory>
#include <string>

namespace qv {

class SharedLibrary {
public:
    virtual ~SharedLibrary() = default;
    // The address of an exported symbol; nullptr when there is none.
    virtual void* symbol(const char* name) const = 0;
};

// Loads the library; nothing, with the reason in error, when it cannot.
std::unique_ptr<SharedLibrary> loadSharedLibrary(const std::filesystem::path& file, std::string* error = nullptr);

// The file name of a loadable module on this system: "quorvel_curl" gives
// "quorvel_curl.so" or "quorvel_curl.dll".
std::string moduleFileName(const std::string& name);

}  // namespace qv

/*
 * Implements SharedLibrary with dlopen and dlsym. DlLibrary owns the handle and closes it when
 * destroyed, so symbols taken from it must not be used afterwards.
 */
#include <dlfcn.h>

#include "core/shared_library.hpp"

namespace qv {
namespace {

class DlLibrary : public SharedLibrary {
public:
    explicit DlLibrary(void* handle) : handle_(handle) {}
    ~DlLibrary() override { dlclose(handle_); }
    void* symbol(const char* name) const override { return dlsym(handle_, name); }

private:
    void* handle_;
};

}  // namespace

std::unique_ptr<SharedLibrary> loadSharedLibrary(const std::filesystem::path& file, std::string* error) {
    // RTLD_NOW resolves every undefined symbol at load, so a missing dependency fails here;
    // RTLD_LOCAL keeps its symbols from resolving libraries loaded later.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (error) {
            const char* why = dlerror();
            *error = why ? why : "cannot load " + file.string();
        }
        return nullptr;
    }
    return std::make_unique<DlLibrary>(handle);
}

std::string moduleFileName(const std::string& name) { return name + ".so"; }

}  // namespace qv

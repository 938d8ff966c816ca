/*
 * Implements SharedLibrary with LoadLibraryExW and GetProcAddress. WindowsLibrary owns the module
 * and frees it when destroyed, after which addresses taken from it are no longer valid.
 */
#include <windows.h>

#include "core/shared_library.hpp"

namespace qv {
namespace {

class WindowsLibrary : public SharedLibrary {
public:
    explicit WindowsLibrary(HMODULE module) : module_(module) {}
    ~WindowsLibrary() override { FreeLibrary(module_); }
    // The cast turns the function pointer GetProcAddress returns into the untyped address the
    // interface gives; callers cast it back to the right type.
    void* symbol(const char* name) const override { return reinterpret_cast<void*>(GetProcAddress(module_, name)); }

private:
    HMODULE module_;
};

}  // namespace

std::unique_ptr<SharedLibrary> loadSharedLibrary(const std::filesystem::path& file, std::string* error) {
    // Only the folder of the library itself is searched for what it needs.
    HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (!module) {
        // The message carries GetLastError's numeric code, not its text.
        if (error) *error = "cannot load " + file.string() + " (error " + std::to_string(GetLastError()) + ")";
        return nullptr;
    }
    return std::make_unique<WindowsLibrary>(module);
}

std::string moduleFileName(const std::string& name) { return name + ".dll"; }

}  // namespace qv

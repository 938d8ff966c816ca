#pragma once
// Whole-file reads, atomic writes and the lock that processes sharing a file
// hold while they change it. What the system does differently (opening,
// replacing and locking files) is in the platform layer, core/platform_*.cpp,
// which also defines readRegularFile and FileLock.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/platform.hpp"  // programFolder, as before

namespace qv {

// The whole file as bytes; nothing when it cannot be read or is not a
// regular file (a folder, a pipe or a device is never read).
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

struct FileRead {
    enum Status { Ok, Missing, Failed, TooLarge };
    Status status = Missing;
    std::string bytes;  // when Ok
    std::string error;  // when Failed or TooLarge: the system's reason
};

// Reads a regular file whole. Missing when nothing is at path; Failed when
// something is there that cannot be read: no permission, a folder, a pipe
// or device (refused without waiting, so a pipe cannot block); TooLarge past
// maxBytes.
FileRead readRegularFile(const std::filesystem::path& path, size_t maxBytes = std::numeric_limits<size_t>::max());

struct WriteOptions {
    // Creates the folder of the file when it is missing.
    bool createFolder = false;
    // A file that is not there yet is made readable and writable by its
    // owner only (a settings file can hold account values); otherwise it
    // gets the permissions a new file of the user gets.
    bool ownerOnly = false;
};

struct FileWrite {
    enum Status { Ok, ReadOnly, Failed };
    Status status = Ok;
    std::string error;  // when not Ok: the reason, naming the file
    bool ok() const { return status == Ok; }
};

// Writes bytes to a temporary file beside path (path's name followed by
// ".tmp" and the process id) and renames it over path, so a reader sees
// either the old or the new file, never half of one.
//
// The temporary file is created anew, never opened through a link or
// over a file already there, and readable by its owner only until it is
// renamed. Replacing a file keeps its permissions; a read-only file is not
// replaced (ReadOnly). No temporary file is left after a failure.
FileWrite writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, const WriteOptions& options = {});

// Whether name is a temporary file that writeFileAtomically makes for a
// file called target ("配置.ini.tmp1234").
bool isTemporaryFileOf(const std::filesystem::path& name, const std::filesystem::path& target);

// Removes the temporary files of target left in its folder by writers that
// died before their rename. Only safe while holding the lock every writer of
// target holds.
void removeLeftTemporaryFiles(const std::filesystem::path& target);

// An exclusive lock on a lock file, held until unlock or destruction (each
// system's own file lock, in the platform layer). The system drops it when the
// process ends, however it ends. Locks taken through different FileLock
// objects exclude each other, also inside one process.
class FileLock {
public:
    FileLock() = default;
    ~FileLock() { unlock(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Creates the lock file when needed and waits up to wait for the lock.
    // False, with a reason, when the file cannot be opened or the lock stays
    // taken.
    bool lock(const std::filesystem::path& lockFile, std::chrono::milliseconds wait, std::string* error = nullptr);
    void unlock();
    bool locked() const;

private:
    // The open lock file: a file descriptor, or a HANDLE on Windows; -1
    // while none is open.
    std::intptr_t handle_ = -1;
};

// A path for display and for the command line's output (UTF-8).
std::string pathText(const std::filesystem::path& path);
std::filesystem::path pathFromText(const std::string& utf8);

}  // namespace qv

/*
 * Decides at start whether another copy already runs from the same program folder, using a lock
 * file in its "confing" subfolder. The lock holder watches that folder and turns each appearance
 * of the request file into showRequested, while a start that finds the lock held writes the
 * request file instead. Requests are noticed only after claim has set up the watcher.
 */
#include "desktop/single_instance.hpp"

#include <QFileSystemWatcher>
#include <chrono>
#include <system_error>

#include "desktop/qt_text.hpp"

namespace qv {
namespace {
constexpr const char* kLockName = "quorvel.lock";
constexpr const char* kRequestName = "quorvel.show";
}  // namespace

SingleInstance::SingleInstance(std::filesystem::path programDir, QObject* parent)
    : QObject(parent), folder_(std::move(programDir) / "confing") {}

bool SingleInstance::claim() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // A zero timeout tries the lock once without waiting.
    if (lock_.lock(folder_ / kLockName, std::chrono::milliseconds(0))) {
        // A request left over from before is cleared before watching starts.
        std::filesystem::remove(folder_ / kRequestName, ec);
        watcher_ = new QFileSystemWatcher(this);
        watcher_->addPath(qs(pathText(folder_)));
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { checkRequest(); });
        return true;
    }
    // The lock file cannot be made (a read-only folder): run unguarded.
    if (!std::filesystem::exists(folder_ / kLockName, ec)) return true;
    // A written request means the lock holder will see it, so this start returns false; if the
    // write fails, this start runs anyway.
    return !writeFileAtomically(folder_ / kRequestName, "show").ok();
}

void SingleInstance::checkRequest() {
    std::error_code ec;
    // Every change in the folder lands here, including this removal itself; only removing an
    // existing request emits, so each request brings the window forward once.
    if (!std::filesystem::remove(folder_ / kRequestName, ec)) return;
    emit showRequested();
}

}  // namespace qv

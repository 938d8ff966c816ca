/*
 * Keeps a published LiveState for each followed window and lets server threads read or wait on it.
 * Each followed window's watch calls changed, and the program's closing callback calls closing;
 * both run on the windows' thread. changed schedules at most one rebuild per window through the
 * program's RunLater. rebuild runs buildLive, and publish stores the result under mutex_, raises
 * version and wakes waiters. The alive_ token turns callbacks and tasks that run after destruction
 * into no-ops. snapshot and waitNewer read the shared map under the same mutex.
 */
#include "serve/live.hpp"

#include "core/pipeline.hpp"
#include "core/program.hpp"
#include "core/window.hpp"

namespace qv {

// The closing callback holds only a weak copy of alive_. Once the destructor resets alive_, a late
// call finds it expired and does nothing.
LiveWindows::LiveWindows(Program& program) : program_(program), alive_(std::make_shared<bool>(true)) {
    std::weak_ptr<bool> alive = alive_;
    program_.onWindowClosing([this, alive](const std::string& caption) {
        if (alive.lock()) closing(caption);
    });
}

LiveWindows::~LiveWindows() {
    // Reset before anything else, so a RunLater task or closing callback that fires from here on
    // sees the token gone.
    alive_.reset();
    for (auto& [caption, f] : followed_)
        if (Window* w = program_.findOpen(caption)) w->unwatch(f.watchId);
    // Releases server threads blocked in waitNewer, so none waits out its full timeout.
    wakeAll();
}

void LiveWindows::follow(Window& window) {
    const std::string caption = window.caption();
    // Following again does nothing, so each caption has one watch.
    if (followed_.count(caption)) return;
    Followed& f = followed_[caption];
    // The watch's argument is ignored; every change of the window reaches changed by caption.
    f.watchId = window.watch([this, caption](const std::string&) { changed(caption); });
    // Clears closed for a caption followed again after it closed. The build that follows runs at
    // once, so the page has a module before any change.
    publish(caption, [](LiveState& s) { s.closed = false; });
    rebuild(caption);
}

bool LiveWindows::following(const std::string& caption) const { return followed_.count(caption) != 0; }

// A change asks for one build: as soon as the action that made it is done
// (all its changes in one build), or kDebounceMs after the last build while
// changes keep coming. Changes made by the build itself (the preview tag)
// ask for nothing.
void LiveWindows::changed(const std::string& caption) {
    // building_ is true only inside rebuild's buildLive call, so changes the build makes to the
    // window schedule nothing.
    if (building_) return;
    auto it = followed_.find(caption);
    // While a build is scheduled, more changes add nothing; that build reads the form as it is
    // when it runs, so the last change wins.
    if (it == followed_.end() || it->second.pending) return;
    RunLater* later = program_.services().later;
    // With no RunLater, every change builds synchronously.
    if (!later) {
        rebuild(caption);
        return;
    }
    it->second.pending = true;
    auto since = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - it->second.lastBuild).count();
    // Example: a build 30 ms ago gives a wait of 70 ms; one 250 ms ago gives 0, so the first
    // change after a quiet spell builds on the loop's next turn.
    int wait = since >= kDebounceMs ? 0 : static_cast<int>(kDebounceMs - since);
    std::weak_ptr<bool> alive = alive_;
    later->later(wait, [this, alive, caption] {
        if (alive.lock()) rebuild(caption);
    });
}

void LiveWindows::rebuild(const std::string& caption) {
    auto it = followed_.find(caption);
    if (it == followed_.end()) return;
    // pending is cleared and lastBuild stamped before the window lookup. A window that has gone
    // then never stays pending, and the debounce counts from this attempt.
    it->second.pending = false;
    it->second.lastBuild = std::chrono::steady_clock::now();
    Window* w = program_.findOpen(caption);
    if (!w) return;
    std::string refusal;
    std::optional<std::string> module;
    // Exceptions become the refusal text, so building_ is reset on every path.
    building_ = true;
    try {
        module = buildLive(*w, &refusal);
    } catch (const std::exception& e) {
        refusal = e.what();
    }
    building_ = false;
    // A refusal leaves the last module in place and only sets refusal; a success replaces the
    // module and empties refusal.
    publish(caption, [&](LiveState& s) {
        if (module) s.module = std::move(*module);
        s.refusal = module ? std::string() : refusal;
    });
}

void LiveWindows::closing(const std::string& caption) {
    auto it = followed_.find(caption);
    if (it == followed_.end()) return;
    if (Window* w = program_.findOpen(caption)) w->unwatch(it->second.watchId);
    followed_.erase(it);
    publish(caption, [](LiveState& s) { s.closed = true; });
}

void LiveWindows::publish(const std::string& caption, const std::function<void(LiveState&)>& change) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        LiveState& s = states_[caption];
        LiveState before = s;
        change(s);
        // An unchanged state is not republished, except while version is 0. The first publish for
        // a caption always raises it to 1, so a waiter with since 0 sees it.
        if (s.module == before.module && s.refusal == before.refusal && s.closed == before.closed && s.version != 0) return;
        ++s.version;
        // Example: version 1 brings module A and version 2 only a refusal; moduleVersion stays 1,
        // so the page can tell that no new module came.
        if (s.module != before.module) s.moduleVersion = s.version;
    }
    newer_.notify_all();
}

LiveState LiveWindows::snapshot(const std::string& caption) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = states_.find(caption);
    // A caption never published reads as version 0 and closed.
    if (it != states_.end()) return it->second;
    LiveState none;
    none.closed = true;
    return none;
}

bool LiveWindows::waitNewer(const std::string& caption, uint64_t since, std::chrono::milliseconds timeout, LiveState* state) const {
    std::unique_lock<std::mutex> lock(mutex_);
    auto newer = [&] {
        auto it = states_.find(caption);
        return it != states_.end() && it->second.version > since;
    };
    // woken_ is never cleared, so after wakeAll every wait, present or future, returns false at
    // once.
    newer_.wait_for(lock, timeout, [&] { return woken_ || newer(); });
    // False both on timeout and after wakeAll; on true the state is copied while the lock is still
    // held.
    if (woken_ || !newer()) return false;
    *state = states_.at(caption);
    return true;
}

void LiveWindows::wakeAll() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        woken_ = true;
    }
    newer_.notify_all();
}

}  // namespace qv

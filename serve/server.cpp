#include "serve/server.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstring>
#include <random>

#include "core/actions.hpp"
#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/lookup.hpp"
#include "core/preview.hpp"
#include "core/program.hpp"
#include "core/registry.hpp"
#include "core/shop.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "serve/face.hpp"

// Last: on Windows it brings in the system's headers, whose macros
// (MessageBox and others) would otherwise rename the program's own names.
#include <httplib.h>

namespace qv {

// The defaults make Reply{} an empty 200 success, which onWindows callers test for.
struct Server::Reply {
    int status = 200;
    std::string type = "text/plain; charset=utf-8";
    std::string body;
};

namespace {

// 128 random bits from the system's source, as 32 hex digits.
std::string newToken() {
    // Each draw is masked to 16 bits and written as four hex digits, high nibble first. For
    // example, 0x0a3f gives "0a3f", and eight draws give 32 digits.
    std::random_device random;
    std::string token;
    static const char* hex = "0123456789abcdef";
    for (int i = 0; i < 8; ++i) {
        unsigned value = random() & 0xFFFF;
        for (int shift = 12; shift >= 0; shift -= 4) token += hex[(value >> shift) & 15];
    }
    return token;
}

// Every answer goes as it is, never compressed: on the loopback there is
// nothing to save, and the library's compressors (brotli at its slowest
// setting) cost a request tens of milliseconds and each server thread
// megabytes. A body of known length is the one the library leaves alone.
void setBody(httplib::Response& res, std::string body, const std::string& type) {
    // The body is held by a shared pointer that the provider lambda captures, so it outlives
    // setBody for as long as the library keeps the provider.
    auto shared = std::make_shared<const std::string>(std::move(body));
    // An empty body is set directly instead of through a provider of length zero.
    if (shared->empty()) {
        res.set_content(std::string(), type.c_str());
        return;
    }
    res.set_content_provider(shared->size(), type.c_str(), [shared](size_t offset, size_t length, httplib::DataSink& sink) {
        // The library asks for pieces by offset; the min clamps the last piece to what remains of
        // the body.
        return sink.write(shared->data() + offset, std::min(length, shared->size() - offset));
    });
}

// kStreamPing is the longest an event stream stays silent before it sends a comment line.
// kActionWait is the longest a request waits for the windows' thread.
constexpr std::chrono::seconds kStreamPing{15};
constexpr std::chrono::seconds kActionWait{60};

// The shop page with the module in place of its marker, read as UTF-8 and
// given the live script that follows the window.
std::string livePage(const std::filesystem::path& filesDir, const std::string& base, const std::string& here, const LiveState& state) {
    const PreviewPage& page = previewPage(PreviewKind::StandardShop);
    // The page source is read from the files directory and converted from GBK; a file that cannot
    // be read gives an empty page.
    std::string html = gbkToUtf8(readFileBytes(filesDir / pathFromText(page.source)).value_or(""));
    // The text is now UTF-8, so each spelling of the GBK declaration is rewritten, at its first
    // occurrence only.
    for (const char* gbk : {"charset=\"gbk\"", "charset=gbk", "charset=\"GBK\"", "charset=GBK"}) {
        size_t at = html.find(gbk);
        if (at != std::string::npos) html.replace(at, std::strlen(gbk), "charset=\"utf-8\"");
    }
    // The base href makes the page's relative links resolve under the tokened files/ path.
    // no-referrer stops the tokened address from being sent as a referrer.
    std::string head = "<base href=\"" + htmlText(base) + "files/\">\n<meta name=\"referrer\" content=\"no-referrer\">\n";
    // The script gets the events address and this page's version numbers, so its stream can ask
    // only for newer states. data-closed is added only for a closed window.
    std::string script = "<script src=\"quorvel-live.js\" defer data-events=\"" + htmlText(here) + "events\" data-version=\"" +
                         std::to_string(state.version) + "\" data-module-version=\"" + std::to_string(state.moduleVersion) +
                         "\" data-refusal=\"" + htmlText(state.refusal) + "\"" +
                         (state.closed ? " data-closed=\"" + htmlText(LiveWindows::kClosedText) + "\"" : std::string()) + "></script>\n";
    size_t headAt = html.find("<head>");
    // Inserted just after the six characters of "<head>", or at the very start when the page has
    // no head tag.
    if (headAt != std::string::npos) html.insert(headAt + 6, "\n" + head);
    else html.insert(0, head);
    size_t headEnd = html.find("</head>");
    // The script goes just before "</head>", or at the end of the page.
    if (headEnd != std::string::npos) html.insert(headEnd, script);
    else html += script;
    // Every marker gets the module; the module is not searched again.
    const std::string wrapped = "<div data-quorvel-live>" + state.module + "</div>";
    std::string out;
    size_t from = 0;
    // Pieces between markers are copied into out, so a marker inside the module is never found.
    // Example: "A M B M" with wrapped W gives "A W B W".
    for (size_t at; (at = html.find(page.marker, from)) != std::string::npos; from = at + page.marker.size())
        out += html.substr(from, at - from) + wrapped;
    return out + html.substr(from);
}

std::string eventText(const LiveState& s) {
    // One server-sent event: a data line holding a JSON object, ended by a blank line. closed is
    // the closed text, or null.
    return "data: {\"version\":" + std::to_string(s.version) + ",\"moduleVersion\":" + std::to_string(s.moduleVersion) + ",\"module\":" + jsonText(s.module) + ",\"refusal\":" + jsonText(s.refusal) +
           ",\"closed\":" + (s.closed ? jsonText(LiveWindows::kClosedText) : std::string("null")) + "}\n\n";
}

}  // namespace

// The token is made once per Server. running_ starts false and becomes true only in start.
Server::Server(Program& program, WindowsThread& windows, ServeOptions options, FaceServices* faceServices)
    : program_(program), windows_(windows), options_(options), face_(faceServices), live_(program), token_(newToken()),
      running_(std::make_shared<std::atomic<bool>>(false)) {}

Server::~Server() { stop(); }

bool Server::start(std::string* error) {
    // A fresh httplib server is made on each start, and stop drops it.
    http_ = std::make_unique<httplib::Server>();
    // Each live page holds a stream open; room for many windows and tabs.
    http_->new_task_queue = [] { return new httplib::ThreadPool(48); };
    // Every path reaches one handler; routing happens in route after the token check.
    http_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res, false); });
    http_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res, true); });
    // Request bodies up to 64 MiB are accepted.
    http_->set_payload_max_length(size_t{64} << 20);
    // An answer is its headers and then its body, two writes: without this
    // the body can wait for the browser's delayed acknowledgement.
    http_->set_tcp_nodelay(true);
    int port = options_.port;
    // A fixed port that cannot be bound fails and does not fall back. A port of 0 or less takes
    // any free port, which bind_to_any_port returns.
    if (port > 0) {
        if (!http_->bind_to_port("127.0.0.1", port)) {
            if (error) *error = "127.0.0.1:" + std::to_string(port) + " cannot be had (in use, or not allowed)";
            return false;
        }
    } else {
        port = http_->bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            if (error) *error = "no free port on 127.0.0.1";
            return false;
        }
    }
    port_ = port;
    *running_ = true;
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // The server only takes a stop once its loop runs: a stop that came
    // sooner would be lost and leave the listener running for ever.
    for (int i = 0; i < 5000 && !http_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void Server::stop() {
    // http_ is reset at the end, so a second stop, such as the destructor's, returns at once.
    if (!http_) return;
    *running_ = false;
    live_.wakeAll();
    http_->stop();
    if (listener_.joinable()) listener_.join();
    http_.reset();
}

std::string Server::address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + token_ + "/"; }
// The caption is percent-encoded into the "w/CAPTION/" segment that route splits on.
std::string Server::windowAddress(const std::string& caption) const { return address() + "w/" + percentEncode(caption) + "/"; }
std::string Server::liveAddress(const std::string& caption) const { return windowAddress(caption) + "live"; }

bool Server::allowed(const httplib::Request& req, httplib::Response& res, bool post) const {
    const std::string port = ":" + std::to_string(port_);
    // A name that resolves here by trickery (DNS rebinding) is not this server.
    const std::string host = req.get_header_value("Host");
    if (host != "127.0.0.1" + port && host != "localhost" + port) {
        res.status = 403;
        setBody(res, "wrong host", "text/plain; charset=utf-8");
        return false;
    }
    const std::string prefix = "/" + token_;
    // The path must be "/TOKEN" itself or start with "/TOKEN/". The character after the prefix
    // must be '/', so a longer token-like segment is refused.
    if (req.path.compare(0, prefix.size(), prefix) != 0 || (req.path.size() > prefix.size() && req.path[prefix.size()] != '/')) {
        res.status = 403;
        setBody(res, "forbidden", "text/plain; charset=utf-8");
        return false;
    }
    // Only POSTs are checked, and only when they carry an Origin header; a POST without one
    // passes.
    if (post && req.has_header("Origin")) {
        const std::string origin = req.get_header_value("Origin");
        if (origin != "http://127.0.0.1" + port && origin != "http://localhost" + port) {
            res.status = 403;
            setBody(res, "foreign origin", "text/plain; charset=utf-8");
            return false;
        }
    }
    return true;
}

void Server::handle(const httplib::Request& req, httplib::Response& res, bool post) {
    res.set_header("Cache-Control", "no-store");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("X-Frame-Options", "SAMEORIGIN");
    if (!allowed(req, res, post)) return;
    // Strips "/" and the token, leaving "" or "/..." for route.
    route(req, res, req.path.substr(token_.size() + 1), post);
}

Server::Reply Server::onWindows(std::function<Reply()> work) {
    // Wait is shared between this thread and the posted closure, so the closure can still write
    // its reply after the waiter has given up.
    struct Wait {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        Reply reply;
    };
    auto wait = std::make_shared<Wait>();
    auto running = running_;
    windows_.post([wait, running, work = std::move(work)] {
        Reply reply;
        // running is read on the windows' thread, so work queued before a stop is not done once
        // stopping.
        if (!*running) {
            reply = Reply{503, "text/plain; charset=utf-8", "stopping"};
        } else {
            try {
                reply = work();
            } catch (const ActionError& e) {
                reply = Reply{400, "text/plain; charset=utf-8", e.what()};
            } catch (const std::exception& e) {
                reply = Reply{500, "text/plain; charset=utf-8", e.what()};
            }
        }
        {
            std::lock_guard<std::mutex> lock(wait->mutex);
            wait->reply = std::move(reply);
            wait->finished = true;
        }
        wait->done.notify_all();
    });
    std::unique_lock<std::mutex> lock(wait->mutex);
    auto until = std::chrono::steady_clock::now() + kActionWait;
    while (!wait->finished) {
        // Waits in 100 ms steps so a stop is noticed within one step. After kActionWait it answers
        // 503, and a reply the closure writes later is dropped.
        if (!*running || std::chrono::steady_clock::now() > until) return Reply{503, "text/plain; charset=utf-8", "the windows are busy"};
        wait->done.wait_for(lock, std::chrono::milliseconds(100));
    }
    return wait->reply;
}

void Server::route(const httplib::Request& req, httplib::Response& res, const std::string& rest, bool post) {
    auto reply = [&](const Reply& r) {
        res.status = r.status;
        setBody(res, r.body, r.type);
    };
    const Reply notFound{404, "text/plain; charset=utf-8", "not found"};
    const std::string base = "/" + token_ + "/";
    // The root is the catalogue, served only for GET and only with the face.
    if (rest.empty() || rest == "/") {
        if (post || !options_.face) return reply(notFound);
        return reply(Reply{200, "text/html; charset=utf-8", catalogueHtml(base)});
    }
    if (startsWith(rest, "/files/")) {
        // Files come only from the servedFile table by name; POST gets 404.
        const ServedFile* file = post ? nullptr : servedFile(rest.substr(7));
        if (!file) return reply(notFound);
        auto bytes = readFileBytes(program_.filesDir() / pathFromText(file->name));
        if (!bytes) return reply(notFound);
        return reply(Reply{200, file->contentType, *bytes});
    }
    if (!startsWith(rest, "/w/")) return reply(notFound);
    // The caption lies between "/w/" and the next slash. For example, "/w/abc/live" gives caption
    // "abc" and what "live", and "/w/abc" gives 404.
    size_t slash = rest.find('/', 3);
    if (slash == std::string::npos) return reply(notFound);
    const std::string caption = rest.substr(3, slash - 3);
    const std::string what = rest.substr(slash + 1);
    // Only registered window captions are routed further.
    if (!program_.registry().find(caption)) return reply(notFound);
    const std::string here = base + "w/" + percentEncode(caption) + "/";
    const bool face = options_.face;

    // The window, opened for the face; the desktop's live page follows a
    // window only while the desktop has it open.
    auto windowFor = [this, face, caption]() -> Window* { return face ? &program_.openWindow(caption) : program_.findOpen(caption); };

    // The live page exists with or without the face. follow builds at once on the windows' thread,
    // so the snapshot taken after onWindows returns already holds that build. Without the face, a
    // window the desktop has not opened is not followed, and the page shows the never-followed
    // state.
    if (!post && what == "live") {
        Reply r = onWindows([this, windowFor, caption] {
            if (Window* w = windowFor()) live_.follow(*w);
            return Reply{};
        });
        if (r.status != 200) return reply(r);
        return reply(Reply{200, "text/html; charset=utf-8", livePage(program_.filesDir(), base, here, live_.snapshot(caption))});
    }
    // Events need no windows' thread work; they only wait on LiveWindows.
    if (!post && what == "events") return serveEvents(req, res, caption);
    // Everything below needs the face.
    if (!face) return reply(notFound);
    if (!post && what.empty()) {
        // With the face, windowFor opens the window, so it is never null here.
        return reply(onWindows([base, windowFor] { return Reply{200, "text/html; charset=utf-8", windowHtml(base, *windowFor())}; }));
    }
    if (!post && what == "form") {
        return reply(onWindows([base, windowFor] { return Reply{200, "application/json", windowJson(*windowFor(), nullptr, base)}; }));
    }
    if (post && what == "act") {
        Action action;
        // click is checked first, so a request carrying both parameters is a click.
        if (req.has_param("click")) {
            action.click = true;
            action.name = req.get_param_value("click");
        } else if (req.has_param("set")) {
            action.name = req.get_param_value("set");
            action.value = sanitizeUtf8(req.body);
        } else {
            return reply(Reply{400, "text/plain; charset=utf-8", "an action is ?click=NAME or ?set=NAME with the value as body"});
        }
        Reply done = onWindows([this, windowFor, action] {
            Window& w = *windowFor();
            // When checkAction throws, perform never runs and the error becomes the reply through
            // onWindows.
            checkAction(w, action);
            // The outcome returned here is discarded; the one taken after the work is what the
            // reply carries.
            if (face_) face_->take();
            perform(w, action);
            return Reply{};
        });
        if (done.status != 200) return reply(done);
        // A click may wait for a shop-id lookup before it generates: the
        // answer is given once the window has done its work, as quorvel-cli
        // prints only then.
        while (action.click) {
            Reply busy = onWindows([this, caption] {
                WindowShopLookup& lookup = program_.shopLookup(caption);
                return Reply{lookup.polling || lookup.lookup.pending() ? 202 : 200, {}, {}};
            });
            if (busy.status != 202) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(kLookupPollMs));
        }
        // Focus is cleared after the JSON is written, so a focus request reaches the browser once.
        return reply(onWindows([this, base, windowFor] {
            Window& w = *windowFor();
            FaceServices::Outcome outcome = face_ ? face_->take() : FaceServices::Outcome{};
            std::string json = windowJson(w, &outcome, base);
            w.clearFocusRequest();
            return Reply{200, "application/json", json};
        }));
    }
    reply(notFound);
}

// Server-sent events: the window's state whenever it is newer than the
// page's, a comment now and then so that a dead page is noticed.
void Server::serveEvents(const httplib::Request& req, httplib::Response& res, const std::string& caption) {
    // Without since, the stream starts from 0 and sends the current state first.
    uint64_t since = 0;
    if (req.has_param("since")) since = static_cast<uint64_t>(textToNumber(req.get_param_value("since")));
    auto running = running_;
    // The provider is called again after each true return. since lives in the mutable lambda and
    // advances to each sent version.
    res.set_chunked_content_provider("text/event-stream", [this, caption, since, running](size_t, httplib::DataSink& sink) mutable {
        // Returning false ends the stream, as it does after a stop or a failed write.
        if (!*running) return false;
        LiveState state;
        std::string text;
        if (live_.waitNewer(caption, since, kStreamPing, &state)) {
            since = state.version;
            text = eventText(state);
        } else {
            text = ": still here\n\n";
        }
        if (!*running || !sink.write(text.data(), text.size())) return false;
        // The closed event is the last one; done ends the stream after it.
        if (state.closed) sink.done();
        return true;
    });
}

}  // namespace qv

#include "cli/cli.hpp"

#include <optional>
#include <ostream>
#include <stdexcept>

#include "core/actions.hpp"
#include "core/colour.hpp"
#include "core/files.hpp"
#include "core/form.hpp"
#include "core/gbk.hpp"
#include "core/interrupt.hpp"
#include "core/later.hpp"
#include "core/lookup.hpp"
#include "core/platform.hpp"
#include "core/program.hpp"
#include "core/registry.hpp"
#include "core/services.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "net/http_client.hpp"
#include "serve/face.hpp"
#include "serve/server.hpp"

namespace qv {
namespace {

constexpr const char* kUsage =
    "usage: quorvel-cli list\n"
    "       quorvel-cli controls CAPTION\n"
    "       quorvel-cli generate CAPTION [NAME=VALUE | click:NAME]...\n"
    "       quorvel-cli preview CAPTION [NAME=VALUE | click:NAME]... [--open]\n"
    "       quorvel-cli run CAPTION [NAME=VALUE | click:NAME]... [--print NAME|result|clipboard|messages]...\n"
    "       quorvel-cli serve [--port N] [--open]\n"
    "options: --dir DIR  --settings  --gbk\n";

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A terminal's clipboard, message box and shell: the clipboard and the
// messages are kept to be printed; the shell opens only with --open.
struct TerminalServices : Clipboard, MessageBox, ShellOpen {
    std::optional<std::string> clipboard;
    std::vector<std::string> messages;
    std::string lastOpened;
    bool reallyOpen = false;
    bool openFailed = false;

    void setText(const std::string& utf8) override { clipboard = utf8; }
    void show(const std::string& text) override { messages.push_back(text); }
    bool open(const std::string& target) override {
        lastOpened = target;
        if (!reallyOpen) return true;
        openFailed = !openInDefaultProgram(target);
        return !openFailed;
    }
};

struct Options {
    std::string command;
    std::string caption;
    std::vector<std::string> actions;
    std::vector<std::string> prints;
    std::filesystem::path dir;
    bool settings = false;
    bool gbk = false;
    bool open = false;
    int port = 0;
};

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--dir") o.dir = pathFromText(next());
        else if (a == "--settings") o.settings = true;
        else if (a == "--gbk") o.gbk = true;
        else if (a == "--open") o.open = true;
        else if (a == "--print") o.prints.push_back(next());
        else if (a == "--port") {
            std::string value = next();
            o.port = value.size() <= 5 && value.find_first_not_of("0123456789") == std::string::npos ? std::stoi(value) : 0;
            if (o.port < 1 || o.port > 65535) throw UsageError("--port takes a port number from 1 to 65535, not " + value);
        }
        else if (a == "--help" || a == "-h") throw UsageError("");
        else if (startsWith(a, "--")) throw UsageError("unknown option " + a);
        else positional.push_back(a);
    }
    if (positional.empty()) throw UsageError("");
    o.command = positional[0];
    if (o.command != "list" && o.command != "controls" && o.command != "generate" && o.command != "preview" && o.command != "run" &&
        o.command != "serve")
        throw UsageError("unknown command " + o.command);
    if (o.command == "serve") {
        if (positional.size() > 1) throw UsageError("serve takes no arguments");
    } else if (o.command != "list") {
        if (positional.size() < 2) throw UsageError(o.command + " needs a window caption");
        o.caption = positional[1];
        o.actions.assign(positional.begin() + 2, positional.end());
    } else if (positional.size() > 1) {
        throw UsageError("list takes no arguments");
    }
    if (o.open && o.command != "preview" && o.command != "serve") throw UsageError("--open is for preview and serve");
    if (o.port && o.command != "serve") throw UsageError("--port is for serve");
    if (!o.prints.empty() && o.command != "run") throw UsageError("--print is for run");
    if (o.command == "controls" && !o.actions.empty()) throw UsageError("controls takes only a caption");
    if (o.dir.empty()) o.dir = programFolder();
    return o;
}

// All values read with @FILE in one run are capped together, so that a
// large file, or many, end in a message instead of running out of memory.
constexpr size_t kMaxFileValuesBytes = size_t{64} << 20;

const char* const kFileValuesTooLarge = "the files read with @FILE hold more than 64 MiB together, the limit of one run";

// The file a NAME=VALUE action reads its value from ("@FILE"); nothing for
// a value given as it is ("@@" at the start stands for a literal "@").
std::optional<std::string> valueFile(const std::string& action) {
    size_t eq = action.find('=');
    if (startsWith(action, "click:") || eq == std::string::npos) return std::nullopt;
    std::string value = action.substr(eq + 1);
    if (!startsWith(value, "@") || startsWith(value, "@@")) return std::nullopt;
    return value.substr(1);
}

// The sizes of all files named with @FILE, added up before any is read.
// Only regular files count; anything else is refused when it is read.
void checkValueFileSizes(const std::vector<std::string>& raw) {
    uintmax_t total = 0;
    for (const auto& text : raw) {
        auto file = valueFile(text);
        if (!file) continue;
        std::error_code ec;
        auto path = pathFromText(*file);
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec) total += size;
        if (total > kMaxFileValuesBytes) throw UsageError(kFileValuesTooLarge);
    }
}

// The value of NAME=VALUE: "@FILE" reads it from a UTF-8 file (a regular
// file only: a pipe or a device is refused without waiting for it), at most
// budget bytes, which the file's bytes are taken from. Text that is not
// valid UTF-8 is mended here, once, like text typed into a window.
std::string actionValue(const std::string& text, size_t& budget) {
    if (startsWith(text, "@@")) return sanitizeUtf8(std::string_view(text).substr(1));
    if (!startsWith(text, "@")) return sanitizeUtf8(text);
    std::string file = text.substr(1);
    FileRead read = readRegularFile(pathFromText(file), budget);
    switch (read.status) {
    case FileRead::Ok: budget -= read.bytes.size(); return sanitizeUtf8(read.bytes);
    case FileRead::Missing: throw UsageError("cannot read " + file + ": no such file");
    case FileRead::TooLarge: throw UsageError(kFileValuesTooLarge);
    default: throw UsageError("cannot read " + file + ": " + read.error);
    }
}

// Reads the actions (and the files they name) once.
std::vector<Action> readActions(const std::vector<std::string>& raw) {
    checkValueFileSizes(raw);
    size_t budget = kMaxFileValuesBytes;
    std::vector<Action> actions;
    for (const auto& text : raw) {
        Action a;
        if (startsWith(text, "click:")) {
            a.click = true;
            a.name = text.substr(6);
        } else {
            size_t eq = text.find('=');
            if (eq == std::string::npos) throw UsageError("an action is NAME=VALUE or click:NAME, not \"" + text + "\"");
            a.name = text.substr(0, eq);
            a.value = actionValue(text.substr(eq + 1), budget);
        }
        actions.push_back(std::move(a));
    }
    return actions;
}

// The browser face: serves until interrupted (Ctrl+C, SIGINT, SIGTERM),
// then ends the server and its streams and returns 0.
int serve(const Options& o, std::ostream& out, std::ostream& err, const std::function<void(std::ostream&, const std::string&)>& print) {
    catchInterrupts();
    ServeLoop loop;
    FaceServices face;
    std::unique_ptr<HttpGet> http = makeHttpClient();
    Services services;
    services.clipboard = &face;
    services.messages = &face;
    services.shell = &face;
    services.http = http.get();
    services.later = &loop;
    Program program(o.dir, services, windowRegistry(), o.settings);
    ServeOptions options;
    options.port = o.port;
    options.face = true;
    Server server(program, loop, options, &face);
    std::string error;
    if (!server.start(&error)) {
        print(err, "quorvel-cli: cannot serve: " + error + "\n");
        return 2;
    }
    print(out, server.address() + "\n");
    out.flush();
    if (o.open) {
        TerminalServices terminal;
        terminal.reallyOpen = true;
        if (!terminal.open(server.address())) print(err, "quorvel-cli: no browser could be started\n");
    }
    loop.run([] { return !interrupted(); });
    server.stop();
    return 0;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool gbk = false;
    auto print = [&](std::ostream& s, const std::string& text) { s << (gbk ? utf8ToGbk(text) : text); };
    try {
        Options o = parseOptions(args);
        gbk = o.gbk;
        const Registry& registry = windowRegistry();
        if (o.command == "serve") return serve(o, out, err, print);
        if (o.command == "list") {
            for (const auto& def : registry.all()) print(out, def->form.caption() + "\t" + def->form.title() + "\n");
            return 0;
        }
        if (!registry.contains(o.caption)) {
            throw UsageError("unknown window \"" + o.caption + "\"; windows: " + join(registry.captions(), ", "));
        }
        TerminalServices terminal;
        terminal.reallyOpen = o.open;
        Services services;
        services.clipboard = &terminal;
        services.messages = &terminal;
        services.shell = &terminal;
        std::unique_ptr<HttpGet> http = makeHttpClient();
        services.http = http.get();
        // Typing actions in a row are fast typing; work left waiting (a
        // shop-id lookup, the pause after typing) is done before a click and
        // before anything is printed.
        TaskLoop loop;
        services.later = &loop;
        Program program(o.dir, services, registry, o.settings);

        if (o.command == "controls") {
            Window& w = program.openWindow(o.caption);
            for (const auto& c : w.controls()) {
                print(out, c.decl->name + "\t" + kindWord(*c.decl) + "\t" + stateText(w, c.decl->name) + "\t" + escapeLine(join(c.items, "|")) +
                               "\t" + (c.visible ? "visible" : "hidden") + "\n");
            }
            return 0;
        }

        // Check the actions on a scratch copy of the window, so that nothing
        // runs (and nothing is written) when one of them is wrong.
        std::vector<Action> actions = readActions(o.actions);
        {
            Program scratch(o.dir, Services{}, registry, false);
            Window& probe = scratch.openWindow(o.caption);
            checkActions(probe, actions);
            if (o.command == "generate" && !probe.has(kGenerateButton))
                throw UsageError("window \"" + o.caption + "\" has no \"" + kGenerateButton + "\" button");
            if (o.command == "preview" && !probe.has(kPreviewButton))
                throw UsageError("window \"" + o.caption + "\" has no \"" + kPreviewButton + "\" button");
            for (const auto& what : o.prints) {
                if (what != "result" && what != "clipboard" && what != "messages" && !probe.has(what))
                    throw UsageError("nothing to print called \"" + what + "\"; use result, clipboard, messages or a control: " + controlNames(probe));
            }
        }

        Window& w = program.openWindow(o.caption);
        checkActions(w, actions);
        for (const auto& action : actions) {
            if (action.click) loop.runUntilIdle();
            perform(w, action);
        }
        loop.runUntilIdle();

        // What was asked is done and printed; a save that failed on the way
        // is told last, with its own status.
        // A shop-id lookup that found nothing is told on standard error,
        // with its cause; the code is printed all the same.
        auto tellLookup = [&]() {
            const ShopIdAnswer& lookup = lastShopIdAnswer(w);
            if (!lookup.address.empty() && !lookup.found()) print(err, "quorvel-cli: 没有找到店铺ID：" + lookup.failure() + "\n");
        };
        auto finish = [&]() {
            tellLookup();
            if (program.settings().conversions() > 0) print(err, "quorvel-cli: " + program.settings().conversionNote() + "\n");
            if (program.settings().failedSaves() == 0) return 0;
            print(err, "quorvel-cli: 设置没有保存：" + program.settings().lastFailure() + "\n");
            return 3;
        };

        auto refuse = [&]() {
            tellLookup();
            for (const auto& m : terminal.messages) print(err, m + "\n");
            if (terminal.messages.empty()) print(err, "the window produced nothing\n");
            return 1;
        };
        if (o.command == "generate") {
            terminal.clipboard.reset();
            terminal.messages.clear();
            w.userClick(kGenerateButton);
            loop.runUntilIdle();
            if (!terminal.clipboard) return refuse();
            print(out, *terminal.clipboard);
            return finish();
        }
        if (o.command == "preview") {
            terminal.lastOpened.clear();
            terminal.messages.clear();
            w.userClick(kPreviewButton);
            loop.runUntilIdle();
            if (terminal.lastOpened.empty()) return refuse();
            print(out, terminal.lastOpened + "\n");
            if (terminal.openFailed) print(err, "quorvel-cli: the page was written but no browser could be started\n");
            return finish();
        }
        for (const auto& what : o.prints) {
            if (what == "result") print(out, w.state().result + "\n");
            else if (what == "clipboard") print(out, terminal.clipboard.value_or("") + "\n");
            else if (what == "messages") for (const auto& m : terminal.messages) print(out, m + "\n");
            else print(out, w.control(what).decl->kind == Kind::Edit || w.control(what).decl->kind == Kind::Combo ? w.text(what) + "\n"
                                                                                                                   : stateText(w, what) + "\n");
        }
        return finish();
    } catch (const ActionError& e) {
        print(err, std::string("quorvel-cli: ") + e.what() + "\n");
        return 2;
    } catch (const UsageError& e) {
        if (*e.what()) print(err, std::string("quorvel-cli: ") + e.what() + "\n");
        else print(err, kUsage);
        return 2;
    } catch (const std::exception& e) {
        print(err, std::string("quorvel-cli: ") + e.what() + "\n");
        return 2;
    }
}

}  // namespace qv

#pragma once
// The browser face: the catalogue, a window's page (its form is drawn in
// the browser from the form data given here, beside the live preview) and
// what a user's action gave. Everything here runs on the windows' thread.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/services.hpp"

namespace qv {

class Window;

// The clipboard, messages and shell of the browser face: what a window does
// with them during one action is kept and handed to the browser, which
// copies, shows and opens it there.
class FaceServices : public Clipboard, public MessageBox, public ShellOpen {
public:
    struct Outcome {
        std::optional<std::string> clipboard;
        std::vector<std::string> messages;
        std::vector<std::string> opened;  // file paths or web addresses
    };
    void setText(const std::string& utf8) override { outcome_.clipboard = utf8; }
    void show(const std::string& text) override { outcome_.messages.push_back(text); }
    bool open(const std::string& target) override {
        outcome_.opened.push_back(target);
        return true;
    }
    // What happened since the last take.
    Outcome take() { return std::exchange(outcome_, Outcome{}); }

private:
    Outcome outcome_;
};

// The program's own files the server hands out, by the name in the address
// (files/NAME): the preview pages' script and style, the face's script and
// style, and the pages a preview wrote. Nothing else of the disk is served.
struct ServedFile {
    std::string name;         // also the file's name in the program's files folder
    std::string contentType;
};
const ServedFile* servedFile(const std::string& name);

// Text as JSON, and as HTML text or attribute value.
std::string jsonText(const std::string& text);
std::string htmlText(const std::string& text);

// The catalogue page: every window, grouped as on the desktop's catalogue
// pages, entries marked data-window="CAPTION", with a filter box.
std::string catalogueHtml(const std::string& base);
// A window's page: the form (drawn by quorvel-face.js) beside its live
// preview in <iframe name="preview">.
std::string windowHtml(const std::string& base, const Window& window);
// The window's form and the state of its controls, as JSON; with an
// outcome, also what the last action gave (clipboard text, messages, pages
// to open as addresses of this server).
std::string windowJson(const Window& window, const FaceServices::Outcome* outcome, const std::string& base);

}  // namespace qv

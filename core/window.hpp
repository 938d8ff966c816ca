#pragma once
// A live generator window: the properties of its controls and the events a
// user raises on them. Setting a property from code raises no event; only
// the user* calls (a person at the desktop, the command line or a test
// acting as one) do.
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/form.hpp"
#include "core/state.hpp"

namespace qv {

class Program;
struct WindowDef;

enum class Event { Created, Clicked, ItemChosen, GotFocus, TextChanged, DoubleClicked, MouseMoved, ColourChanged };

struct Control {
    const ControlDecl* decl = nullptr;
    std::string text;
    bool checked = false;
    bool visible = true;
    bool enabled = true;
    int current = -1;
    std::vector<std::string> items;
    std::string tag;
    Colour colour;
    std::optional<Colour> textColour;  // an edit box's text colour, when the window sets one
};

class UnknownControl : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    using Handler = std::function<void(Window&)>;
    using Observer = std::function<void(const std::string& controlName)>;

    Window(const WindowDef& def, Program& program);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const Form& form() const;
    const std::string& caption() const;
    Program& program() { return program_; }
    StateRecord& state() { return state_; }

    bool has(const std::string& name) const;
    Control& control(const std::string& name);
    const Control& control(const std::string& name) const;
    std::vector<Control>& controls() { return controls_; }
    const std::vector<Control>& controls() const { return controls_; }

    // Properties (no events).
    const std::string& text(const std::string& name) const { return control(name).text; }
    void setText(const std::string& name, std::string text);
    bool checked(const std::string& name) const { return control(name).checked; }
    void setChecked(const std::string& name, bool checked);
    bool visible(const std::string& name) const { return control(name).visible; }
    void setVisible(const std::string& name, bool visible);
    void setEnabled(const std::string& name, bool enabled);
    int current(const std::string& name) const { return control(name).current; }
    void setCurrent(const std::string& name, int index);
    void setItems(const std::string& name, std::vector<std::string> items);
    const std::string& tag(const std::string& name) const { return control(name).tag; }
    void setTag(const std::string& name, std::string tag);
    Colour colour(const std::string& name) const { return control(name).colour; }
    void setColour(const std::string& name, Colour colour);
    void setTextColour(const std::string& name, std::optional<Colour> colour);

    // Handlers.
    void on(const std::string& name, Event event, Handler handler);
    void onCreated(Handler handler) { on({}, Event::Created, std::move(handler)); }
    void onClick(const std::string& name, Handler handler) { on(name, Event::Clicked, std::move(handler)); }
    void onChoose(const std::string& name, Handler handler) { on(name, Event::ItemChosen, std::move(handler)); }

    // User actions: change the property as a person would, then raise the event.
    void open();  // the created event
    void userType(const std::string& name, std::string text);
    void userChoose(const std::string& name, int index);
    void userClick(const std::string& name);
    void userFocus(const std::string& name);
    void userDoubleClick(const std::string& name);
    void userMouseMove(const std::string& name);
    void userPickColour(const std::string& name, Colour colour);
    void raise(const std::string& name, Event event);

    // How the window's form is saved (its output buttons add the way they
    // save); none for a window that keeps no form.
    void addFormSave(Handler save) { formSaves_.push_back(std::move(save)); }
    const std::vector<Handler>& formSaves() const { return formSaves_; }

    // The undo of the last destructive action (emptying boxes): the texts it
    // replaced, with a word for the status line. It lasts until the next
    // change the user makes; undo() puts the texts back (no events).
    // Observers hear of it as a change of the control named "".
    using Texts = std::vector<std::pair<std::string, std::string>>;
    void setUndo(std::string what, Texts previous);
    bool canUndo() const { return !undoTexts_.empty(); }
    const std::string& undoWhat() const { return undoWhat_; }
    void undo();

    // The window's status line: what it is doing ("正在读取店铺…", busy) or
    // how the last of it went. Observers hear of it as a change of "".
    void setStatus(std::string text, bool busy = false);
    const std::string& status() const { return status_; }
    bool busy() const { return busy_; }

    // The desktop mirrors property changes into widgets.
    void setObserver(Observer observer) { observer_ = std::move(observer); }
    // Other watchers of property changes (the live preview); watch returns
    // the id that unwatch takes.
    int watch(Observer watcher);
    void unwatch(int id);

    // The window's code builder, set by wireOutput: what the live preview
    // runs without saving, copying or telling the user anything.
    using Builder = std::function<std::optional<Template>(Window&)>;
    void setBuilder(Builder builder) { builder_ = std::move(builder); }
    const Builder& builder() const { return builder_; }
    // Asked to take the keyboard focus (a handler focusing a box).
    void focus(const std::string& name);
    const std::string& focusRequest() const { return focusRequest_; }
    // The face that moved the focus marks the request as done.
    void clearFocusRequest() { focusRequest_.clear(); }

private:
    void changed(const std::string& name);

    const WindowDef& def_;
    Program& program_;
    StateRecord& state_;
    std::vector<Control> controls_;
    std::map<std::string, size_t> index_;
    std::map<std::pair<std::string, Event>, std::vector<Handler>> handlers_;
    Observer observer_;
    std::map<int, Observer> watchers_;
    int nextWatcher_ = 0;
    Builder builder_;
    std::string focusRequest_;
    std::vector<Handler> formSaves_;
    std::string status_;
    bool busy_ = false;
    std::string undoWhat_;
    Texts undoTexts_;
    void dropUndo();
};

}  // namespace qv

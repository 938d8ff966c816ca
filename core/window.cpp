/*
 * Keeps a generator window's live model: one Control per declared control, built in declaration
 * order and found by name through index_. Property setters change a control and then call changed,
 * which tells the one observer and then each watcher but raises no event. The user* methods first
 * drop any pending undo, change the property the same way, and only then raise the matching event
 * to the handlers registered with on. Status and undo changes reach observers as a change of the
 * control named "".
 */
#include "core/window.hpp"

#include "core/gbk.hpp"
#include "core/program.hpp"
#include "core/registry.hpp"

namespace qv {
namespace {

// The first matching item wins, so a text that appears twice in a combo's items selects the
// earlier one; no match gives -1.
int indexOf(const std::vector<std::string>& items, const std::string& text) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

}  // namespace

Window::Window(const WindowDef& def, Program& program)
    : def_(def), program_(program), state_(program.state(def.form.caption())) {
    const auto& decls = def.form.controls();
    controls_.reserve(decls.size());
    for (const auto& decl : decls) {
        Control c;
        c.decl = &decl;
        // A button shows its label; every other kind starts from its declared text.
        c.text = decl.kind == Kind::Button ? decl.label : decl.text;
        c.checked = decl.checked;
        c.visible = !decl.hidden;
        c.items = decl.items;
        // For example, text "b" with items {"a", "b"} starts at 1; a text in no item, or no items
        // at all, gives -1.
        c.current = indexOf(c.items, c.text);
        c.colour = decl.colour;
        // The index is taken before push_back, so it is the control's position in controls_. With
        // a repeated name, emplace keeps the first entry, so only the first control is found by
        // that name.
        index_.emplace(decl.name, controls_.size());
        controls_.push_back(std::move(c));
    }
    // Wiring runs last, once every control exists and can be looked up by name.
    if (def.wire) def.wire(*this);
}

const Form& Window::form() const { return def_.form; }
const std::string& Window::caption() const { return def_.form.caption(); }

bool Window::has(const std::string& name) const { return index_.count(name) != 0; }

Control& Window::control(const std::string& name) {
    auto it = index_.find(name);
    if (it == index_.end()) throw UnknownControl("window \"" + caption() + "\" has no control \"" + name + "\"");
    return controls_[it->second];
}

// Shares the non-const lookup; that lookup changes nothing, so it also throws UnknownControl for
// an unknown name.
const Control& Window::control(const std::string& name) const { return const_cast<Window*>(this)->control(name); }

void Window::changed(const std::string& name) {
    // The observer hears of a change before any watcher does.
    if (observer_) observer_(name);
    for (auto it = watchers_.begin(); it != watchers_.end();) {
        auto watcher = it++->second;  // a watcher may unwatch itself
        watcher(name);
    }
}

int Window::watch(Observer watcher) {
    // Ids start at 1 and are never reused, so a stale id passed to unwatch removes nothing.
    watchers_[++nextWatcher_] = std::move(watcher);
    return nextWatcher_;
}

void Window::unwatch(int id) { watchers_.erase(id); }

void Window::setText(const std::string& name, std::string text) {
    Control& c = control(name);
    c.text = std::move(text);
    // Only a combo derives current from its text; for other kinds current is left as it was.
    if (c.decl->kind == Kind::Combo) c.current = indexOf(c.items, c.text);
    changed(name);
}

void Window::setChecked(const std::string& name, bool checked) {
    control(name).checked = checked;
    changed(name);
}

void Window::setVisible(const std::string& name, bool visible) {
    control(name).visible = visible;
    changed(name);
}

void Window::setEnabled(const std::string& name, bool enabled) {
    control(name).enabled = enabled;
    changed(name);
}

void Window::setCurrent(const std::string& name, int index) {
    Control& c = control(name);
    // An index out of range, -1 included, clears the selection but keeps the text.
    if (index >= 0 && static_cast<size_t>(index) < c.items.size()) {
        c.current = index;
        c.text = c.items[static_cast<size_t>(index)];
    } else {
        c.current = -1;
    }
    changed(name);
}

void Window::setItems(const std::string& name, std::vector<std::string> items) {
    Control& c = control(name);
    c.items = std::move(items);
    // The text stays and is looked up again; if the new items lack it, current becomes -1.
    c.current = indexOf(c.items, c.text);
    changed(name);
}

void Window::setTag(const std::string& name, std::string tag) {
    control(name).tag = std::move(tag);
    changed(name);
}

void Window::setColour(const std::string& name, Colour colour) {
    control(name).colour = colour;
    changed(name);
}

void Window::setTextColour(const std::string& name, std::optional<Colour> colour) {
    control(name).textColour = colour;
    changed(name);
}

void Window::on(const std::string& name, Event event, Handler handler) {
    if (!name.empty()) control(name);  // a typo in a handler's control name fails at once
    handlers_[{name, event}].push_back(std::move(handler));
}

void Window::raise(const std::string& name, Event event) {
    auto it = handlers_.find({name, event});
    if (it == handlers_.end()) return;
    auto handlers = it->second;  // a handler may add handlers
    for (auto& handler : handlers) handler(*this);
}

void Window::open() { raise({}, Event::Created); }

void Window::setStatus(std::string text, bool busy) {
    // Setting the same status and busy flag again tells no one.
    if (text == status_ && busy == busy_) return;
    status_ = std::move(text);
    busy_ = busy;
    changed({});
}

void Window::setUndo(std::string what, Texts previous) {
    undoWhat_ = std::move(what);
    undoTexts_ = std::move(previous);
    changed({});
}

void Window::undo() {
    // The texts are taken out first, because dropUndo clears them. setText then puts each one back
    // in stored order and raises no events.
    Texts texts = std::move(undoTexts_);
    dropUndo();
    for (auto& [name, text] : texts) setText(name, std::move(text));
}

void Window::dropUndo() {
    // Nothing to drop means no change notice.
    if (undoTexts_.empty() && undoWhat_.empty()) return;
    undoTexts_.clear();
    undoWhat_.clear();
    changed({});
}

void Window::userType(const std::string& name, std::string text) {
    dropUndo();
    // Text that is not valid UTF-8 is mended once, here, so that the code,
    // the clipboard and the settings file all hold the same characters.
    setText(name, sanitizeUtf8(text));
    raise(name, Event::TextChanged);
}

void Window::userChoose(const std::string& name, int index) {
    dropUndo();
    setCurrent(name, index);
    raise(name, Event::ItemChosen);
}

void Window::userClick(const std::string& name) {
    Control& c = control(name);
    dropUndo();
    // A check box toggles. A radio button unchecks the other checked radios of its group on the
    // same page, then checks itself, so clicking a checked one leaves it checked. Other kinds
    // change nothing and only raise Clicked.
    if (c.decl->kind == Kind::Check) {
        setChecked(name, !c.checked);
    } else if (c.decl->kind == Kind::Radio) {
        for (auto& other : controls_) {
            if (&other != &c && other.decl->kind == Kind::Radio && other.checked && other.decl->group == c.decl->group &&
                other.decl->page == c.decl->page) {
                other.checked = false;
                changed(other.decl->name);
            }
        }
        setChecked(name, true);
    }
    raise(name, Event::Clicked);
}

// Focus and mouse movement raise their events without dropping the undo, so moving between boxes
// keeps it.
void Window::userFocus(const std::string& name) { raise(name, Event::GotFocus); }
void Window::userDoubleClick(const std::string& name) {
    dropUndo();
    raise(name, Event::DoubleClicked);
}
void Window::userMouseMove(const std::string& name) { raise(name, Event::MouseMoved); }

void Window::userPickColour(const std::string& name, Colour colour) {
    dropUndo();
    setColour(name, colour);
    raise(name, Event::ColourChanged);
}

void Window::focus(const std::string& name) {
    // The lookup throws for an unknown name before any request is recorded; the change notice lets
    // the view carry out the focus.
    control(name);
    focusRequest_ = name;
    changed(name);
}

}  // namespace qv

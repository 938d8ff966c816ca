/*
 * Builds a generator window's list of controls in declaration order. page and group set captions
 * that add stamps onto every control declared after them, so a page must come before its groups:
 * page clears the group. Each kind builder fills a ControlDecl through declare and passes it to
 * add, which appends it and returns it so options can be set. kindWord and spokenName derive words
 * from declared controls.
 */
#include "core/form.hpp"

namespace qv {

// An enum value outside the listed cases falls through to "?".
const char* kindWord(Kind kind) {
    switch (kind) {
    case Kind::Edit: return "edit";
    case Kind::Combo: return "combo";
    case Kind::Check: return "check";
    case Kind::Radio: return "radio";
    case Kind::ColourPicker: return "colour";
    case Kind::Button: return "button";
    case Kind::Label: return "label";
    }
    return "?";
}

const char* kindWord(const ControlDecl& decl) {
    // An edit marked number reports "number"; every other control reports its kind's word.
    return decl.kind == Kind::Edit && decl.number ? "number" : kindWord(decl.kind);
}

std::string spokenName(const std::vector<ControlDecl>& controls, size_t index) {
    const ControlDecl& d = controls.at(index);
    if (!d.label.empty()) return d.label;
    // A check box's caption names the check box, not the box beside it.
    for (size_t i = index; i > 0 && controls[i].sameRow; --i) {
        const ControlDecl& before = controls[i - 1];
        if (before.label.empty()) continue;
        if (before.kind != Kind::Check && before.kind != Kind::Radio && before.kind != Kind::Button) return before.label;
        break;
    }
    std::string name = d.name;
    // Strips one kind suffix, the first that matches, and only when something is left: "高度编辑框"
    // gives "高度", but "编辑框" alone stays whole.
    for (const std::string kindName : {"编辑框", "组合框", "选择框"}) {
        if (name.size() > kindName.size() && name.compare(name.size() - kindName.size(), kindName.size(), kindName) == 0) {
            name.resize(name.size() - kindName.size());
            break;
        }
    }
    return name;
}

Form& Form::page(std::string caption) {
    page_ = std::move(caption);
    // A new page starts with no group, so a group from the last page does not carry over.
    group_.clear();
    return *this;
}

Form& Form::group(std::string caption) {
    group_ = std::move(caption);
    return *this;
}

ControlDecl& Form::add(ControlDecl decl) {
    // The current group and page overwrite whatever the caller set on decl.
    decl.group = group_;
    decl.page = page_;
    controls_.push_back(std::move(decl));
    return controls_.back();
}

namespace {
ControlDecl declare(std::string name, Kind kind, std::string label) {
    ControlDecl d;
    d.name = std::move(name);
    d.kind = kind;
    d.label = std::move(label);
    return d;
}
}  // namespace

ControlDecl& Form::edit(std::string name, std::string label, std::string text) {
    auto d = declare(std::move(name), Kind::Edit, std::move(label));
    d.text = std::move(text);
    return add(std::move(d));
}

ControlDecl& Form::number(std::string name, std::string label, std::string text) {
    ControlDecl& d = edit(std::move(name), std::move(label), std::move(text));
    d.number = true;
    return d;
}

ControlDecl& Form::multiEdit(std::string name, std::string text) {
    auto d = declare(std::move(name), Kind::Edit, {});
    d.text = std::move(text);
    d.multiline = true;
    return add(std::move(d));
}

ControlDecl& Form::combo(std::string name, std::string label, std::string text, std::vector<std::string> items) {
    auto d = declare(std::move(name), Kind::Combo, std::move(label));
    d.text = std::move(text);
    d.items = std::move(items);
    return add(std::move(d));
}

ControlDecl& Form::check(std::string name, std::string caption, bool checked) {
    auto d = declare(std::move(name), Kind::Check, std::move(caption));
    d.checked = checked;
    return add(std::move(d));
}

ControlDecl& Form::radio(std::string name, std::string caption, bool checked) {
    auto d = declare(std::move(name), Kind::Radio, std::move(caption));
    d.checked = checked;
    return add(std::move(d));
}

ControlDecl& Form::colourPicker(std::string name, std::string label, Colour initial) {
    auto d = declare(std::move(name), Kind::ColourPicker, std::move(label));
    d.colour = initial;
    return add(std::move(d));
}

ControlDecl& Form::button(std::string name, std::string caption) {
    // shown is taken before name is moved on the next line; an empty caption shows the name.
    std::string shown = caption.empty() ? name : std::move(caption);
    return add(declare(std::move(name), Kind::Button, std::move(shown)));
}

ControlDecl& Form::label(std::string name, std::string text) {
    auto d = declare(std::move(name), Kind::Label, {});
    d.text = std::move(text);
    return add(std::move(d));
}

void Form::outputButtons(bool withClearAddresses) {
    group("输出");
    // Preview starts the row and the other buttons join it. The group "输出" stays current for any
    // control declared afterwards.
    button(kPreviewButton);
    if (withClearAddresses) button(kClearButton).sameRow = true;
    button(kGenerateButton).sameRow = true;
}

}  // namespace qv

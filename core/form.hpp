#pragma once
// A generator window's form, declared as data. Controls keep their
// declaration order: the settings store numbers them in that order and the
// desktop lays them out in it.
#include <string>
#include <vector>

#include "core/colour.hpp"

namespace qv {

enum class Kind { Edit, Combo, Check, Radio, ColourPicker, Button, Label };

// The word the command line and tests use for a kind.
const char* kindWord(Kind kind);

struct ControlDecl {
    std::string name;
    Kind kind = Kind::Edit;
    std::string label;    // text before the control (for check boxes, radio buttons and buttons: their caption)
    std::string text;     // default text (edit, combo) or the label's own text
    bool checked = false; // check boxes and radio buttons
    std::vector<std::string> items;  // combo boxes
    Colour colour;        // colour pickers: the initial colour
    std::string unit;     // text after the control ("px")
    std::string group;    // caption of the group box that holds it
    std::string page;     // caption of the tab page that holds it (empty: no tabs)
    bool hidden = false;  // hidden when the window opens
    bool sameRow = false; // laid out on the row of the control before it
    bool multiline = false;
    bool readOnly = false;
    bool number = false;  // an edit box that holds a number (the desktop marks other texts)
    std::string hint;     // edit boxes: a grey example shown while the box is empty (never a value)
    bool hex = false;     // an edit box that holds a hex colour (RRGGBB or RGB)
};

// The kind word of a declared control: "number" for an edit box that holds
// a number, otherwise kindWord.
const char* kindWord(const ControlDecl& decl);

class Form {
public:
    Form(std::string caption, std::string title) : caption_(std::move(caption)), title_(std::move(title)) {}

    const std::string& caption() const { return caption_; }
    const std::string& title() const { return title_; }
    const std::vector<ControlDecl>& controls() const { return controls_; }

    // Builders. Each returns the control just declared so options can follow:
    //   form.edit("图片高度编辑框", "X", "500").unit = "px";
    Form& page(std::string caption);
    Form& group(std::string caption);
    ControlDecl& edit(std::string name, std::string label, std::string text = {});
    // An edit box that holds a number.
    ControlDecl& number(std::string name, std::string label, std::string text = {});
    ControlDecl& multiEdit(std::string name, std::string text = {});
    ControlDecl& combo(std::string name, std::string label, std::string text, std::vector<std::string> items);
    ControlDecl& check(std::string name, std::string caption, bool checked = false);
    ControlDecl& radio(std::string name, std::string caption, bool checked = false);
    ControlDecl& colourPicker(std::string name, std::string label, Colour initial);
    ControlDecl& button(std::string name, std::string caption = {});
    ControlDecl& label(std::string name, std::string text);

    // The output buttons most windows share, in a group "输出".
    void outputButtons(bool withClearAddresses = true);

private:
    ControlDecl& add(ControlDecl decl);

    std::string caption_, title_;
    std::string page_, group_;
    std::vector<ControlDecl> controls_;
};

// Captions of the shared output buttons and the preview tag.
inline constexpr const char* kGenerateButton = "生成并复制";
inline constexpr const char* kPreviewButton = "预览";
inline constexpr const char* kClearButton = "清空地址栏";
inline constexpr const char* kPreviewTag = "被单击";

}  // namespace qv

#pragma once
// Fill plans: a window's ordered list of (placeholder word, where its value
// comes from), read like the window's table of replacements. A generation
// maps its choices and derives its numbers into a Derived record, then runs
// its plan over a copy of its frame (frame() in fill.hpp). A plan that no
// control changes is built once:
//
//   Derived d;
//   d.number("模块高度", height - gap);
//   d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
//   static const FillPlan plan = concat({
//       {derived("模块高度"), box("停留时间"), colour("颜色1", "颜色选择器1")},
//       rows.plan(),                      // 图片1 … 图片N from 图片1编辑框 …
//       {once(box("图片十", "图片十编辑框"))},
//   });
//   Template t = start;  // static const Template start = frame(...)
//   runPlan(t, w, d, plan);
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Window;
class Template;
struct ChoiceTable;
enum class Unmatched;

// Values a generation works out before it fills, by name (usually the
// placeholder word they replace).
class Derived {
public:
    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    // Written with number to text.
    void number(const std::string& name, double value);
    // The value; a name never set is a fault of the window's code and throws
    // std::logic_error.
    const std::string& get(const std::string& name) const;
    bool has(const std::string& name) const { return values_.count(name) != 0; }

private:
    std::map<std::string, std::string> values_;
};

// How a step replaces its word: every occurrence, the first only, or every
// occurrence with a piece of template that later steps still fill.
enum class FillMode { Every, Once, Piece };

struct FillStep {
    std::string word;
    // A value worked out at each run; unset for the plain sources below.
    std::function<std::string(Window&, const Derived&)> value;
    FillMode mode = FillMode::Every;
    // The plain sources, read where they stand without a copy: a box's
    // text, a derived value, a fixed text. name is the box, the derived
    // value's name or the fixed text.
    enum class Source { Computed, Box, Derived, Constant };
    Source source = Source::Computed;
    std::string name;
};
using FillPlan = std::vector<FillStep>;

// Sources.
FillStep box(const std::string& word);                               // the text of the box named like the word
FillStep box(const std::string& word, const std::string& control);   // the text of another box
FillStep editBox(const std::string& word);                           // the text of the box word + "编辑框"
FillStep derived(const std::string& word);                           // the derived value named like the word
FillStep derived(const std::string& word, const std::string& name);  // another derived value
FillStep colour(const std::string& word, const std::string& picker); // the picker's r,g,b text of the state record
FillStep constant(const std::string& word, std::string value);      // a fixed text
// A value worked out at each run.
FillStep computed(const std::string& word, std::function<std::string(Window&, const Derived&)> value);
// A colour box the template writes after its own "#": one leading "#" typed
// in the box is dropped, so the code never says "##".
FillStep hexBox(const std::string& word, const std::string& control);
// The combo box's text mapped through table (mapChoice: an unmatched text
// never gives the empty text). The table must outlive the plan.
FillStep choice(const std::string& word, const std::string& combo, const ChoiceTable& table);
FillStep choice(const std::string& word, const std::string& combo, const ChoiceTable& table, Unmatched unmatched);

// Modes.
FillStep once(FillStep step);
FillStep piece(FillStep step);

FillPlan concat(std::initializer_list<FillPlan> parts);

// Runs the steps in order over t.
void runPlan(Template& t, Window& w, const Derived& d, const FillPlan& plan);

}  // namespace qv

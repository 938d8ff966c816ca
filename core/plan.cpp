/*
 * Stores a generation's derived values and builds the steps of fill plans. Plain sources keep
 * their box name, derived name or fixed text in name; every other source is a lambda wrapped by
 * computed. runPlan walks the plan in order, gets each value through valueOf and fills the
 * template by the step's mode. Order matters: a piece step puts in text that only the later steps
 * fill.
 */
#include "core/plan.hpp"

#include <stdexcept>

#include "core/choices.hpp"
#include "core/fill.hpp"
#include "core/handlers.hpp"
#include "core/text.hpp"
#include "core/window.hpp"

namespace qv {

// The number is stored as its numberToText text, so a later get gives the same text every time.
void Derived::number(const std::string& name, double value) { values_[name] = numberToText(value); }

const std::string& Derived::get(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) throw std::logic_error("no derived value \"" + name + "\"");
    return it->second;
}

FillStep box(const std::string& word) { return box(word, word); }

FillStep box(const std::string& word, const std::string& control) {
    // The aggregate's fields in order are word, value, mode, source and name; value stays empty
    // because a box step is read by its name.
    return {word, {}, FillMode::Every, FillStep::Source::Box, control};
}

// editBox("停留时间") reads the box "停留时间编辑框".
FillStep editBox(const std::string& word) { return box(word, word + "编辑框"); }
FillStep hexBox(const std::string& word, const std::string& control) {
    return computed(word, [control](Window& w, const Derived&) {
        const std::string& text = w.text(control);
        // rfind('#', 0) == 0 tests only for a leading "#": "#ff0000" gives "ff0000", while "##a"
        // gives "#a" because a single "#" is dropped.
        return text.rfind('#', 0) == 0 ? text.substr(1) : text;
    });
}

FillStep derived(const std::string& word) { return derived(word, word); }

FillStep derived(const std::string& word, const std::string& name) {
    return {word, {}, FillMode::Every, FillStep::Source::Derived, name};
}

FillStep colour(const std::string& word, const std::string& picker) {
    return computed(word, [picker](Window& w, const Derived&) { return rgbColour(w, picker); });
}

FillStep constant(const std::string& word, std::string value) {
    return {word, {}, FillMode::Every, FillStep::Source::Constant, std::move(value)};
}

FillStep choice(const std::string& word, const std::string& combo, const ChoiceTable& table) {
    return choice(word, combo, table, Unmatched::Default);
}

FillStep choice(const std::string& word, const std::string& combo, const ChoiceTable& table, Unmatched unmatched) {
    return computed(word, [combo, &table, unmatched](Window& w, const Derived&) { return mapChoice(w, combo, table, unmatched); });
}

FillStep computed(const std::string& word, std::function<std::string(Window&, const Derived&)> value) {
    return {word, std::move(value), FillMode::Every, FillStep::Source::Computed, {}};
}

FillStep once(FillStep step) {
    // The source and the value are kept as they were; only the way the word is replaced changes.
    step.mode = FillMode::Once;
    return step;
}

FillStep piece(FillStep step) {
    step.mode = FillMode::Piece;
    return step;
}

FillPlan concat(std::initializer_list<FillPlan> parts) {
    FillPlan plan;
    // The parts are appended in the order they are given, so the steps keep their order across the
    // parts.
    for (const auto& part : parts) plan.insert(plan.end(), part.begin(), part.end());
    return plan;
}

namespace {

// The step's value: where it stands for the plain sources, otherwise worked
// out into scratch.
std::string_view valueOf(const FillStep& step, Window& w, const Derived& d, std::string& scratch) {
    switch (step.source) {
    case FillStep::Source::Box: return w.text(step.name);
    // The view points into d's map and stays valid as long as d is not changed during the run.
    case FillStep::Source::Derived: return d.get(step.name);
    case FillStep::Source::Constant: return step.name;
    case FillStep::Source::Computed: break;
    }
    // The view returned here points into scratch, so it is only valid until the next computed step
    // overwrites scratch; runPlan uses each value before it asks for the next one.
    scratch = step.value(w, d);
    return scratch;
}

}  // namespace

void runPlan(Template& t, Window& w, const Derived& d, const FillPlan& plan) {
    std::string scratch;
    for (const FillStep& step : plan) {
        std::string_view value = valueOf(step, w, d, scratch);
        switch (step.mode) {
        case FillMode::Every: t.fill(step.word, value); break;
        case FillMode::Once: t.fillOnce(step.word, value); break;
        case FillMode::Piece: t.fillPiece(step.word, value); break;
        }
    }
}

}  // namespace qv

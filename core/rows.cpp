/*
 * Builds the names, form boxes and fill steps of a numbered row set. Each row number goes through
 * itemNumber, word adds the stem, and box adds the suffix. declare, plan, words and boxes all walk
 * rows first to first + count − 1 in the same order, so their lists line up index by index.
 */
#include "core/rows.hpp"

#include "core/form.hpp"

namespace qv {

std::string itemNumber(int n, Numbering numbering) {
    // 7 gives "07" and 12 gives "12". A negative n gets no zero, so -3 gives "-3".
    if (numbering == Numbering::TwoDigits) return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
    // Chinese numbering only changes 10 to 29: 9 gives "9" and 30 gives "30".
    if (numbering == Numbering::Digits || n < 10 || n > 29) return std::to_string(n);
    std::string tens = n >= 20 ? "二十" : "十";
    // 20 gives "二十", 25 gives "二十5", 10 gives "十" and 13 gives "十3".
    return n % 10 == 0 ? tens : tens + std::to_string(n % 10);
}

NumberedRows::NumberedRows(std::string stem_, int count_, std::string suffix_, Numbering numbering_, int first_)
    : stem(std::move(stem_)), count(count_), suffix(std::move(suffix_)), numbering(numbering_), first(first_) {}

std::string NumberedRows::word(int n) const { return stem + itemNumber(n, numbering); }

std::string NumberedRows::box(int n) const { return word(n) + suffix; }

std::vector<std::string> NumberedRows::words() const {
    std::vector<std::string> out;
    for (int n = first; n < first + count; ++n) out.push_back(word(n));
    return out;
}

std::vector<std::string> NumberedRows::boxes() const {
    std::vector<std::string> out;
    for (int n = first; n < first + count; ++n) out.push_back(box(n));
    return out;
}

void NumberedRows::declare(Form& f, const std::vector<std::string>& texts, std::function<std::string(int)> label,
                           std::function<void(ControlDecl&, int)> customise) const {
    for (int n = first; n < first + count; ++n) {
        // texts is indexed from the first row. With first = 2, row 2 takes texts[0].
        size_t i = static_cast<size_t>(n - first);
        ControlDecl& d = f.edit(box(n), label ? label(n) : word(n), i < texts.size() ? texts[i] : std::string());
        if (customise) customise(d, n);
    }
}

FillPlan NumberedRows::plan(FillMode mode) const {
    FillPlan out;
    for (int n = first; n < first + count; ++n) {
        // The qualifier picks the free function from plan.hpp; unqualified, the name would find
        // the member box.
        FillStep step = qv::box(word(n), box(n));
        step.mode = mode;
        out.push_back(std::move(step));
    }
    return out;
}

std::vector<std::string> repeated(const std::string& text, int count) {
    // A negative count gives an empty list.
    return std::vector<std::string>(static_cast<size_t>(count < 0 ? 0 : count), text);
}

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> out;
    for (const auto& list : lists) out.insert(out.end(), list.begin(), list.end());
    return out;
}

}  // namespace qv

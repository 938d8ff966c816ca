#pragma once
// Numbered rows of boxes: 图片1编辑框 … 图片N编辑框 (links, titles, prices,
// hover pictures alike), declared by one call, filled by one plan
// ("图片1" … "图片N" from their boxes) and emptied by one clear list.
//
//   const NumberedRows pictures{"图片", 4};
//   f.group("图片");
//   pictures.declare(f, samplePictures("grid-four", 4, 230, 230));
//   plan = concat({pictures.plan(), links.plan()});
//   clear = concat(pictures.boxes(), links.boxes());
//
// The big shows number their items in Chinese from ten on: item 10 is
// "十", 13 "十3", 20 "二十" ("图片十编辑框", "图片十3编辑框", word "图片十3").
#include <functional>
#include <string>
#include <vector>

#include "core/plan.hpp"

namespace qv {

class Form;
struct ControlDecl;

// TwoDigits writes items below ten with a leading zero ("01" … "14"), so
// no word of a set is a prefix of another.
enum class Numbering { Digits, Chinese, TwoDigits };

// The number text of item n: "12", or with Chinese numbering "十2"
// ("十" for 10, "二十" for 20; digits below ten).
std::string itemNumber(int n, Numbering numbering = Numbering::Digits);

struct NumberedRows {
    std::string stem;                 // "图片"
    int count = 0;                    // rows first … first + count − 1
    std::string suffix = "编辑框";    // box name = stem + number + suffix ("" for boxes named like their words)
    Numbering numbering = Numbering::Digits;
    int first = 1;

    NumberedRows(std::string stem, int count, std::string suffix = "编辑框", Numbering numbering = Numbering::Digits,
                 int first = 1);

    std::string word(int n) const;  // "图片3"
    std::string box(int n) const;   // "图片3编辑框"
    std::vector<std::string> words() const;
    std::vector<std::string> boxes() const;

    // Declares the boxes in the form's current group, in row order. Row n
    // starts with texts[n − first] (empty past the end of texts) and is
    // labelled label(n), by default its word. customise, when given, may set
    // more of each declaration (unit, sameRow, number, hidden ...).
    void declare(Form& f, const std::vector<std::string>& texts = {}, std::function<std::string(int)> label = {},
                 std::function<void(ControlDecl&, int)> customise = {}) const;

    // Fill steps word(n) from box(n), in row order.
    FillPlan plan(FillMode mode = FillMode::Every) const;
};

// The same text count times (a default shared by every row).
std::vector<std::string> repeated(const std::string& text, int count);

// Lists joined in order (clear lists of several row sets).
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> lists);

}  // namespace qv

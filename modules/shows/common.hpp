#pragma once
// Small pieces the show windows share.
//
// The window files keep their row sets, piece tables and colour fields in
// function-local statics (kPictures() ...): the registry may be built while
// another unit is still being initialised (the benchmarks register a case
// per window), before namespace-scope objects of these files exist.
#include <string>
#include <utility>
#include <vector>

#include "core/form.hpp"
#include "core/plan.hpp"

namespace qv::shows {

// The text of the edit box named word + "编辑框".
FillStep edited(const std::string& word);

// A colour field: the hex edit box with its label and, on its row, the
// picker that writes RRGGBB into it. The picker starts at the box's colour.
struct HexField {
    std::string box, picker;
};
void hexField(Form& f, const HexField& field, const std::string& label, const std::string& hex);
void wireHexFields(Window& w, const std::vector<HexField>& fields);

// Labels "01" … "09" of numbered rows.
std::string twoDigits(int n);

}  // namespace qv::shows

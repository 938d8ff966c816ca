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

// A colour field (core's hexColourField) named by its box and picker.
struct HexField {
    std::string box, picker;
};
void hexField(Form& f, const HexField& field, const std::string& label, const std::string& hex);
void wireHexFields(Window& w, const std::vector<HexField>& fields);

// Row labels "01" … "09", "10" …: itemNumber with two-digit numbering.
std::string twoDigits(int n);

}  // namespace qv::shows

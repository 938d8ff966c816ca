/*
 * Thin adapters that turn shows::HexField pairs into core hex colour fields and picker wiring,
 * plus the two-digit row labels.
 */
#include "modules/shows/common.hpp"

#include "core/handlers.hpp"
#include "core/rows.hpp"

namespace qv::shows {

void hexField(Form& f, const HexField& field, const std::string& label, const std::string& hex) {
    hexColourField(f, field.box, field.picker, label, hex);
}

void wireHexFields(Window& w, const std::vector<HexField>& fields) {
    for (const HexField& field : fields) wireHexPicker(w, field.picker, field.box);
}

std::string twoDigits(int n) { return itemNumber(n, Numbering::TwoDigits); }

}  // namespace qv::shows

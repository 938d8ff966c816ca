#include "modules/shows/common.hpp"

#include "core/colour.hpp"
#include "core/handlers.hpp"

namespace qv::shows {

FillStep edited(const std::string& word) { return box(word, word + "编辑框"); }

void hexField(Form& f, const HexField& field, const std::string& label, const std::string& hex) {
    f.edit(field.box, label, hex);
    f.colourPicker(field.picker, "", parseColour(hex).value_or(Colour{})).sameRow = true;
}

void wireHexFields(Window& w, const std::vector<HexField>& fields) {
    for (const HexField& field : fields) wireHexPicker(w, field.picker, field.box);
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace qv::shows

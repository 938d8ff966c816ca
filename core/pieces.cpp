/*
 * Builds repeated template pieces and the markup of a Popup hover layer. PieceTable::item turns a
 * table row into word and value pairs, itemPiece fills those into one copy of the piece and then
 * numbers it, and repeatPiece runs itemPiece for each item through repeatPieces, which does the
 * joining. hoverLayer wraps the layer's content in a div whose config text comes from popupConfig.
 */
#include "core/pieces.hpp"

#include "core/fill.hpp"

namespace qv {

ItemWords PieceTable::item(int n) const {
    ItemWords out;
    // Item n is row n-1; an n outside 1 … count makes at() throw std::out_of_range.
    const auto& row = rows.at(static_cast<size_t>(n - 1));
    // Only as many pairs as the shorter of words and the row are made; extra columns or extra
    // words are left out.
    for (size_t i = 0; i < words.size() && i < row.size(); ++i) out.emplace_back(words[i], row[i]);
    return out;
}

std::string itemPiece(std::string_view piece, int n, const ItemWords& words, Numbering numbering) {
    std::string text(piece);
    // The words are replaced before "序号", so a value that itself holds "序号" gets the item's number
    // too.
    for (const auto& [word, value] : words) text = fillText(text, word, value);
    return fillText(text, "序号", itemNumber(n, numbering));
}

std::string repeatPieces(int count, const std::function<std::string(int)>& pieceOf, std::string_view separator) {
    std::string out;
    for (int n = 1; n <= count; ++n) {
        // The separator goes only between pieces: a count of 3 gives p1 sep p2 sep p3, and a count
        // of 0 or less gives the empty text.
        if (n > 1) out += separator;
        out += pieceOf(n);
    }
    return out;
}

std::string repeatPiece(std::string_view piece, int count, const std::function<ItemWords(int)>& perItem,
                        std::string_view separator, Numbering numbering) {
    return repeatPieces(
        count, [&](int n) { return itemPiece(piece, n, perItem ? perItem(n) : ItemWords{}, numbering); }, separator);
}

std::string repeatPiece(std::string_view piece, const PieceTable& table, std::string_view separator) {
    return repeatPiece(piece, table.count(), [&](int n) { return table.item(n); }, separator);
}

std::string popupConfig(const HoverLayer& layer) {
    return "{'trigger':'." + layer.block + "','align':{'node':'." + layer.block + "','offset':[" + layer.offset +
           "],'points':[" + layer.points + "]}}";
}

std::string hoverLayer(const HoverLayer& layer) {
    std::string out = "<div class=\"" + layer.cls + "\" data-widget-type=\"Popup\"";
    if (!layer.style.empty()) out += " style=\"" + layer.style + "\"";
    out += " data-widget-config=\"" + popupConfig(layer) + "\">\n";
    out += layer.content;
    out += "\n</div>";
    return out;
}

}  // namespace qv

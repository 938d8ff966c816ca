#pragma once
// Repeated pieces and the hover layer.
//
// A piece is template text written once for an item: "序号" stands for the
// item's number, other words for per-item constants (sizes, offsets,
// classes, margins) taken from a table. repeatPiece puts the pieces of all
// items together, ready to go into a template with Template::fillPiece (they
// stay fillable, so "图片序号" becomes "图片3" and the plan fills it):
//
//   const PieceTable cards{{"左距", "类"}, {{"0", "a1"}, {"240", "a2"}, {"480", "a3"}}};
//   t.fillPiece("卡片代码", repeatPiece(kCard, cards));
//
// The hover layer is the marketplace's Popup over a block: hidden until the
// mouse rests on the block, it shows a second picture or a copy of the card
// there. Its trigger and align node are the block's own class.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/rows.hpp"

namespace qv {

// Words of one item and their values, replaced in that order.
using ItemWords = std::vector<std::pair<std::string, std::string>>;

// Per-item constants: a column per word, a row per item (row 0 is item 1).
struct PieceTable {
    std::vector<std::string> words;
    std::vector<std::vector<std::string>> rows;

    int count() const { return static_cast<int>(rows.size()); }
    ItemWords item(int n) const;  // the words of item n (1-based)
};

// The piece of item n: its words replaced, then "序号" by n's number text.
std::string itemPiece(std::string_view piece, int n, const ItemWords& words = {},
                      Numbering numbering = Numbering::Digits);

// The pieces of items 1 … count joined by separator, each with the words
// perItem gives it (none when perItem is empty).
std::string repeatPiece(std::string_view piece, int count, const std::function<ItemWords(int)>& perItem = {},
                        std::string_view separator = "\n", Numbering numbering = Numbering::Digits);
// One piece per row of the table.
std::string repeatPiece(std::string_view piece, const PieceTable& table, std::string_view separator = "\n");
// Pieces that differ by item beyond their words: pieceOf(n) gives item n's
// whole piece.
std::string repeatPieces(int count, const std::function<std::string(int)>& pieceOf, std::string_view separator = "\n");

struct HoverLayer {
    explicit HoverLayer(std::string blockClass, std::string xy = "0,0")
        : block(std::move(blockClass)), offset(std::move(xy)) {}

    std::string block;                      // the block's own class (no dot): trigger and align node
    std::string offset = "0,0";             // x,y in pixels (words of the plan may stand here)
    std::string points = "'cc','cc'";       // the align points, quoted
    std::string cls = "J_TWidget";          // the layer's class attribute
    std::string style = "display:none;";    // its style attribute (none when empty)
    std::string content;                    // what shows while the mouse is on the block
};

// The layer's config object: {'trigger':'.B','align':{'node':'.B','offset':[x,y],'points':[...]}}.
std::string popupConfig(const HoverLayer& layer);
// <div class="…" data-widget-type="Popup" style="…" data-widget-config="…">
// content
// </div>
std::string hoverLayer(const HoverLayer& layer);

}  // namespace qv

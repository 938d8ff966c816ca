// "十四图静态格子": a bordered table of twelve 188-pixel pictures and two
// 377-pixel ones spanning two rows and two columns.
#include "modules/grid/grid.hpp"

namespace qv {
namespace {

// Builds a five-column bordered table from fourteen cells: twelve 188-pixel pictures and two
// 377-pixel pictures as cells 04 and 08, each spanning two rows and two columns. templateText
// walks kCells row by row and fills each cell's layout words once. On each build the fill plan
// then puts in the pictures, links, link-open attribute and border colour. The two large cells are
// why rows two and four hold only three cells each.
const NumberedRows& pictureRows() {
    static const NumberedRows value{"图片", 14, "编辑框", Numbering::TwoDigits};
    return value;
}
const NumberedRows& linkRows() {
    static const NumberedRows value{"链接", 14, "编辑框", Numbering::TwoDigits};
    return value;
}

// 格宽, 格跨, 格左 and 格尺 are filled per cell when the template is built. 边框颜色 and the link and picture
// words are left for the plan.
constexpr const char* kCell =
    R"(<td align="middle"格宽格跨 style="border-bottom:1px solid #边框颜色;border-right:1px solid #边框颜色;格左"><a href="链接序号" 链接打开><img alt="" height="格尺" src="图片序号" style="float:none;margin:0px;" width="格尺" /></a></td>)";

struct Cell {
    const char* width;  // the width attribute, when the cell has one
    bool large;         // 377 pixels, two rows and two columns
    bool firstColumn;   // with a left border
};

// Cells 01 … 14 in table order.
const Cell kCells[14] = {
    {"190", false, true}, {"189", false, false}, {"189", false, false}, {"", true, false},     // row 1
    {"", false, true},    {"", false, false},    {"", false, false},                          // row 2
    {"", true, true},     {"", false, false},    {"189", false, false}, {"189", false, false}, // row 3
    {"", false, false},   {"", false, false},    {"", false, false},                          // row 4
};
// The first cell of each of the four rows.
constexpr int kRowStarts[] = {1, 5, 8, 12, 15};

// kRowStarts ends with 15, so row r covers cells kRowStarts[r] through kRowStarts[r + 1] − 1,
// giving 4, 3, 4 and 3 cells. Each row is five columns wide. In row 2, two columns are held by
// cell 04, and in row 4 by cell 08, which is why cell 12 has no left border.
std::string templateText() {
    std::string rows;
    for (int r = 0; r < 4; ++r) {
        rows += "<tr>\n";
        for (int n = kRowStarts[r]; n < kRowStarts[r + 1]; ++n) {
            const Cell& c = kCells[n - 1];
            // Cell 04 gets no width, colspan and rowspan of 2, no left border and size 377. Cell
            // 01 gets width="190", the left border and size 188.
            ItemWords words{
                {"格宽", *c.width ? std::string(" width=\"") + c.width + "\"" : ""},
                {"格跨", c.large ? " colspan=\"2\" rowspan=\"2\"" : ""},
                {"格左", c.firstColumn ? "border-left:1px solid #边框颜色;" : ""},
                {"格尺", c.large ? "377" : "188"},
            };
            rows += itemPiece(kCell, n, words, Numbering::TwoDigits) + "\n";
        }
        rows += "</tr>\n";
    }
    return std::string(R"(<table border="0" cellpadding="0" cellspacing="0" width="950" style="border:2px solid #边框颜色;border-collapse:collapse;" )") +
           grid::kSignatureZ + ">\n<tbody>\n" + rows + "</tbody>\n</table>";
}

const std::vector<grid::HexColour>& colours() {
    static const std::vector<grid::HexColour> value{{"边框颜色编辑框", "颜色选择器1", "边框颜色", "ffffff"}};
    return value;
}

std::optional<Template> build(Window& w) {
    static const std::string text = templateText();
    static const FillPlan plan = concat({pictureRows().plan(), linkRows().plan(), {grid::linkOpen()}, grid::hexColourPlan(colours())});
    Template t(text);
    runPlan(t, w, {}, plan);
    return t;
}

Form form() {
    Form f("十四图静态格子", "十四图静态格子（Quorvel）");
    f.group("小图片（188*188px）");
    std::vector<std::string> pictures;
    for (int n = 1; n <= 14; ++n) {
        bool large = kCells[n - 1].large;
        pictures.push_back(large ? samplePicture("grid-fourteen", 377, 377, n) : samplePicture("grid-fourteen", 188, 188, n));
    }
    // Only cells 04 and 08 get the 377 size appended to their label.
    pictureRows().declare(f, pictures, [](int n) {
        std::string number = itemNumber(n, Numbering::TwoDigits);
        return kCells[n - 1].large ? number + "(377*377px)" : number;
    });
    f.group("链接");
    linkRows().declare(f, repeated("#", 14));
    f.group("全屏设置");
    grid::declareHexColours(f, colours());
    grid::linkOpenBox(f);
    grid::actionButtons(f);
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    grid::wireHexPickers(w, colours());
    wireOutput(w, build, concat({pictureRows().boxes(), linkRows().boxes()}));
}

}  // namespace

WindowDef fourteenGridWindow() { return {form(), "grid", wire}; }

}  // namespace qv

#pragma once
// Picture grids and hover-switch pictures: fixed 950-pixel layouts of linked
// pictures from numbered boxes, most with a hover layer that lays a second
// picture over the first while the mouse rests on a block.
#include <string>
#include <vector>

#include "core/colour.hpp"
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/registry.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"

namespace qv {

WindowDef nineGridWindow();
WindowDef fourteenGridWindow();
WindowDef fourGridWindow();
WindowDef irregularGridWindow();
WindowDef animatedGridWindow();
WindowDef twoHoverWindow();
WindowDef threeHoverWindow();
WindowDef fourHoverWindow();
WindowDef fiveHoverWindow();
WindowDef sixHoverWindow();
WindowDef sixHoverGridWindow();

void registerGridWindows(Registry& registry);

// The window files keep their row sets and tables as function-local
// statics: a registry built during static initialisation (the benchmark
// builds one) must not meet them unconstructed.
namespace grid {

// The signatures of the grid templates' outer element.
inline constexpr const char* kSignature = R"(data-title="本代码由Quorvel·特效代码生成器自动生成")";
inline constexpr const char* kSignatureZ = R"(data-title="本代码由Zandrel·特效代码生成器自动生成")";

// 链接打开组合框: "新窗口" / "当前页", default "新窗口".
ControlDecl& linkOpenBox(Form& f);
// The step filling "链接打开" by the link-open rule.
FillStep linkOpen();

// A hex colour box with its picker on the same row; wireHexPickers writes a
// picked colour into the box.
struct HexColour {
    const char* box;
    const char* picker;
    const char* label;
    const char* text;   // RRGGBB the form starts with
};
void declareHexColours(Form& f, const std::vector<HexColour>& colours);
void wireHexPickers(Window& w, const std::vector<HexColour>& colours);
// The steps filling each box's word (its name without "编辑框").
FillPlan hexColourPlan(const std::vector<HexColour>& colours);

// The preview, clear and generate buttons in the current group.
void actionButtons(Form& f);

// Image gap: whenever 图片间距编辑框 changes, 图片宽编辑框 becomes
// (950 − (count − 1)·gap) / count.
double pictureWidthForGap(int count, double gap);
void wireImageGap(Window& w, int count);

// The rows of a hover grid, one per block: 图片N, 隐藏图N (the picture laid
// over block N) and 链接N. Their plan and their clear list go in this order.
struct HoverRows {
    NumberedRows pictures, hovers, links;
    explicit HoverRows(int count);
    FillPlan plan() const;
    std::vector<std::string> boxes() const;
};

// Touch effect: choosing "不换图" in 触控效果组合框 empties and disables the
// hover boxes; any other item enables them again (their text unchanged).
void wireTouchEffect(Window& w, const NumberedRows& hover);

// Piece n of a set whose blocks each may have a hover layer: the layer is
// left out when the hover box is empty, so no empty picture is laid over the
// block.
bool hasHoverPicture(Window& w, const NumberedRows& hover, int n);

}  // namespace grid
}  // namespace qv

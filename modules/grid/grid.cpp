/*
 * Holds the helpers shared by the grid windows and registers each window's factory under its
 * caption. The colour helpers all read one HexColour list. A window that declares, wires and plans
 * its colours from the same list therefore keeps box, picker and template word in step.
 */
#include "modules/grid/grid.hpp"

#include "core/choices.hpp"
#include "core/colour.hpp"
#include "core/handlers.hpp"
#include "core/text.hpp"

namespace qv {

void registerGridWindows(Registry& registry) {
    registry.add("九图静态格子", nineGridWindow);
    registry.add("十四图静态格子", fourteenGridWindow);
    registry.add("四图静态格子", fourGridWindow);
    registry.add("三图不规则格子", irregularGridWindow);
    registry.add("三图动感格子", animatedGridWindow);
    registry.add("双图触控换图", twoHoverWindow);
    registry.add("三图触控换图", threeHoverWindow);
    registry.add("四图触控换图", fourHoverWindow);
    registry.add("五图触控换图", fiveHoverWindow);
    registry.add("六图触控换图", sixHoverWindow);
    registry.add("六图触控格子", sixHoverGridWindow);
}

namespace grid {

ControlDecl& linkOpenBox(Form& f) { return f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"}); }

FillStep linkOpen() {
    // The combo is read when the plan runs, not when the step is made.
    return computed("链接打开", [](Window& w, const Derived&) { return linkOpenAttribute(w.text("链接打开组合框")); });
}

void declareHexColours(Form& f, const std::vector<HexColour>& colours) {
    for (const HexColour& c : colours) {
        hexColourField(f, c.box, c.picker, c.label, c.text);
    }
}

void wireHexPickers(Window& w, const std::vector<HexColour>& colours) {
    for (const HexColour& c : colours) wireHexPicker(w, c.picker, c.box);
}

FillPlan hexColourPlan(const std::vector<HexColour>& colours) {
    FillPlan plan;
    for (const HexColour& c : colours) {
        std::string box = c.box;
        // Assumes every box name ends in 编辑框, so 边框颜色编辑框 fills the word 边框颜色. qv:: is needed
        // because the local variable named box hides the function.
        plan.push_back(qv::box(box.substr(0, box.size() - std::string("编辑框").size()), box));
    }
    return plan;
}

void actionButtons(Form& f) {
    f.button(kPreviewButton);
    f.button(kClearButton).sameRow = true;
    f.button(kGenerateButton).sameRow = true;
}

// With the default gap of 10, three pictures give (950 − 20) / 3 = 310 and four give (950 − 30) /
// 4 = 230. count must not be 0.
double pictureWidthForGap(int count, double gap) { return (950 - (count - 1) * gap) / count; }

void wireImageGap(Window& w, int count) {
    w.on("图片间距编辑框", Event::TextChanged, [count](Window& win) {
        win.setText("图片宽编辑框", numberToText(pictureWidthForGap(count, textToNumber(win.text("图片间距编辑框")))));
    });
}

HoverRows::HoverRows(int count) : pictures{"图片", count}, hovers{"隐藏图", count}, links{"链接", count} {}

FillPlan HoverRows::plan() const { return concat({pictures.plan(), hovers.plan(), links.plan()}); }

std::vector<std::string> HoverRows::boxes() const { return concat({pictures.boxes(), hovers.boxes(), links.boxes()}); }

void wireTouchEffect(Window& w, const NumberedRows& hover) {
    std::vector<std::string> boxes = hover.boxes();
    // The box names are copied into the handler so it does not depend on the row set outliving
    // this call.
    w.onChoose("触控效果组合框", [boxes](Window& win) {
        bool swap = win.text("触控效果组合框") != "不换图";
        for (const auto& box : boxes) {
            if (!swap) win.setText(box, "");
            win.setEnabled(box, swap);
        }
    });
}

bool hasHoverPicture(Window& w, const NumberedRows& hover, int n) { return !w.text(hover.box(n)).empty(); }

}  // namespace grid
}  // namespace qv

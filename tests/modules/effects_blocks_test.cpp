// The shared pieces the effect and tray windows added: the editBox step and
// the hex colour field.
#include <gtest/gtest.h>

#include "core/fill.hpp"
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {
namespace {

struct OneWindow {
    Registry registry;
    OneWindow(Form form, std::function<void(Window&)> wire) { registry.add({std::move(form), "test", std::move(wire)}); }
};

// Over repeated pieces, the plan fills typed values as typed and a prefix
// word waits for its turn; the picked colour reaches its box.
TEST(EditBoxSteps, FillRepeatedPiecesWithTypedValuesAndPickedColours) {
    const NumberedRows pictures{"图片", 3}, links{"链接", 3};
    Form f("片段", "片段（Quorvel）");
    pictures.declare(f, {"a.jpg", "b.jpg", "c.jpg"});
    links.declare(f);
    hexColourField(f, "边框颜色编辑框", "颜色选择器1", "边框颜色", "00ff00");
    f.edit("边框编辑框", "边框", "0000ff");
    f.outputButtons(false);
    EXPECT_EQ(f.controls()[7].kind, Kind::ColourPicker);
    EXPECT_TRUE(f.controls()[7].sameRow);
    EXPECT_EQ(f.controls()[7].colour, (Colour{0, 255, 0}));

    const std::string piece = "<a href=\"链接序号\" style=\"border:#边框颜色;outline:#边框;\">\n<img src=\"图片序号\"></a>";
    const FillPlan plan = concat({{editBox("边框颜色"), editBox("边框")}, links.plan(), pictures.plan()});
    OneWindow one(f, [&](Window& w) {
        wireHexPickers(w, {{"颜色选择器1", "边框颜色编辑框"}});
        wireOutput(w, [&](Window& win) -> std::optional<Template> {
            Template t("[" + repeatPiece(piece, 3) + "]");
            runPlan(t, win, Derived{}, plan);
            return t;
        });
    });
    TempProgram p(false, one.registry);
    Window& w = p.open("片段");
    w.userPickColour("颜色选择器1", Colour{0x11, 0x22, 0x33});
    EXPECT_EQ(w.text("边框颜色编辑框"), "112233");
    std::string code = generate(w, {{"链接2编辑框", "x/图片3?边框"}, {"图片1编辑框", "链接3.jpg"}});
    EXPECT_NE(code.find("href=\"x/图片3?边框\""), std::string::npos) << code;
    EXPECT_NE(code.find("src=\"链接3.jpg\""), std::string::npos);
    EXPECT_NE(code.find("src=\"b.jpg\""), std::string::npos);
    EXPECT_NE(code.find("border:#112233;outline:#0000ff;\">\r\n<img"), std::string::npos);
}

}  // namespace
}  // namespace qv::test

// The shared pieces the effect and tray windows added: the plan run over
// each piece, the editBox step and the hex colour field.
#include <gtest/gtest.h>

#include <stdexcept>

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

// Run over each piece or over the joined pieces, the plan gives the same
// text: typed values stay as typed, a prefix word waits for its turn.
TEST(PlanOnPieces, SameTextAsOneRunOverTheJoinedPieces) {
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
    std::vector<std::string> pieces;
    for (int n = 1; n <= 3; ++n) pieces.push_back(itemPiece(piece, n));
    const FillPlan plan = concat({{editBox("边框颜色"), editBox("边框")}, links.plan(), pictures.plan()});
    std::string joined, byPieces;
    OneWindow one(f, [&](Window& w) {
        wireHexPickers(w, {{"颜色选择器1", "边框颜色编辑框"}});
        wireOutput(w, [&](Window& win) -> std::optional<Template> {
            Template whole("[" + repeatPiece(piece, 3) + "]");
            runPlan(whole, win, Derived{}, plan);
            joined = whole.str();
            Template t("[片段]");
            t.fill("片段", runPlanOnPieces(pieces, win, Derived{}, plan));
            return t;
        });
    });
    TempProgram p(false, one.registry);
    Window& w = p.open("片段");
    w.userPickColour("颜色选择器1", Colour{0x11, 0x22, 0x33});
    EXPECT_EQ(w.text("边框颜色编辑框"), "112233");
    byPieces = generate(w, {{"链接2编辑框", "x/图片3?边框"}, {"图片1编辑框", "链接3.jpg"}});
    EXPECT_EQ(byPieces, joined);
    EXPECT_NE(byPieces.find("href=\"x/图片3?边框\""), std::string::npos) << byPieces;
    EXPECT_NE(byPieces.find("src=\"链接3.jpg\""), std::string::npos);
    EXPECT_NE(byPieces.find("border:#112233;outline:#0000ff;\">\r\n<img"), std::string::npos);

    EXPECT_THROW(runPlanOnPieces(pieces, w, Derived{}, {once(editBox("边框"))}), std::logic_error);
}

}  // namespace
}  // namespace qv::test

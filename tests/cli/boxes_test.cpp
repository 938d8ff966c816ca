// Every window on the command line: a number box that holds no number and
// a hex colour box that holds no colour refuse the generation with their
// labels; "#" typed before a colour never doubles; a combo box text that is
// no item never leaves a CSS or config value empty.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "cli/cli.hpp"
#include "core/files.hpp"
#include "core/pipeline.hpp"
#include "core/registry.hpp"
#include "core/window.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {
namespace {

struct CliRun {
    int status;
    std::string out, err;
};

class EveryBox : public ::testing::Test {
protected:
    TempProgram temp{false};
    CliRun generate(const std::string& caption, std::vector<std::string> actions) {
        std::vector<std::string> args{"generate", caption};
        // A window that looks a shop up refuses without an address; port 1
        // answers at once that nobody is there.
        if (const WindowDef* def = windowRegistry().find(caption)) {
            for (const auto& c : def->form.controls())
                if (c.name == "店铺地址编辑框") args.push_back("店铺地址编辑框=http://127.0.0.1:1/shop");
        }
        args.insert(args.end(), actions.begin(), actions.end());
        args.push_back("--dir");
        args.push_back(pathText(temp.dir()));
        std::ostringstream out, err;
        int status = runCli(args, out, err);
        return {status, out.str(), err.str()};
    }
};

// The windows with a generate button, each opened once.
std::vector<const WindowDef*> generators() {
    std::vector<const WindowDef*> out;
    for (const auto& def : windowRegistry().all())
        for (const auto& c : def->form.controls())
            if (c.kind == Kind::Button && c.name == kGenerateButton) out.push_back(def);
    return out;
}

// The actions that show a box hidden at first: the control that opens its
// row, or the one before a row of its own, is a combo box with "自定义"
// (chosen) or a check box (checked).
std::vector<std::string> reveal(const Form& form, const std::string& box) {
    const auto& controls = form.controls();
    size_t i = 0;
    while (controls[i].name != box) ++i;
    if (!controls[i].hidden) return {};
    while (i > 0 && controls[i].sameRow) --i;
    if (controls[i].hidden && i > 0) --i;
    const ControlDecl& opener = controls[i];
    if (opener.kind == Kind::Check) return {opener.name + "=真"};
    if (opener.kind == Kind::Combo) return {opener.name + "=自定义"};
    return {};
}

TEST_F(EveryBox, NumberBoxesHoldingNoNumberRefuseWithTheirLabels) {
    size_t boxes = 0;
    for (const WindowDef* def : generators()) {
        TempProgram program(false);
        Window& w = program.open(def->form.caption());
        for (const auto& c : def->form.controls()) {
            if (!c.number) continue;
            ++boxes;
            std::vector<std::string> actions = reveal(def->form, c.name);
            actions.push_back(c.name + "=abc");
            CliRun r = generate(def->form.caption(), actions);
            std::string where = def->form.caption() + " / " + c.name;
            EXPECT_EQ(r.status, 1) << where;
            EXPECT_TRUE(r.out.empty()) << where << ": nothing is printed";
            // (a window that looked a shop up says first what the lookup found)
            EXPECT_NE(r.err.find("这些框需要数字："), std::string::npos) << where << ": " << r.err;
            const std::string label = boxLabel(w, c.name);
            EXPECT_NE(r.err.find(label), std::string::npos) << where << ": " << r.err;
            // (the second box of a "宽 X 高" row is not named by the X between them)
            EXPECT_TRUE(label != "x" && label != "X" && label != "×") << where;
        }
    }
    EXPECT_GT(boxes, 150u);
}

TEST_F(EveryBox, HexColourBoxesTakeAHashAndRefuseOtherTexts) {
    size_t boxes = 0;
    for (const WindowDef* def : generators()) {
        TempProgram program(false);
        Window& w = program.open(def->form.caption());
        const std::string plain = generate(def->form.caption(), {}).out;
        for (const auto& c : def->form.controls()) {
            if (!c.hex) continue;
            ++boxes;
            std::string where = def->form.caption() + " / " + c.name;
            std::vector<std::string> actions = reveal(def->form, c.name);
            actions.push_back(c.name + "=#a1b2c3");
            CliRun r = generate(def->form.caption(), actions);
            EXPECT_EQ(r.status, 0) << where << ": " << r.err;
            EXPECT_EQ(r.out.find("##"), std::string::npos) << where;
            // (a box of another page's output leaves this output as it was)
            if (r.out != plain) {
                EXPECT_NE(r.out.find("#a1b2c3"), std::string::npos) << where;
            }

            actions.back() = c.name + "=red";
            r = generate(def->form.caption(), actions);
            EXPECT_EQ(r.status, 1) << where;
            EXPECT_NE(r.err.find("这些框需要颜色"), std::string::npos) << where << ": " << r.err;
            EXPECT_NE(r.err.find(boxLabel(w, c.name)), std::string::npos) << where << ": " << r.err;
        }
    }
    EXPECT_GT(boxes, 40u);
}

// Every box a hex picker writes into is declared a hex colour box.
TEST_F(EveryBox, EveryBoxAPickerWritesIsAHexColourBox) {
    for (const WindowDef* def : generators()) {
        TempProgram program(false);
        Window& w = program.open(def->form.caption());
        for (const auto& picker : def->form.controls()) {
            if (picker.kind != Kind::ColourPicker) continue;
            std::map<std::string, std::string> before;
            for (const auto& c : w.controls()) before[c.decl->name] = c.text;
            w.userPickColour(picker.name, Colour{1, 2, 3});
            for (const auto& c : w.controls()) {
                if (c.text != before[c.decl->name] && c.text == "010203") {
                    EXPECT_TRUE(c.decl->hex) << def->form.caption() << " / " << c.decl->name;
                }
            }
        }
    }
}

// Empty values in CSS and widget configs: "display:;", "effect:''", "()".
size_t emptyValues(const std::string& code) {
    static const std::regex empty(R"re(:\s*[;},]|:\s*""|:\s*''|\(\s*\))re");
    return static_cast<size_t>(std::distance(std::sregex_iterator(code.begin(), code.end(), empty), std::sregex_iterator()));
}

TEST_F(EveryBox, UnmatchedComboTextsLeaveNoValueEmpty) {
    size_t combos = 0;
    for (const WindowDef* def : generators()) {
        CliRun plain = generate(def->form.caption(), {});
        ASSERT_EQ(plain.status, 0) << def->form.caption() << ": " << plain.err;
        size_t emptyAtFirst = emptyValues(plain.out);
        for (const auto& c : def->form.controls()) {
            if (c.kind != Kind::Combo || c.hidden) continue;
            ++combos;
            CliRun r = generate(def->form.caption(), {c.name + "=没有这一项"});
            std::string where = def->form.caption() + " / " + c.name;
            EXPECT_EQ(r.status, 0) << where << ": " << r.err;
            EXPECT_LE(emptyValues(r.out), emptyAtFirst) << where;
        }
    }
    EXPECT_GT(combos, 100u);
}

}  // namespace
}  // namespace qv::test

// Every registered window, generated with its form defaults: nothing of its
// template is left unfilled, no colour is left empty, the code is
// well-formed HTML, and every widget configuration is what the shop page's
// script can read. A second generation gives what a fresh window gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/fill.hpp"
#include "core/form.hpp"
#include "core/text.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/html.hpp"

namespace qv::test {
namespace {

class EveryWindow : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryWindow, DefaultsGiveWellFormedCode) {
    TempProgram temp(false);
    Window& w = temp.open(GetParam());
    if (!w.has(kGenerateButton)) GTEST_SKIP() << "a tool without generation";
    // The one box without a default: no made-up shop is asked for.
    if (w.has("店铺地址编辑框")) act(w, "店铺地址编辑框", "http://127.0.0.1:1/shop");
    w.userClick(kGenerateButton);

    ASSERT_FALSE(temp.fakes().clipboardTexts.empty()) << "nothing copied; messages: " << testing::PrintToString(temp.fakes().messages);
    const std::string& code = temp.fakes().clipboardTexts.back();
    EXPECT_EQ(code, w.state().result);
    EXPECT_FALSE(code.empty());
    EXPECT_TRUE(w.state().lastTemplate.leftoverWords().empty()) << "unfilled: " << testing::PrintToString(w.state().lastTemplate.leftoverWords());
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    EXPECT_EQ(lfToCrlf(code), code) << "line ends are CR LF";
    // a colour the defaults leave empty writes a rule the browser drops
    for (const char* emptyColour : {"#;", "#}", "# "}) EXPECT_EQ(code.find(emptyColour), std::string::npos) << emptyColour << " in " << code;

    for (const auto& element : htmlElements(code)) {
        std::string config = element.attribute("data-widget-config");
        if (config.empty()) continue;
        std::string json = fillText(config, "'", "\"");
        EXPECT_TRUE(isValidJson(json)) << element.attribute("data-widget-type") << ": " << config;
    }
}

// A window's second generation, after the form has changed, gives what a
// fresh window with that form gives: whatever a window builds once and
// keeps (its frame, its plan) holds nothing of an earlier generation. The
// change types into every enabled box and chooses every combo's last item.
TEST_P(EveryWindow, ASecondGenerationGivesWhatAFreshWindowGives) {
    auto changeForm = changeEveryControl;
    TempProgram first(false);
    Window& again = first.open(GetParam());
    if (!again.has(kGenerateButton)) GTEST_SKIP() << "a tool without generation";
    const std::string defaults = generate(again);
    changeForm(again);
    const std::string second = generate(again);
    EXPECT_NE(second, defaults) << "the changed form changed nothing";

    TempProgram fresh(false);
    Window& w = fresh.open(GetParam());
    changeForm(w);
    EXPECT_EQ(second, generate(w));
}

std::vector<std::string> captions() {
    std::vector<std::string> out;
    for (const auto& def : windowRegistry().all()) out.push_back(def->form.caption());
    return out;
}

// Test names are ASCII: the window's position in the registry.
INSTANTIATE_TEST_SUITE_P(Registered, EveryWindow, ::testing::ValuesIn(captions()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "window" + std::to_string(info.index); });

TEST(Registry, CaptionsAndTitlesAreFilled) {
    ASSERT_FALSE(windowRegistry().all().empty());
    for (const auto& def : windowRegistry().all()) {
        EXPECT_FALSE(def->form.caption().empty());
        EXPECT_NE(def->form.title().find("Quorvel"), std::string::npos) << def->form.caption();
        std::vector<std::string> names;
        for (const auto& c : def->form.controls()) {
            EXPECT_EQ(std::count(names.begin(), names.end(), c.name), 0) << def->form.caption() << " repeats " << c.name;
            names.push_back(c.name);
        }
    }
}

}  // namespace
}  // namespace qv::test

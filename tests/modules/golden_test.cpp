// The code of the carousels and full-screen windows, byte for byte, for
// their defaults and a few varied forms. The files under golden/ were
// written by the windows before they moved onto the shared building blocks;
// a change of any byte is a change of what shop owners paste.
//
// Every other generating window has its code kept too, under
// golden/windows/ named by caption: its defaults and the form that
// changeEveryControl gives it, wherever the cases above do not hold one.
// The same files are compared by the Windows build, so the code is the
// same byte for byte on every system.
//
// QUORVEL_UPDATE_GOLDEN=1 rewrites the files (then review the diff).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "core/files.hpp"
#include "core/registry.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {
namespace {

struct GoldenCase {
    const char* file;
    const char* caption;
    Actions actions;
};

// Touches most of what a carousel reads: count, effect, easing, autoplay,
// a custom gap, an animated slide, a custom overlay, picked colours, sizes,
// and values holding words filled after them.
const Actions kCarouselVaried{
    {"图片数量组合框", "四图"},     {"动画效果组合框", "淡隐淡现"}, {"自动轮播组合框", "否"},
    {"切换效果组合框", "弹性效果"}, {"缝隙高度组合框", "自定义"},   {"缝隙高度编辑框", "15"},
    {"加动画2", "真"},              {"加入动画组合框", "自定义"},   {"自定义动画", "http://example.test/a.swf"},
    {"链接1", "http://shop.test/图片2"}, {"图片3", " 链接3 "},      {"轮播图尺寸高", "601"},
    {"轮播图尺寸宽", "1921"},       {"停留时间", "6"},              {"颜色选择器2", "102030"},
};
// Hidden arrows and navigation, two slides, the 20 px gap, an unknown count.
const Actions kCarouselHidden{
    {"箭头显隐组合框", "隐藏"}, {"导行显隐组合框", "隐藏"}, {"缝隙高度组合框", "20px"},
    {"图片数量组合框", "七图"}, {"加入动画组合框", "烟花"}, {"加动画1", "真"},
};

const GoldenCase kCases[] = {
    {"number-default", "全屏轮播－数字导行", {}},
    {"number-varied", "全屏轮播－数字导行", kCarouselVaried},
    {"number-hidden", "全屏轮播－数字导行", kCarouselHidden},
    {"dots-default", "圆点导行轮播", {}},
    {"dots-varied", "圆点导行轮播", kCarouselVaried},
    {"dots-hidden", "圆点导行轮播", kCarouselHidden},
    {"thumbnails-default", "缩略图导行", {}},
    {"thumbnails-varied", "缩略图导行", kCarouselVaried},
    {"thumbnails-hidden", "缩略图导行", kCarouselHidden},
    {"titles-default", "标题导行", {}},
    {"titles-varied", "标题导行", kCarouselVaried},
    {"titles-hidden", "标题导行", {{"标题2", "链接2 图片1"}, {"颜色选择器3", "10,20,30"}, {"箭头显隐组合框", "隐藏"}}},
    {"poster-default", "全屏海报", {}},
    {"poster-varied", "全屏海报",
     {{"上间距组合框", "自定义"}, {"上间距自定义", "-5px"}, {"下间距组合框", "-20px"}, {"启用", "真"},
      {"背景图片编辑框", "http://example.test/bg.jpg"}, {"固定", "真"}, {"链接编辑框", "http://shop.test/图片"},
      {"图片宽度编辑框", "1921"}}},
    {"video-default", "全屏视频定位", {}},
    {"video-varied", "全屏视频定位",
     {{"上间距组合框", "-20px"}, {"下间距组合框", "自定义"}, {"下间距编辑框", "-3"}, {"启用", "真"},
      {"图定背景图编辑框", "http://example.test/fixed.jpg"}, {"视频宽度编辑框", "601"}}},
    {"code-default", "全屏代码生成", {}},
    {"code-varied", "全屏代码生成",
     {{"上间距组合框", "自定义"}, {"上间距编辑框", "7"}, {"启用选择框", "真"}, {"背景图编辑框", "http://example.test/bg.jpg"},
      {"固定背景选择框", "真"}, {"自定义代码编辑框", "<p>模块高编辑框 背景图</p>\n<p>二</p>"}, {"模块宽编辑框", "1921"}}},
    {"background-default", "全屏固定背景", {}},
    {"background-varied", "全屏固定背景", {{"平铺", "真"}, {"图片编辑框", "http://example.test/图片.jpg"}}},
    // The fixed carousels.
    {"side-default", "左侧导行轮播", {}},
    {"items-default", "全屏图片宝贝轮播", {}},
    {"showcase-default", "宝贝展示轮播", {}},
    {"showcase-varied", "宝贝展示轮播", {{"标题1", "价格1 链接2"}, {"边框颜色编辑框", "#123abc"}, {"动画效果组合框", "水平滚动"}}},
    {"blocks-default", "方块导行轮播", {}},
    {"blocks-varied", "方块导行轮播", {{"动画效果组合框", "普通效果"}, {"链接打开组合框", "当前页"}}},
    {"touch-default", "轮播触控组合", {}},
    {"compare-default", "五图轮播展示对比", {}},
    {"footer-default", "尾页模块", {}},
    // The shop address has no default: the defaults and a typed address.
    {"sign-default", "多功能店招", {{"店铺地址编辑框", "https://quorvel-sample.taobao.com"}}},
    {"message-board-default", "留言版", {{"店铺地址编辑框", "https://quorvel-sample.taobao.com"}}},
};

std::filesystem::path goldenPath(const std::string& file) {
    return pathFromText(std::string(QUORVEL_TEST_SOURCE_DIR) + "/modules/golden/" + file + ".txt");
}

// The code against its file, or the file rewritten with QUORVEL_UPDATE_GOLDEN=1.
void expectGolden(const std::string& file, const std::string& code) {
    ASSERT_FALSE(code.empty());
    const char* update = std::getenv("QUORVEL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(goldenPath(file).parent_path());
        std::ofstream(goldenPath(file), std::ios::binary) << code;
        GTEST_SKIP() << "rewrote " << file;
    }
    std::ifstream in(goldenPath(file), std::ios::binary);
    ASSERT_TRUE(in) << "missing " << pathText(goldenPath(file));
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(code, want.str()) << file;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, SameCodeAsBefore) {
    const GoldenCase& c = GetParam();
    TempProgram p;
    expectGolden(c.file, generate(p.open(c.caption), c.actions));
}

INSTANTIATE_TEST_SUITE_P(Windows, Golden, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

// A generating window's defaults or changed form that no case above holds.
struct EveryWindowCase {
    std::string caption;
    bool changed;
};

std::vector<EveryWindowCase> everyWindowCases() {
    std::vector<EveryWindowCase> out;
    for (const auto& def : windowRegistry().all()) {
        const std::string& caption = def->form.caption();
        bool hasDefaults = false, hasChanged = false;
        for (const auto& c : kCases) {
            if (caption != c.caption) continue;
            // "-default" cases may type what a window has no default for.
            const bool defaults = std::string_view(c.file).ends_with("-default");
            (defaults ? hasDefaults : hasChanged) = true;
        }
        TempProgram p(false);
        if (!p.open(caption).has(kGenerateButton)) continue;
        if (!hasDefaults) out.push_back({caption, false});
        if (!hasChanged) out.push_back({caption, true});
    }
    return out;
}

// The countdowns' default end date is the first of next month, which moves
// with the calendar; their defaults are kept with this date instead.
const Actions kFixedEndDate{{"年份编辑框", "2030"}, {"月份编辑框", "01"}, {"日期编辑框", "01"}};

class GoldenEveryWindow : public ::testing::TestWithParam<EveryWindowCase> {};

TEST_P(GoldenEveryWindow, SameCodeAsBefore) {
    const EveryWindowCase& c = GetParam();
    TempProgram p;
    Window& w = p.open(c.caption);
    if (c.changed) changeEveryControl(w);
    else
        for (const auto& [box, value] : kFixedEndDate)
            if (w.has(box)) act(w, box, value);
    expectGolden("windows/" + c.caption + (c.changed ? "-changed" : "-default"), generate(w));
}

// Test names are ASCII: the case's position.
INSTANTIATE_TEST_SUITE_P(Windows, GoldenEveryWindow, ::testing::ValuesIn(everyWindowCases()),
                         [](const auto& info) { return "case" + std::to_string(info.index) + (info.param.changed ? "_changed" : "_default"); });

}  // namespace
}  // namespace qv::test

#include <gtest/gtest.h>

#include <string>

#include "core/form.hpp"

namespace qv {
namespace {

// What names a box to a screen reader when the form shows it no label of
// its own.
TEST(SpokenName, ABoxWithoutALabelIsNamedByItsRowOrItsName) {
    Form f("w", "w");
    f.group("颜色设置");
    f.edit("边框颜色编辑框", "边框颜色", "CCCCCC");
    f.colourPicker("颜色选择器1", "", {}).sameRow = true;
    f.combo("缝隙高度组合框", "缝隙高度", "10px", {"10px", "自定义"});
    f.edit("缝隙高度编辑框", "").sameRow = true;
    f.group("背景图片");
    f.check("启用", "启用");
    f.edit("背景图片编辑框", "").sameRow = true;
    f.group("链接");
    f.edit("链接1编辑框", "");
    f.edit("价格1", "");
    f.number("年份编辑框", "");
    f.number("月份编辑框", "").sameRow = true;

    struct Case {
        const char* name;
        const char* spoken;
    } cases[] = {
        {"边框颜色编辑框", "边框颜色"},    // its own label
        {"颜色选择器1", "边框颜色"},       // beside its hex box
        {"缝隙高度编辑框", "缝隙高度"},    // beside its combo box
        {"背景图片编辑框", "背景图片"},    // a check box's caption names only the check box
        {"链接1编辑框", "链接1"},          // its name without the kind word
        {"价格1", "价格1"},
        {"月份编辑框", "月份"},            // the box before it has no label either
    };
    const auto& controls = f.controls();
    for (const Case& c : cases) {
        size_t index = 0;
        while (controls[index].name != c.name) ++index;
        EXPECT_EQ(spokenName(controls, index), c.spoken) << c.name;
    }
}

}  // namespace
}  // namespace qv

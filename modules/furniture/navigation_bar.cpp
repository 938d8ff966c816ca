// "T自定义导行条": a stylesheet that restyles the shop's own navigation bar
// and its drop-down category menus. Two tab pages, one with colour
// backgrounds and one with picture backgrounds, each with its own inputs,
// stylesheet and "生成并复制"; both write the window's one result text. No
// preview: the code is pure CSS for the shop's custom style area.
//
// The window keeps its boxes in two sections of its own, keyed by the box
// names: "自定义导航条" for the colour page and "自定义导航条B" for the
// picture page. Each page's generation writes only its own section; the font
// boxes are not kept and read "默认" whenever the window opens.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/files.hpp"
#include "core/program.hpp"
#include "core/window.hpp"
#include "modules/furniture/furniture.hpp"

namespace qv {
namespace {

// Our own colour chart, a page in the program's "files" folder.
constexpr const char* kColourChartPage = "颜色表.html";

constexpr const char* kColourSheet = R"(.skin-box-bd{background:#导航背景颜色;}
/*页头背景色设置成#可以做成宽屏的导航*/
.skin-box-bd .menu-list{background:#导航背景颜色;}
.skin-box-bd .menu-list .menu{background:#导航背景颜色;border:none;}
.skin-box-bd .menu-list .menu .link{background:#导航背景颜色;border:none;border-right:1px solid #导航分隔竖线颜色;}
.all-cats .link{background:#所有分类背景颜色;border:none;}
.all-cats .link:hover{background:#鼠标移至所有分类背景颜色;}
.all-cats .link .title{color:#所有分类文字颜色;border:none;font-weight:字体样式;font-family:字体;}
.all-cats .link .title:hover{color:#鼠标移至所有分类文字颜色;}
.skin-box-bd .menu-list .menu .link:hover{background:#鼠标移至导航背景颜色;}
.skin-box-bd .menu-list .menu .link .title{background:none;color:#导航文字颜色;font-weight:字体样式;font-family:字体;}
.skin-box-bd .menu-list .menu-selected .link{background:#鼠标移至导航背景颜色;}
.skin-box-bd .menu-list .menu .link .title:hover{color:#鼠标移至导航文字颜色;}
.skin-box-bd .menu-list .menu-selected .link .title{color:#导航文字颜色;}
.popup-content{border:none;padding:0px;margin:0px;}
.popup-content .popup-inner{border:none;padding:0px;margin:0px;background:#一级下拉菜单背影颜色;}
.popup-inner .cats-tree .fst-cat{background:#一级下拉菜单背影颜色;border-top:solid 1px #一级下拉菜单上边框颜色;}
.popup-inner .cats-tree .fst-cat:hover{background:#鼠标移至一级下拉菜单背景颜色;}
.popup-inner .cats-tree .fst-cat .cat-hd .fst-cat-name{color:#一级下拉菜单文字颜色;}
.popup-inner .cats-tree .fst-cat .cat-hd .fst-cat-name:hover{color:#鼠标移至一级下拉菜单文字颜色;}
.popup-content .menu-popup-cats .sub-cat{background:#一级下拉菜单背影颜色;}
.popup-content .menu-popup-cats .sub-cat .cat-name{color:#一级下拉菜单文字颜色;background:#一级下拉菜单背影颜色;}
.popup-content .menu-popup-cats .sub-cat .cat-name:hover{color:#鼠标移至一级下拉菜单文字颜色;background:#鼠标移至一级下拉菜单背景颜色;}
.snd-pop-inner{height:auto;padding:0px;margin:0px;}
.snd-pop-inner .fst-cat-bd{padding:0px;margin:0px;background-color:#二级下拉菜单背影颜色;}
.snd-pop-inner .fst-cat-bd .snd-cat-hd{background-color:#二级下拉菜单背影颜色;}
.snd-pop-inner .fst-cat-bd .snd-cat-name{color:#二级下拉菜单文字颜色;}
.snd-pop-inner .fst-cat-bd .snd-cat-name:hover{color:#鼠标移至二级下拉菜单文字颜色;background-color:#鼠标移至二级下拉菜单背景颜色;}
)";

// On this page the mouse-over text colour of the drop-down names is the
// navigation text colour; there is no separator line.
constexpr const char* kPictureSheet = R"(.skin-box-bd{background:url(导行背景图);}
/*页头背景颜色B设置成url(导行背景图)可以做成宽屏的导航*/
.skin-box-bd .menu-list{background:url(导行背景图);}
.skin-box-bd .menu-list .menu{background:url(导行背景图);border:none;}
.skin-box-bd .menu-list .menu .link{background:url(导行背景图);border-right:0px solid ;}
.all-cats .link{background:url(所有分类背景图);border:none;}
.all-cats .link:hover{background:url(鼠标移至所有分类背景图);}
.all-cats .link .title{color:#所有分类文字颜色B;border:none;font-weight:字体样式B;font-family:字体B;}
.skin-box-bd .menu-list .menu .link:hover{background:url(鼠标移至导行背景图);}
.skin-box-bd .menu-list .menu .link .title{background:none;color:#导行文字颜色B;font-weight:字体样式B;font-family:字体B;}
.popup-content{border:none;padding:0px;margin:0px;}
.popup-content .popup-inner{border:none;padding:0px;margin:0px;background:url(一级下拉菜单背景图);}
.popup-inner .cats-tree .fst-cat{background:url(一级下拉菜单背景图);}
.popup-inner .cats-tree .fst-cat .cat-hd .fst-cat-name{color:#一级下拉菜单文字颜色B;}
.popup-inner .cats-tree .fst-cat .cat-hd .fst-cat-name:hover{color:#导行文字颜色B;}
.popup-content .menu-popup-cats .sub-cat{background:url(一级下拉菜单背景图);}
.popup-content .menu-popup-cats .sub-cat .cat-name{color:#一级下拉菜单文字颜色B;background:url(一级下拉菜单背景图);}
.popup-content .menu-popup-cats .sub-cat .cat-name:hover{color:#导行文字颜色B;}
.snd-pop-inner{height:auto;padding:0px;margin:0px;}
.snd-pop-inner .fst-cat-bd{padding:0px;margin:0px;}
.snd-pop-inner .fst-cat-bd .snd-cat-name{color:#二级下拉菜单文字颜色B;}
.skin-box-bd .popup-content .cats-tree .cat-hd-hover{background:url(鼠标移至一级下拉菜单背景图);}
.fst-cat-bd{padding:0px;margin:0px;background:url(二级下拉菜单背景图);}
.snd-pop-inner .fst-cat-bd .snd-cat-name:hover{background:url(鼠标移至二级下拉菜单背景图);}
)";

const ChoiceTable& fontWeightTable() {
    static const ChoiceTable table{{{"默认", "normal"}, {"粗体", "bold"}, {"更粗", "bolder"}, {"更细", "lighter"}}};
    return table;
}

const ChoiceTable& fontFamilyTable() {
    static const ChoiceTable table{{{"默认", ""}, {"微软雅黑", "microsoft yahei"}, {"宋体", "simsun"}, {"黑体", "simhei"}}};
    return table;
}

// The colour page's boxes in fill order, which is also the order of their
// keys: every mouse-over word before the shorter word it holds.
const std::vector<std::string> kColourBoxes{
    "鼠标移至导航背景颜色",         "鼠标移至导航文字颜色",         "导航背景颜色",
    "导航文字颜色",                 "导航分隔竖线颜色",             "鼠标移至一级下拉菜单背景颜色",
    "鼠标移至一级下拉菜单文字颜色", "一级下拉菜单背影颜色",         "一级下拉菜单文字颜色",
    "一级下拉菜单上边框颜色",       "鼠标移至所有分类背景颜色",     "鼠标移至所有分类文字颜色",
    "所有分类背景颜色",             "所有分类文字颜色",             "鼠标移至二级下拉菜单背景颜色",
    "鼠标移至二级下拉菜单文字颜色", "二级下拉菜单背影颜色",         "二级下拉菜单文字颜色",
};

// The picture page's pictures in fill order, then its text colours.
const std::vector<std::string> kPictureBoxes{
    "鼠标移至导行背景图",         "导行背景图",         "鼠标移至所有分类背景图",     "所有分类背景图",
    "鼠标移至一级下拉菜单背景图", "一级下拉菜单背景图", "鼠标移至二级下拉菜单背景图", "二级下拉菜单背景图",
};
const std::vector<std::string> kPictureColourBoxes{"导行文字颜色B", "所有分类文字颜色B", "一级下拉菜单文字颜色B",
                                                   "二级下拉菜单文字颜色B"};

// The picture page's keys in the order the section lists them: each picture
// before its mouse-over picture, then the text colours.
std::vector<std::string> pictureKeyOrder() {
    std::vector<std::string> keys;
    for (size_t i = 0; i + 1 < kPictureBoxes.size(); i += 2) {
        keys.push_back(kPictureBoxes[i + 1]);
        keys.push_back(kPictureBoxes[i]);
    }
    keys.insert(keys.end(), kPictureColourBoxes.begin(), kPictureColourBoxes.end());
    return keys;
}

std::optional<Template> buildColourSheet(Window& w) {
    FillPlan plan;
    for (const auto& name : kColourBoxes) plan.push_back(hexBox(name, name));
    plan.push_back(choice("字体样式", "字体样式组合框", fontWeightTable()));
    plan.push_back(choice("字体", "字体组合框", fontFamilyTable()));
    Template t(kColourSheet);
    runPlan(t, w, Derived{}, plan);
    return t;
}

std::optional<Template> buildPictureSheet(Window& w) {
    FillPlan plan;
    for (const auto& name : kPictureBoxes) plan.push_back(box(name));
    for (const auto& name : kPictureColourBoxes) plan.push_back(hexBox(name, name));
    plan.push_back(choice("字体样式B", "字体样式组合框B", fontWeightTable()));
    plan.push_back(choice("字体B", "字体组合框B", fontFamilyTable()));
    Template t(kPictureSheet);
    runPlan(t, w, Derived{}, plan);
    return t;
}

// The colour page's "输出" group; the picture page's controls carry suffix.
void outputGroup(Form& f, const std::string& suffix) {
    f.group("输出");
    f.combo("字体样式组合框" + suffix, "字体样式", "默认", fontWeightTable().shownTexts());
    f.combo("字体组合框" + suffix, "字体", "默认", fontFamilyTable().shownTexts()).sameRow = true;
    f.button("颜色表" + suffix, "颜色表");
    f.button("清空全部" + suffix, "清空全部").sameRow = true;
    f.button(kGenerateButton + suffix, kGenerateButton).sameRow = true;
}

Form form() {
    Form f("T自定义导行条", "自定义导行条（Quorvel）");
    f.page("使用颜色背景");
    f.group("全局设置");
    hexColourField(f, "导航背景颜色", "颜色选择器q1", "导航背景颜色", "3f7fce");
    hexColourField(f, "导航文字颜色", "颜色选择器q2", "导航文字颜色", "ffffff");
    hexColourField(f, "导航分隔竖线颜色", "颜色选择器q3", "导航分隔竖线颜色", "ffffff");
    hexColourField(f, "鼠标移至导航背景颜色", "颜色选择器q4", "鼠标移至，导航背景颜色", "0099ff");
    hexColourField(f, "鼠标移至导航文字颜色", "颜色选择器q5", "鼠标移至，导航文字颜色", "ffffff");
    f.group("一级菜单");
    hexColourField(f, "一级下拉菜单背影颜色", "颜色选择器一1", "一级下拉菜单背影颜色", "ececec");
    hexColourField(f, "一级下拉菜单文字颜色", "颜色选择器一2", "一级下拉菜单文字颜色", "333333");
    hexColourField(f, "一级下拉菜单上边框颜色", "颜色选择器一3", "一级下拉菜单上边框颜色", "ffffff");
    hexColourField(f, "鼠标移至一级下拉菜单背景颜色", "颜色选择器一4", "鼠标移至，一级下拉菜单背景颜色", "808080");
    hexColourField(f, "鼠标移至一级下拉菜单文字颜色", "颜色选择器一5", "鼠标移至，一级下拉菜单文字颜色", "ffffff");
    f.group("所有分类");
    hexColourField(f, "所有分类背景颜色", "颜色选择器s1", "所有分类背景颜色", "0060C0");
    hexColourField(f, "所有分类文字颜色", "颜色选择器s2", "所有分类文字颜色", "ffffff");
    hexColourField(f, "鼠标移至所有分类背景颜色", "颜色选择器s3", "鼠标移至，所有分类背景颜色", "0099ff");
    hexColourField(f, "鼠标移至所有分类文字颜色", "颜色选择器s4", "鼠标移至，所有分类文字颜色", "ececec");
    f.group("二级菜单");
    hexColourField(f, "二级下拉菜单背影颜色", "颜色选择器二1", "二级下拉菜单背影颜色", "ececec");
    hexColourField(f, "二级下拉菜单文字颜色", "颜色选择器二2", "二级下拉菜单文字颜色", "333333");
    hexColourField(f, "鼠标移至二级下拉菜单背景颜色", "颜色选择器二3", "鼠标移至，二级下拉菜单背景颜色", "808080");
    hexColourField(f, "鼠标移至二级下拉菜单文字颜色", "颜色选择器二4", "鼠标移至，二级下拉菜单文字颜色", "ffffff");
    outputGroup(f, "");

    f.page("使用图片背景");
    f.group("背景图片");
    for (const char* name : {"导行背景图", "鼠标移至导行背景图", "所有分类背景图", "鼠标移至所有分类背景图", "一级下拉菜单背景图",
                             "鼠标移至一级下拉菜单背景图", "二级下拉菜单背景图", "鼠标移至二级下拉菜单背景图"})
        f.edit(name, name);
    f.group("文字颜色");
    hexColourField(f, "导行文字颜色B", "颜色选择器B1", "导行文字颜色B", "ffffff");
    hexColourField(f, "所有分类文字颜色B", "颜色选择器B2", "所有分类文字颜色", "ffffff");
    hexColourField(f, "一级下拉菜单文字颜色B", "颜色选择器B3", "一级下拉菜单文字颜色", "ffffff");
    hexColourField(f, "二级下拉菜单文字颜色B", "颜色选择器B4", "二级下拉菜单文字颜色", "ffffff");
    outputGroup(f, "B");
    return f;
}

void openColourChart(Window& w) { w.program().openExternal(pathText(w.program().filesDir() / kColourChartPage)); }

void wire(Window& w) {
    // Not the settings store: each page reads and writes its own section.
    Output colourPage;
    colourPage.build = buildColourSheet;
    colourPage.hasPreview = false;
    keepOwnSettings(w, colourPage, "自定义导航条", keysNamedAfterBoxes(kColourBoxes));
    wireOutput(w, std::move(colourPage));

    auto picturePage = std::make_shared<Output>();
    picturePage->build = buildPictureSheet;
    picturePage->hasPreview = false;
    keepOwnSettings(w, *picturePage, "自定义导航条B", keysNamedAfterBoxes(pictureKeyOrder()));
    w.onClick(std::string(kGenerateButton) + "B", [picturePage](Window& win) { generate(win, *picturePage); });
    w.addFormSave([picturePage](Window& win) { picturePage->save(win); });
    // After the settings are read, so that the swatches show the saved colours.
    wireHexPickers(w, {{"颜色选择器q1", "导航背景颜色"},
                       {"颜色选择器q2", "导航文字颜色"},
                       {"颜色选择器q3", "导航分隔竖线颜色"},
                       {"颜色选择器q4", "鼠标移至导航背景颜色"},
                       {"颜色选择器q5", "鼠标移至导航文字颜色"},
                       {"颜色选择器一1", "一级下拉菜单背影颜色"},
                       {"颜色选择器一2", "一级下拉菜单文字颜色"},
                       {"颜色选择器一3", "一级下拉菜单上边框颜色"},
                       {"颜色选择器一4", "鼠标移至一级下拉菜单背景颜色"},
                       {"颜色选择器一5", "鼠标移至一级下拉菜单文字颜色"},
                       {"颜色选择器s1", "所有分类背景颜色"},
                       {"颜色选择器s2", "所有分类文字颜色"},
                       {"颜色选择器s3", "鼠标移至所有分类背景颜色"},
                       {"颜色选择器s4", "鼠标移至所有分类文字颜色"},
                       {"颜色选择器二1", "二级下拉菜单背影颜色"},
                       {"颜色选择器二2", "二级下拉菜单文字颜色"},
                       {"颜色选择器二3", "鼠标移至二级下拉菜单背景颜色"},
                       {"颜色选择器二4", "鼠标移至二级下拉菜单文字颜色"},
                       {"颜色选择器B1", "导行文字颜色B"},
                       {"颜色选择器B2", "所有分类文字颜色B"},
                       {"颜色选择器B3", "一级下拉菜单文字颜色B"},
                       {"颜色选择器B4", "二级下拉菜单文字颜色B"}});

    w.onClick("清空全部", [](Window& win) { clearAddresses(win, kColourBoxes); });
    w.onClick("清空全部B", [](Window& win) {
        clearAddresses(win, kPictureBoxes);
        clearAddresses(win, kPictureColourBoxes);
    });
    w.onClick("颜色表", openColourChart);
    w.onClick("颜色表B", openColourChart);
}

}  // namespace

WindowDef navigationBarWindow() { return {form(), "furniture", wire}; }

}  // namespace qv

// "衣服搭配秀": an outfit board of two nested carousels of eight pictures
// each, every one with its own column of thumbnails between up and down
// arrows and its own picture box in the middle.
#include <tuple>

#include "core/choices.hpp"
#include "core/fill.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/shows/common.hpp"
#include "modules/shows/shows.hpp"

namespace qv {
namespace {

using shows::HexField;

// Four row sets of eight: pictures and links for the left carousel and for the right one.
const NumberedRows& kLeftPictures() {
    static const NumberedRows value{"左图", 8};
    return value;
}
const NumberedRows& kLeftLinks() {
    static const NumberedRows value{"左链接", 8};
    return value;
}
const NumberedRows& kRightPictures() {
    static const NumberedRows value{"右图", 8};
    return value;
}
const NumberedRows& kRightLinks() {
    static const NumberedRows value{"右链接", 8};
    return value;
}

// The inner carousel's last config key is the auto-play word itself: it
// reads 'true':false or 'false':false, so the inner carousel never plays by
// itself and follows the outer one's clicks only.
constexpr const char* kBoard = R"(<div style="background:背景设定;color:#ffffff;text-align:center;overflow:hidden;width:950px;">
<div class="J_TWidget" data-widget-type="Carousel" data-widget-config="{'navCls':'left-nav','contentCls':'left-content','steps':1,'prevBtnCls': 'left-prev','nextBtnCls': 'left-next','disableBtnCls': 'disable','circular':true,'effect':'动画效果','easing':'切换效果','duration':切换速度,'interval':'停留时间','autoplay':自动轮播}">
<div style="font-size:36px;height:80px;line-height:80px;color:#标题颜色;font-family:微软雅黑;">衣橱搭配秀</div>
<div class="J_TWidget" data-widget-type="Carousel" style="padding:30px 40px;overflow:hidden;" data-widget-config="{'navCls':'right-nav','contentCls':'right-content','steps':1,'prevBtnCls': 'right-prev','nextBtnCls': 'right-next','disableBtnCls': 'disable','circular':true,'effect':'动画效果','easing':'切换效果','duration':切换速度,'interval':'停留时间','自动轮播':false}">
左列
<div style="width:320px;float:left;margin-left:20px;">
左框
右框
</div>
右列
</div>
</div>
</div>
<a name="sgmb"></a>
)";

// A side's column: its words are 方向 (left/right), 侧 (左/右) and 浮动.
constexpr const char* kColumn = R"(<div style="width:252px;float:浮动;">
<div class="J_TWidget 方向-prev" data-widget-type="Compatible" data-widget-config="{'png':true,'png_bg':true}" style="width:100px;height:62px;margin:0 auto 6px auto;cursor:pointer;background:url(上箭头) no-repeat center 0;"></div>
<ul class="方向-nav" style="margin:0;padding:0;list-style:none;overflow:hidden;">
缩略
</ul>
<div class="J_TWidget 方向-next" data-widget-type="Compatible" data-widget-config="{'png':true,'png_bg':true}" style="width:100px;height:62px;margin:6px auto 0 auto;cursor:pointer;background:url(下箭头) no-repeat center bottom;"></div>
</div>)";

// side turns 侧 into 左 or 右 before repeatPiece numbers the piece, so 侧图序号 becomes 左图序号 and then a
// numbered word such as 左图1, matching the words planned by kLeftPictures.
constexpr const char* kThumbnail = R"(<li style="width:120px;height:120px;background:#ffffff;float:left;list-style:none;margin:外距;"><a href="侧链接序号" target="_blank" style="display:block;width:100px;height:100px;margin:10px;"><img src="侧图序号" style="display:block;width:100px;border:0;" /></a></li>)";

constexpr const char* kBox = R"(<div class="slide-box" style="width:300px;height:300px;background:#ffffff;overflow:hidden;margin:0 auto 10px auto;">
<ul class="方向-content" style="margin:0;padding:0;list-style:none;">
大图
</ul>
</div>)";

constexpr const char* kPicture = R"(<li style="width:300px;height:300px;list-style:none;"><a href="侧链接序号" target="_blank" style="display:block;width:300px;height:300px;background:url(侧图序号) no-repeat center;"></a></li>)";

// The column is 252px wide, which holds two 126px thumbnails (120px + 6px right margin) per row.
// That gives four rows of two; the last two entries drop the bottom margin so the final row sits
// flush above the down arrow.
const PieceTable& kThumbnails() {
    static const PieceTable value{{"外距"},
                             {{"0 6px 6px 0"},
                              {"0 6px 6px 0"},
                              {"0 6px 6px 0"},
                              {"0 6px 6px 0"},
                              {"0 6px 6px 0"},
                              {"0 6px 6px 0"},
                              {"0 6px 0px 0"},
                              {"0 6px 0px 0"}}};
    return value;
}

// Fills 方向 and 浮动 with the same direction text, so the left column floats left and the right one
// floats right. Pieces without one of these words pass through that fill unchanged in effect.
std::string side(const char* text, const char* direction, const char* name) {
    std::string out = fillText(text, "方向", direction);
    return fillText(fillText(out, "侧", name), "浮动", direction);
}

// Index 0 is the background colour and index 1 is the title colour, in the order form() reads
// them.
const std::vector<HexField>& kColours() {
    static const std::vector<HexField> value{{"背景颜色编辑框", "颜色选择器1"}, {"标题颜色编辑框", "颜色选择器2"}};
    return value;
}

// 背景设定 is computed on every call. When 选择框1 is checked it becomes url(…) around the picture box's
// text; otherwise it becomes "#" plus the colour box's text.
std::optional<Template> build(Window& w) {
    Derived d;
    d.set("背景设定", w.checked("选择框1") ? "url(" + w.text("背景图编辑框") + ")" : "#" + w.text("背景颜色编辑框"));
    // the board with its two sides, and the plan, depend on no control: built once
    static const Template start = [] {
        // For each side, its column (arrows and eight thumbnails) and its picture box (eight large
        // pictures) are filled into that side's placeholder words in kBoard.
        Template t(kBoard);
        for (auto [direction, name, column, box] : {std::tuple{"left", "左", "左列", "左框"}, std::tuple{"right", "右", "右列", "右框"}}) {
            t.fillPiece(column, fillText(side(kColumn, direction, name), "缩略", repeatPiece(side(kThumbnail, direction, name), kThumbnails())));
            // The large pictures need no per-item words, so a plain count of 8 is passed instead
            // of a table.
            t.fillPiece(box, fillText(side(kBox, direction, name), "大图", repeatPiece(side(kPicture, direction, name), 8)));
        }
        t.index();
        return t;
    }();
    static const FillPlan plan =
        concat({{choice("切换效果", "切换效果组合框", easingTable(), Unmatched::Previous),
                 choice("动画效果", "动画效果组合框", effectTable(), Unmatched::Previous),
                 choice("自动轮播", "自动轮播组合框", autoplayTable(), Unmatched::Previous), editBox("切换速度"),
                 editBox("停留时间"), derived("背景设定"), editBox("标题颜色"), editBox("上箭头"), editBox("下箭头")},
                kLeftPictures().plan(), kLeftLinks().plan(), kRightPictures().plan(), kRightLinks().plan()});
    // Works on a copy so the static start template keeps its unfilled words for the next
    // generation.
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("衣服搭配秀", "衣服搭配秀（Quorvel）");
    f.group("左边8图");
    // The sample pictures are 300 × 300, the size of the picture box in kBox.
    kLeftPictures().declare(f, samplePictures("outfit-left", 8, 300, 300));
    f.group("链接");
    kLeftLinks().declare(f);
    f.group("右边8图");
    kRightPictures().declare(f, samplePictures("outfit-right", 8, 300, 300));
    f.group("链接 ");
    kRightLinks().declare(f);
    f.group("箭头设置（尺寸：99*70px）");
    f.edit("上箭头编辑框", "上箭头", samplePicture("outfit-arrow-up", 99, 70, 0, "png"));
    f.edit("下箭头编辑框", "下箭头", samplePicture("outfit-arrow-down", 99, 70, 0, "png"));
    f.group("全局设置");
    f.check("选择框1", "启用－背景图片（950*768px）");
    auto& background = f.edit("背景图编辑框", "");
    // Chained assignment sets both flags. The box shares the check box's row and starts hidden;
    // showWhileChecked in wire reveals it.
    background.hidden = background.sameRow = true;
    shows::hexField(f, kColours()[0], "背景颜色", "fc2635");
    f.group("轮播设置");
    shows::hexField(f, kColours()[1], "标题颜色", "ffffff");
    f.number("切换速度编辑框", "切换速度", "0.5");
    f.number("停留时间编辑框", "停留时间", "4");
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());
    f.combo("切换效果组合框", "切换效果", "弹性效果", easingTable().shownTexts());
    f.combo("动画效果组合框", "动画效果", "水平滚动", effectTable().shownTexts());
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    shows::wireHexFields(w, kColours());
    showWhileChecked(w, "选择框1", {"背景图编辑框"});
    // All 32 picture and link boxes are handed to the output wiring.
    wireOutput(w, build, concat({kLeftPictures().boxes(), kLeftLinks().boxes(), kRightPictures().boxes(), kRightLinks().boxes()}));
}

}  // namespace

WindowDef outfitShowWindow() { return {form(), "shows", wire}; }

}  // namespace qv

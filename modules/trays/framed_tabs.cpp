// "八图立体轮播": eight pictures shown large in a frame over a background
// picture, switched by two columns of small pictures beside it.
#include "core/fill.hpp"
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/trays/trays.hpp"

namespace qv {
namespace {

// The effect, autoplay and class names are fixed in this config, so build sets no derived values.
// The content block is pulled up by -445 px and right by 165 px to sit between the two card
// columns over the background.
constexpr const char* kTemplate = R"(<div class="J_TWidget" data-widget-type="Compatible" data-widget-config="{'png':true,'png_bg':true}" style="width:952px;background:url(背景图片);height:490px;overflow:hidden;">
<div class="J_TWidget" data-widget-type="Tabs" data-widget-config="{'effect': 'fade','autoplay': 'true','circular': true,'navCls': 'taobaoux-nav','contentCls': 'taobaoux-content'}">
<div class="taobaoux-nav" style="margin:0px 8px;width:948px;">
立体卡片
</div>
<div class="taobaoux-content" style="position:relative;width:570px;height:430px;clear:both;top:-445px;left:165px;">
立体大图
</div>
</div>
</div>
)";

// Links here always open with target _blank; there is no 链接打开 mark. 替换标记 is filled per card from
// kCards.
constexpr const char* kCard = R"(<div style="width:140px;height:100px;float:left;卡片距"><a href="链接序号" target="_blank"替换标记 style="display:block;width:140px;height:100px;"><img data-ks-lazyload="图片序号" src="占位图" width="140" height="100" /></a></div>)";
constexpr const char* kPanel = R"(<div style="display:面板显示;"><a href="链接序号" target="_blank" style="display:block;width:625px;height:450px;"><img data-ks-lazyload="图片序号" src="占位图" style="width:625px;height:450px;" /></a></div>)";

// Every card except the first gets this attribute.
constexpr const char* kReplaceMark = " data-attr-replace=\"[Quorvel·特效代码软件生成]\"";

// Two cards to a row, the large picture between them.
const PieceTable kCards{{"卡片距", "替换标记"},
                        {{"margin:15px 655px 10px 0px;", ""},
                         {"margin:15px 0px 10px;", kReplaceMark},
                         {"margin:0px 655px 10px 0px;", kReplaceMark},
                         {"margin-bottom:10px;", kReplaceMark},
                         {"margin:0px 655px 10px 0px;", kReplaceMark},
                         {"margin-bottom:10px;", kReplaceMark},
                         {"margin:0px 655px 10px 0px;", kReplaceMark},
                         {"margin-bottom:10px;", kReplaceMark}}};

NumberedRows pictures() { return {"图片", 8}; }
NumberedRows links() { return {"链接", 8}; }

// Unlike the other trays, this file keeps no static Template, and its plan is rebuilt on every
// call. The Derived set is empty because the plan holds only edit boxes.
std::optional<Template> build(Window& w) {
    // 占位图 is replaced after the cards are repeated, so every card's src gets the same lazy
    // placeholder while data-ks-lazyload keeps its own picture.
    static const std::string cards = fillText(repeatPiece(kCard, kCards), "占位图", trays::kLazyPlaceholder);
    // Only panel 1 is shown before the Tabs widget runs.
    static const std::string panels = fillText(
        repeatPiece(kPanel, 8, [](int n) { return ItemWords{{"面板显示", n == 1 ? "block" : "none"}}; }), "占位图",
        trays::kLazyPlaceholder);
    Template t(kTemplate);
    t.fillPiece("立体卡片", cards);
    t.fillPiece("立体大图", panels);
    runPlan(t, w, {}, concat({pictures().plan(), links().plan(), {editBox("背景图片")}}));
    return t;
}

Form form() {
    Form f("八图立体轮播", "八图立体轮播（Quorvel）");
    auto number = [](int n) { return "0" + std::to_string(n); };
    f.group("图片（尺寸：610*423px）");
    // The samples are 625×450, the panel image size, not the 610*423 in the group label.
    pictures().declare(f, samplePictures("trays-framed", 8, 625, 450), number);
    f.group("链接");
    links().declare(f, {}, number);
    f.group("输出");
    f.edit("背景图片编辑框", "背景图片", samplePicture("trays-framed-background", 952, 490));
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    // The background box is not in the clear list.
    wireOutput(w, build, concat({pictures().boxes(), links().boxes()}));
}

}  // namespace

WindowDef framedTabsWindow() { return {form(), "trays", wire}; }

}  // namespace qv

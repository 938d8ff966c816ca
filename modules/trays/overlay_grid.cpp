// "五图底部卡盘": one large and four small linked pictures; the mouse on one
// lays its half-transparent overlay picture over it.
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

// The list holds the five pictures; their hover layers are appended after the list.
constexpr const char* kTemplate = R"(<div style="width:950px;overflow:hidden;background:#背景颜色;">
<ul style="width:950px;margin:0;padding:0;list-style:none;overflow:hidden;">
关灯图片
</ul>
关灯层
</div>
)";

// 类名, 宽, 高 and 边距 come from kItems for each item, so the large and small pictures share this one
// piece.
constexpr const char* kItem = R"(<li style="float:left;width:宽px;height:高px;margin:边距;"><a class="类名" href="链接序号" target="_blank" style="display:block;width:宽px;height:高px;background:url(图片序号) no-repeat;"></a></li>)";
constexpr const char* kOverlay = R"(<a href="链接序号" target="_blank" style="display:block;width:宽px;height:高px;"></a>)";

// Each item's own class, size and margins (a 2 by 2 block beside the large
// picture).
const PieceTable kItems{{"类名", "宽", "高", "边距"},
                        {{"bp_8ergb", "470", "350", "0 10px 0 0"},
                         {"p_leOwi1", "230", "170", "0px 10px 0 0"},
                         {"p_Bbp7A2", "230", "170", "0px 0 0 0"},
                         {"p_vcA573", "230", "170", "10px 10px 0 0"},
                         {"p_qJaj64", "230", "170", "10px 0 0 0"}}};

NumberedRows pictures() { return {"图片", 5}; }
NumberedRows overlayRows() { return {"弹出图", 5}; }
NumberedRows links() { return {"链接", 5}; }

// Each layer is built on the 类名 value of row n, the first column of kItems, so it belongs to that
// item. itemPiece then fills its size and number from the same row.
std::string overlays() {
    return repeatPieces(kItems.count(), [](int n) {
        HoverLayer layer(kItems.item(n)[0].second);
        // The overlay is shown at 30 % opacity, set through both opacity and the alpha filter.
        layer.style = "display:none;width:宽px;height:高px;background:url(弹出图序号) no-repeat;opacity:0.3;filter:alpha(opacity=30);";
        layer.content = kOverlay;
        return itemPiece(hoverLayer(layer), n, kItems.item(n));
    });
}

// The items and layers are built once as statics, then copied into a fresh template on each call.
// The plan has no derived values.
std::optional<Template> build(Window& w) {
    static const std::string items = repeatPiece(kItem, kItems);
    static const std::string layers = overlays();
    Template t(kTemplate);
    t.fillPiece("关灯图片", items);
    t.fillPiece("关灯层", layers);
    runPlan(t, w, {}, concat({{editBox("背景颜色")}, pictures().plan(), overlayRows().plan(), links().plan()}));
    return t;
}

Form form() {
    Form f("五图底部卡盘", "五图关灯特效（Quorvel）");
    auto number = [](int n) { return "0" + std::to_string(n); };
    // The first sample is the 470×350 large picture and the next four are 230×170 small ones. The
    // shades follow the same order.
    const auto samples = concat({{samplePicture("trays-lights", 470, 350, 1)}, samplePictures("trays-lights-small", 4, 230, 170)});
    std::vector<std::string> shades{samplePicture("trays-shade", 470, 350, 1, "png")};
    for (int n = 2; n <= 5; ++n) shades.push_back(samplePicture("trays-shade", 230, 170, n, "png"));
    f.group("大图片（尺寸：470*350px）");
    // The large row takes its default from the first element of samples.
    NumberedRows{"图片", 1}.declare(f, samples, number);
    f.group("小图片（尺寸：235*170px）");
    // The four small rows take the samples after the first, in order.
    NumberedRows{"图片", 4, "编辑框", Numbering::Digits, 2}.declare(f, {samples.begin() + 1, samples.end()}, number);
    f.group("弹出图（尺寸：470*350px）");
    NumberedRows{"弹出图", 1}.declare(f, shades, number);
    f.group("弹出图（尺寸：235*170px）");
    NumberedRows{"弹出图", 4, "编辑框", Numbering::Digits, 2}.declare(f, {shades.begin() + 1, shades.end()}, number);
    f.group("链接");
    links().declare(f, {}, number);
    f.group("输出");
    hexColourField(f, "背景颜色编辑框", "颜色选择器1", "背景颜色", "2d2c2c");
    // This label only hints that one half-transparent picture may serve as every overlay.
    f.label("提示标签", "提示：弹出图可以都用同一张半透明的黑色图片");
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireHexPickers(w, {{"颜色选择器1", "背景颜色编辑框"}});
    // Pictures, overlays and links are the boxes handed over for clearing.
    wireOutput(w, build, concat({pictures().boxes(), overlayRows().boxes(), links().boxes()}));
}

}  // namespace

WindowDef overlayGridWindow() { return {form(), "trays", wire}; }

}  // namespace qv

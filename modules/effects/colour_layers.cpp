// "五图变色特效": five pictures in a fixed layout; the mouse on one lays a
// translucent colour over it.
#include "core/choices.hpp"
#include "core/fill.hpp"
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/effects/effects.hpp"

namespace qv {
namespace {

// Generates five linked pictures, each with a hover pop-up that lays a translucent colour block
// over it. picturePiece wraps one picture block and its pop-up once. build then numbers a copy
// into each of the five 图块 slots with that picture's sizes and layer position from kPictures, and
// fills colours, links, border and opacity from the controls. The layout is one tall picture on
// the left and a 2 × 2 grid on the right.
constexpr const char* kTemplate = R"(<table border="0" cellspacing="0" cellpadding="0" width="950">
<tr>
<td width="228">
图块1
</td>
<td width="10"></td>
<td width="712">
<table border="0" cellspacing="0" cellpadding="0" width="710">
<tr>
<td>
图块2
</td>
<td width="10"></td>
<td>
图块3
</td>
</tr>
</table>
<div style="height:10px;"></div>
<table border="0" cellspacing="0" cellpadding="0" width="710">
<tr>
<td>
图块4
</td>
<td width="10"></td>
<td>
图块5
</td>
</tr>
</table>
</td>
</tr>
</table>
)";

// 签名 is empty for every picture but the first, which alone carries the data-title.
constexpr const char* kPicture = R"(<div class="liunai-zuo2-pic liunai-crexw150123224912序号" style="border:1px solid #边框颜色;text-align:center;width:图宽px;height:图高px;"签名>
<a href="链接序号" 链接打开><img src="图片序号" width="图宽" height="图高" /></a>
</div>
变色层)";

constexpr const char* kLayerContent = R"(<div class="ks-contentbox">
<div style="width:层宽px;height:层高px;background:#颜色序号;filter:progid:DXImageTransform.Microsoft.Alpha(opacity=0);opacity:弹出层透明度;">
<a href="链接序号" 链接打开 data-spm-anchor-id="quorvel.0.1.序号" style="display:block;width:层宽px;height:层高px;"></a>
</div>
</div>)";

// Picture size, layer size (2 px larger each way), layer top and left, and
// the signature on the first picture's block.
const PieceTable kPictures{{"图宽", "图高", "层宽", "层高", "层上", "层左", "签名"},
                           {{"228", "468", "230", "470", "28", "1",
                             " data-title=\"本代码由Quorvel·特效代码生成器自动生成\""},
                            {"468", "228", "470", "230", "27", "240", ""},
                            {"228", "228", "230", "230", "27", "720", ""},
                            {"228", "228", "230", "230", "269", "240", ""},
                            {"468", "228", "470", "230", "269", "479", ""}}};

NumberedRows pictureRows() { return {"图片", 5}; }
NumberedRows colours() { return {"颜色", 5}; }
NumberedRows links() { return {"链接", 5}; }

std::string picturePiece() {
    // The trigger class matches the picture block's own numbered class, so once 序号 is filled each
    // pop-up answers to its own picture.
    HoverLayer layer("liunai-crexw150123224912序号", "0,0");
    layer.cls = "J_TWidget hidden ks-popup ks-overlay ks-ext-position ks-popup-hidden ks-overlay-hidden";
    // The pop-up starts hidden and is placed by the table's top and left; picture 3, for example,
    // sits at left 720 = 240 + 470 + 10.
    layer.style = "z-index:10000000;display:block;visibility:hidden;top:层上px;left:层左px;";
    layer.content = kLayerContent;
    // The finished layer replaces the 变色层 placeholder under the picture block.
    return fillText(kPicture, "变色层", hoverLayer(layer));
}

std::optional<Template> build(Window& w) {
    // Made on the first build only, then shared by every generation.
    static const std::string piece = picturePiece();
    Derived d;
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = [] {
        Template t(kTemplate);
        for (int n = 1; n <= kPictures.count(); ++n)
            t.fillPiece("图块" + std::to_string(n), itemPiece(piece, n, kPictures.item(n)));
        t.index();
        return t;
    }();
    static const FillPlan plan = concat({
        pictureRows().plan(), colours().plan(), links().plan(),
        {derived("链接打开"), editBox("边框颜色"), editBox("弹出层透明度")},
    });
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("五图变色特效", "五图变色特效（Quorvel）");
    f.group("图片");
    const std::vector<std::string> samples{
        samplePicture("effects-colour", 228, 468, 1), samplePicture("effects-colour", 468, 228, 2),
        samplePicture("effects-colour", 228, 228, 3), samplePicture("effects-colour", 228, 228, 4),
        samplePicture("effects-colour", 468, 228, 5)};
    const char* labels[] = {"图1(228*468px)", "图2(468*228px)", "图3(228*228px)", "图4(228*228px)", "图5(468*228px)"};
    // Labels give each picture's size, matching the sample made at that size.
    pictureRows().declare(f, samples, [&](int n) { return std::string(labels[n - 1]); });
    f.group("链接");
    links().declare(f, {}, [](int n) { return "图" + std::to_string(n); });
    f.group("弹出层颜色");
    for (int n = 1; n <= 5; ++n)
        hexColourField(f, colours().box(n), "颜色选择器" + std::to_string(n), "图" + std::to_string(n), "ffffff");
    f.group("全局设置");
    hexColourField(f, "边框颜色编辑框", "颜色选择器6", "边框颜色", "ffffff");
    f.number("弹出层透明度编辑框", "弹出层透明度", "0.3");
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    // Pickers 1 to 5 serve the layer colours of pictures 1 to 5, and picker 6 serves the border
    // colour.
    wireHexPickers(w, {{"颜色选择器1", "颜色1编辑框"},
                            {"颜色选择器2", "颜色2编辑框"},
                            {"颜色选择器3", "颜色3编辑框"},
                            {"颜色选择器4", "颜色4编辑框"},
                            {"颜色选择器5", "颜色5编辑框"},
                            {"颜色选择器6", "边框颜色编辑框"}});
    // The output buttons get the picture, colour and link boxes.
    wireOutput(w, build, concat({pictureRows().boxes(), colours().boxes(), links().boxes()}));
}

}  // namespace

// Registers the window under effects with its form and its wiring.
WindowDef colourLayersWindow() { return {form(), "effects", wire}; }

}  // namespace qv

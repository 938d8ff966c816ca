// "七图宝贝推荐" and "七图高级展示": one tall linked picture on the left and
// six item pictures in two rows of three on the right. The advanced window
// adds a caption bar of price and title on every item picture and an
// overlay picture the Popup widget lays over the item under the mouse.
#include "core/choices.hpp"
#include "core/fill.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/shows/common.hpp"
#include "modules/shows/shows.hpp"

namespace qv {
namespace {

using shows::HexField;

// Each of these four accessors returns a function-local static built on its first call, so form,
// build and wire in both windows share one row set. The count 6 must match the six cells in
// kCells.
const NumberedRows& kPictures() {
    static const NumberedRows value{"图片", 6};
    return value;
}
const NumberedRows& kLinks() {
    static const NumberedRows value{"链接", 6};
    return value;
}
const NumberedRows& kTitles() {
    static const NumberedRows value{"标题", 6};
    return value;
}
const NumberedRows& kPrices() {
    static const NumberedRows value{"价格", 6};
    return value;
}

// 大图高 sets both the outer block and the 245 px left column, so the large picture and the block are
// always the same height. The 大图居中 mark follows no-repeat with no space, so its plain replacement
// " center center" carries its own leading space.
constexpr const char* kBlock = R"(<div class="fenrik" style="font-family:arial; clear:both;zoom:1; overflow:hidden;height:大图高px;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div style="float:left;width:245px;height:大图高px;overflow:hidden;">
<a href="大图链接" 链接打开 style="display:block;width:100%;height:100%;background:url(大图地址) no-repeat大图居中;"></a>
</div>
<div style="float:right;width:695px;overflow:hidden;">
<ul style="overflow:hidden;color:#666;margin:0;padding:0;list-style:none;">
格子
</ul>
</div>
</div>
)";

constexpr const char* kCell = R"(<li style="float:left;width:225px;margin:外距;">
格子内容
</li>)";

// These are the per-cell margins, in cell order. Cells 3 and 6 close a row of three with no right
// margin, so a row is 3 × 225 + 2 × 10 = 695 px, the width of the right column in kBlock.
const PieceTable& kCells() {
    static const PieceTable value{{"外距"},
                        {{"0 10px 10px 0"},
                         {"0 10px 10px 0"},
                         {"0 0 10px 0"},
                         {"0 10px 10px 0"},
                         {"0 10px 10px 0"},
                         {"0 0 10px 0"}}};
    return value;
}

// This style is shared by both item variants, so both use the same 225 px width and the same 小图高
// height.
constexpr const char* kItemStyle =
    "display:block;text-decoration:none;width:225px;height:小图高px;background:url(图片序号) no-repeat center;overflow:hidden;";

std::string plainItem() {
    return std::string(R"(<a class="vostra_m1501242321570序号" href="链接序号" 链接打开 style=")") + kItemStyle + "\"></a>";
}

// The caption bar is 24 px high. Its margin-top 参数1 is set by build to the small height minus 24,
// so with the default 310 the bar starts at 286 px and sits on the item's bottom edge. The hover
// layer is built on the same class string, 序号 mark included, so each overlay belongs to its own
// item.
std::string advancedItem() {
    constexpr const char* kClass = "vostram1501250018590序号";
    std::string item = std::string("<a class=\"") + kClass + R"(" href="链接序号" 链接打开 style=")" + kItemStyle + R"(">
<span style="display:block;color:#333;height:24px;line-height:24px;opacity:0.8;filter:alpha(opacity=80);background:#标题背景;margin-top:参数1px;overflow:hidden;">
<b style="float:left;background:#价格背景;padding:0 8px;color:#价格文字;">&yen;价格序号</b>
<span style="float:left;width:145px;margin:0 10px;height:24px;overflow:hidden;color:#标题文字;">标题序号</span>
</span>
</a>
)";
    HoverLayer layer(kClass);
    layer.style = "display:none;width:225px;height:小图高px;background:url(弹出层);";
    layer.content =
        R"(<a href="链接序号" 链接打开 style="display:block;width:225px;text-align:center;color:#标题背景;height:160px;padding-top:110px;"></a>)";
    return item + hoverLayer(layer);
}

// The order matters because form reads entries [0] to [3] by index and gives each one its label
// and default. Each entry pairs an edit box with the colour picker wired to it.
const std::vector<HexField>& kColours() {
    static const std::vector<HexField> value{
    {"标题背景编辑框", "颜色选择器4"},
    {"标题文字编辑框", "颜色选择器3"},
    {"价格文字编辑框", "颜色选择器1"},
    {"价格背景编辑框", "颜色选择器2"},
};
    return value;
}

// The frame with its cells.
Template sevenFrame(bool advanced) {
    // Only the advanced variant drops the 大图居中 centring; its item markup carries the caption and
    // overlay.
    std::string cell = fillText(kCell, "格子内容", advanced ? advancedItem() : plainItem());
    return frame(Template(kBlock), {{"格子", repeatPiece(cell, kCells())}, {"大图居中", advanced ? "" : " center center"}});
}

// Build starts from a copy of the prebuilt frame and fills it by the plan of the chosen variant.
// Values taken from controls go through the Derived set d.
std::optional<Template> build(Window& w, bool advanced) {
    Derived d;
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    // 参数1 is set only for the advanced window, because only plans[1] reads it. Example: a small
    // height of 310 gives 286.
    if (advanced) d.number("参数1", textToNumber(w.text("小图高编辑框")) - 24);
    // the frames and plans of both windows depend on no control: built once
    static const Template starts[2] = {sevenFrame(false), sevenFrame(true)};
    // Index 0 is the plain plan and index 1 the advanced one. Of the two, only the advanced plan
    // reads titles, prices, colours, 参数1 and 弹出层.
    static const FillPlan plans[2] = {
        concat({kPictures().plan(), kLinks().plan(),
                {editBox("大图地址"), editBox("大图链接"), editBox("大图高"), editBox("小图高"), derived("链接打开")}}),
        concat({kPictures().plan(), kLinks().plan(), kTitles().plan(), kPrices().plan(),
                {derived("参数1"), editBox("弹出层"), editBox("大图地址"), editBox("大图链接"), editBox("大图高"),
                 editBox("小图高"), derived("链接打开"), editBox("价格文字"), editBox("价格背景"),
                 editBox("标题文字"), editBox("标题背景")}}),
    };
    // The filled copy keeps the static starts unfilled for the next generation.
    Template t = starts[advanced ? 1 : 0];
    runPlan(t, w, d, plans[advanced ? 1 : 0]);
    return t;
}

Form form(bool advanced) {
    Form f(advanced ? "七图高级展示" : "七图宝贝推荐", advanced ? "七图高级展示（Quorvel）" : "七图宝贝推荐（Quorvel）");
    f.group("大图片");
    f.edit("大图地址编辑框", "地址", samplePicture("seven-large", 245, 630));
    f.edit("大图链接编辑框", "链接");
    f.group("尺寸设置");
    // Neither width box is read by build. The widths 245 and 225 are fixed in kBlock and
    // kItemStyle.
    f.number("大图宽编辑框", "大图片", "245");
    auto& large = f.number("大图高编辑框", "X", "630");
    large.unit = "px";
    large.sameRow = true;
    f.number("小图宽编辑框", "小图片", "225");
    auto& small = f.number("小图高编辑框", "X", "310");
    small.unit = "px";
    small.sameRow = true;
    // The overlay picture box exists only in the advanced form, matching editBox("弹出层") in
    // plans[1].
    if (advanced) f.edit("弹出层编辑框", "弹出层", samplePicture("seven-overlay", 225, 310, 0, "gif"));
    f.group("小图片");
    kPictures().declare(f, samplePictures("seven-item", 6, 225, 310), shows::twoDigits);
    f.group("链接");
    kLinks().declare(f, {}, shows::twoDigits);
    if (advanced) {
        f.group("标题");
        kTitles().declare(f, NumberedRows{"Quorvel装修", 6, ""}.words(), shows::twoDigits);
        f.group("价格");
        kPrices().declare(f, repeated("30", 6), shows::twoDigits);
        f.group("颜色设置");
        // These defaults give black caption text on a black bar with white title text, and a grey
        // price tag.
        shows::hexField(f, kColours()[0], "标题背景", "000000");
        shows::hexField(f, kColours()[1], "标题文字", "ffffff");
        shows::hexField(f, kColours()[2], "价格文字", "000000");
        shows::hexField(f, kColours()[3], "价格背景", "c0c0c0");
    }
    f.group("全局设置");
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.outputButtons();
    return f;
}

// Settings are loaded first, then the handlers are attached: the size link, the colour pickers in
// the advanced window only, and output.
void wire(Window& w, bool advanced) {
    loadSettingsOnCreate(w);
    // The large picture spans both rows of item pictures and the 10 px gap
    // between them.
    w.on("小图高编辑框", Event::TextChanged, [](Window& win) {
        // With the default small height of 310, this gives 2 × 310 + 10 = 630, the large height's
        // default. Editing the large height directly does not change the small one.
        win.setText("大图高编辑框", numberToText(2 * textToNumber(win.text("小图高编辑框")) + 10));
    });
    if (advanced) shows::wireHexFields(w, kColours());
    // The list handed to wireOutput holds every per-item box plus the two large-picture boxes.
    // Titles and prices appear only in the advanced list, because only that form declares them.
    std::vector<std::string> clear = advanced ? concat({kPictures().boxes(), kLinks().boxes(), kTitles().boxes(), kPrices().boxes()})
                                              : concat({kPictures().boxes(), kLinks().boxes()});
    clear.push_back("大图地址编辑框");
    clear.push_back("大图链接编辑框");
    // advanced is captured by value, so each window builds its own variant.
    wireOutput(w, [advanced](Window& win) { return build(win, advanced); }, std::move(clear));
}

WindowDef sevenWindow(bool advanced) {
    // Both windows use the "shows" group and differ only in the advanced flag passed to form and
    // wire.
    return {form(advanced), "shows", [advanced](Window& w) { wire(w, advanced); }};
}

}  // namespace

WindowDef sevenPictureWindow() { return sevenWindow(false); }
WindowDef sevenPictureAdvancedWindow() { return sevenWindow(true); }

}  // namespace qv

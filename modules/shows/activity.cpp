// "六图活动模块" and "全能活动模块": static promotion grids for a sales event.
#include "core/colour.hpp"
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

// This text goes into the data-title of each block before the items are added.
constexpr const char* kSignature = "本代码由Quorvel·特效代码生成器自动生成";

// ---- six items in two rows of three ----

const NumberedRows& kSixPictures() {
    static const NumberedRows value{"图片", 6};
    return value;
}
const NumberedRows& kSixLinks() {
    static const NumberedRows value{"链接", 6};
    return value;
}
const NumberedRows& kSixTitles() {
    static const NumberedRows value{"标题", 6};
    return value;
}
const NumberedRows& kSixPrices() {
    static const NumberedRows value{"现价", 6};
    return value;
}
const NumberedRows& kSixRegular() {
    static const NumberedRows value{"原价", 6};
    return value;
}

constexpr const char* kSixBlock = R"(<div style="width:950px;float:left;" data-title="签名">
<ul style="width:950px;margin:0;padding:0;list-style:none;overflow:hidden;">
格子
</ul>
</div>
)";

// Each 序号 word is numbered per item. The colour words, the corner pictures, 左右 and 标签显隐 stay as
// words for the plan.
constexpr const char* kSixItem = R"(<li style="float:left;width:310px;height:440px;list-style:none;overflow:hidden;外距">
<div class="VostraItem" style="width:310px;height:340px;overflow:hidden;">
<div class="VostraPic"><a href="链接序号" target="_blank"><img src="图片序号" width="310" height="310" style="display:block;width:310px;height:310px;border:0;" /></a></div>
<div class="VostraPrice" style="float:left;width:237px;height:30px;color:#当前价文字;background:#当前价背景;line-height:30px;overflow:hidden;"><span style="padding-left:10px;">当前价:</span>原价序号</div>
<div style="float:left;width:73px;height:30px;background:#收藏背景;text-align:center;line-height:30px;"><a href="链接序号" target="_blank" style="color:#收藏文字;font-size:14px;font-weight:bold;font-family:Arial;text-decoration:none;">抢购</a></div>
</div>
<div class="VostraGoodsInfo" style="width:310px;height:100px;margin-top:10px;overflow:hidden;">
<div style="width:290px;height:42px;margin-left:10px;line-height:21px;overflow:hidden;"><a href="链接序号" target="_blank" style="color:#标题文字;text-decoration:none;">标题序号</a></div>
<div class="VostraHolidayPrice" style="width:310px;height:50px;overflow:hidden;">
<img src="左下角" width="60" height="47" style="float:left;width:60px;height:47px;" />
<span style="float:left;color:#价格文字;font-family:微软雅黑;font-size:18px;font-weight:bold;margin-left:30px;line-height:47px;">￥ 现价序号</span>
<a href="链接序号" target="_blank" style="float:right;width:73px;height:47px;"><img src="购物车" width="73" height="47" style="display:block;border:0;" /></a>
</div>
</div>
<div style="width:100px;height:73px;float:左右;z-index:30;position:relative;top:-450px;display:标签显隐;"><img src="左上角" width="100" height="73" style="display:block;" /></div>
</li>)";

// There is one row per item for 外距. Items 2, 3, 5 and 6 get a 10-pixel left gap and items 4 to 6 a
// 20-pixel top gap, so each row is 310 + 10 + 310 + 10 + 310 = 950 pixels, the block's width.
const PieceTable& kSixItems() {
    static const PieceTable value{{"外距"},
                           {{""},
                            {"margin-left:10px;"},
                            {"margin-left:10px;"},
                            {"margin-top:20px;"},
                            {"margin-left:10px;margin-top:20px;"},
                            {"margin-left:10px;margin-top:20px;"}}};
    return value;
}

// Each pair names a hex edit box and its picker. sixForm indexes this list by position, so its
// order must match the six hexField calls there.
const std::vector<HexField>& kSixColours() {
    static const std::vector<HexField> value{
    {"当前价文字编辑框", "颜色选择器1"}, {"当前价背景编辑框", "颜色选择器2"}, {"收藏文字编辑框", "颜色选择器3"},
    {"收藏背景编辑框", "颜色选择器4"},   {"标题文字编辑框", "颜色选择器5"},   {"价格文字编辑框", "颜色选择器6"},
};
    return value;
}

std::optional<Template> buildSix(Window& w) {
    Derived d;
    // Any combo text other than 标签居左, an empty one included, floats the corner tag right.
    d.set("左右", w.text("标签组合框") == "标签居左" ? "left" : "right");
    // Ticking 隐藏 writes display:none, which hides the corner tag on either side.
    d.set("标签显隐", w.checked("标签选择框") ? "none" : "block");
    // the frame with its items, and the plan, depend on no control: built once
    static const Template start = frame(Template(kSixBlock).fill("签名", kSignature), {{"格子", repeatPiece(kSixItem, kSixItems())}});
    // Each editBox word matches a form control of the same name plus 编辑框, such as 左上角 and 左上角编辑框.
    static const FillPlan plan =
        concat({kSixPictures().plan(), kSixLinks().plan(), kSixTitles().plan(), kSixPrices().plan(), kSixRegular().plan(),
                {editBox("左上角"), editBox("左下角"), editBox("购物车"), derived("左右"), derived("标签显隐"),
                 editBox("当前价文字"), editBox("当前价背景"), editBox("收藏文字"), editBox("收藏背景"),
                 editBox("标题文字"), editBox("价格文字")}});
    // The plan runs on a copy, so the built-once frame stays unfilled for the next build.
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form sixForm() {
    Form f("六图活动模块", "六图活动模块（Quorvel）");
    f.group("图片（尺寸“310*310px”）");
    // Row labels read 图1 … 图6.
    kSixPictures().declare(f, samplePictures("activity-six", 6, 310, 310), [](int n) { return "图" + std::to_string(n); });
    f.group("链接");
    kSixLinks().declare(f);
    f.group("标题");
    // Only this set's words serve, as the six title defaults.
    NumberedRows titles{"Quorvel特效代码生成软件店铺装修必备", 6, ""};
    kSixTitles().declare(f, titles.words());
    f.group("现价");
    // Both price rows are declared as number boxes.
    kSixPrices().declare(f, repeated("30", 6), {}, [](ControlDecl& decl, int) { decl.number = true; });
    f.group("原价");
    kSixRegular().declare(f, repeated("59", 6), {}, [](ControlDecl& decl, int) { decl.number = true; });
    f.group("标签设置");
    f.edit("左上角编辑框", "左上角（100*73px）", samplePicture("activity-corner-tag", 100, 73));
    f.edit("左下角编辑框", "左下角（60*47px）", samplePicture("activity-price-badge", 60, 47));
    f.edit("购物车编辑框", "购物车（73*47px）", samplePicture("activity-cart", 73, 47));
    f.combo("标签组合框", "标签", "标签居右", {"标签居右", "标签居左"});
    f.check("标签选择框", "隐藏").sameRow = true;
    f.group("颜色设置");
    shows::hexField(f, kSixColours()[0], "当前价文字", "666");
    shows::hexField(f, kSixColours()[1], "当前价背景", "f2f2f2");
    shows::hexField(f, kSixColours()[2], "收藏文字", "ffffff");
    shows::hexField(f, kSixColours()[3], "收藏背景", "CC3333");
    shows::hexField(f, kSixColours()[4], "标题文字", "666");
    shows::hexField(f, kSixColours()[5], "价格文字", "CC3333");
    f.outputButtons();
    return f;
}

void wireSix(Window& w) {
    loadSettingsOnCreate(w);
    shows::wireHexFields(w, kSixColours());
    // Only the picture and link boxes are handed to output.
    wireOutput(w, buildSix, concat({kSixPictures().boxes(), kSixLinks().boxes()}));
}

// ---- three or four items in a row ----

const NumberedRows& kAllPictures() {
    static const NumberedRows value{"图片", 4};
    return value;
}
const NumberedRows& kAllLinks() {
    static const NumberedRows value{"链接", 4};
    return value;
}
const NumberedRows& kAllPrices() {
    static const NumberedRows value{"现价", 4};
    return value;
}
const NumberedRows& kAllEventPrices() {
    static const NumberedRows value{"活动价", 4};
    return value;
}

constexpr const char* kAllBlock = R"(<div class="qvdx" style="width:950px;margin-top:上间距px;float:left;" data-title="签名">
格子
</div>
)";

constexpr const char* kAllColumn = R"(<div style="float:left;width:列宽px;height:外框高px;overflow:hidden;左距">
<ul style="margin:0;padding:0;">
<li style="list-style:none;"><a href="链接序号" target="_blank"><img src="图片序号" style="border:1px solid #边框颜色;" height="图片高" width="图宽" /></a></li>
<li style="list-style:none;width:86px;height:86px;position:relative;top:-25px;left:标签左px;"><a href="链接序号"><img src="图片标签" width="86" height="86" /></a></li>
<li style="list-style:none;padding-left:5px;position:relative;top:-80px;width:首行宽px;"><span style="font-family:微软雅黑;font-size:12px;line-height:1.5;color:#666666;">现售价￥现价序号</span></li>
<li style="list-style:none;padding-left:5px;position:relative;top:-80px;width:次行宽px;"><span style="font-family:微软雅黑;font-size:14px;font-weight:700;line-height:2;color:#文字颜色;">文字标签: ￥<span style="font-family:黑体;font-size:22px;">活动价序号</span></span></li>
</ul>
</div>)";

// Columns of the two templates: the four-item one takes its picture width
// from the plan.
const PieceTable& kThreeColumns() {
    // Three 310-pixel columns with two 10-pixel gaps give 3 × 310 + 2 × 10 = 950. The picture
    // width is fixed at 308 here, so the width box never reaches this layout.
    static const PieceTable value{{"左距", "列宽", "图宽", "标签左", "首行宽", "次行宽"},
                               {{"", "310", "308", "218", "190", "200"},
                                {"margin-left:10px;", "310", "308", "218", "190", "200"},
                                {"margin-left:10px;", "310", "308", "218", "190", "200"}}};
    return value;
}
const PieceTable& kFourColumns() {
    // Four columns give 4 × 230 + 3 × 10 = 950. 图宽 becomes the word 图片宽, which the plan then fills
    // with the derived width; the default 230 with the border on gives 228.
    static const PieceTable value{{"左距", "列宽", "图宽", "标签左", "首行宽", "次行宽"},
                              {{"", "230", "图片宽", "140", "120", "150"},
                               {"margin-left:10px;", "230", "图片宽", "140", "120", "150"},
                               {"margin-left:10px;", "230", "图片宽", "140", "120", "150"},
                               {"margin-left:10px;", "230", "图片宽", "140", "120", "150"}}};
    return value;
}

const std::vector<HexField>& kAllColours() {
    static const std::vector<HexField> value{{"文字颜色编辑框", "颜色选择器2"}, {"边框颜色编辑框", "颜色选择器1"}};
    return value;
}
// These are the border colour box and its picker, shown only while the border check is ticked.
const std::vector<std::string>& kBorderControls() {
    static const std::vector<std::string> value{"边框颜色编辑框", "颜色选择器1"};
    return value;
}

// The frame with a column per item.
Template allFrame(const PieceTable& columns) {
    return frame(Template(kAllBlock).fill("签名", kSignature), {{"格子", repeatPiece(kAllColumn, columns)}});
}

std::optional<Template> buildAll(Window& w) {
    Derived d;
    const std::string& width = w.text("图片宽编辑框");
    const std::string& height = w.text("图片高编辑框");
    // With the border on, the picture loses 2 pixels each way for its two 1-pixel borders, so a
    // 230 × 230 setting becomes a 228 × 228 picture that still fills 230.
    if (w.checked("启用边框选择框")) {
        d.set("边框颜色", w.text("边框颜色编辑框"));
        d.number("图片宽", textToNumber(width) - 2);
        d.number("图片高", textToNumber(height) - 2);
    } else {
        // Without the border, 边框颜色 is empty and the sizes pass through as typed.
        d.set("边框颜色", "");
        d.set("图片宽", width);
        d.set("图片高", height);
    }
    // The column is 90 pixels taller than the typed height, whether or not the border is on: 230
    // gives 320, and 310 gives 400.
    d.number("外框高", textToNumber(height) + 90);
    // Any count but three, typed or from an edited settings file, gets the
    // form's default of four items.
    bool three = w.text("图片数量组合框") == "三图";
    // the frames of both counts, and the plan, depend on no other control: built once
    static const Template starts[2] = {allFrame(kFourColumns()), allFrame(kThreeColumns())};
    static const FillPlan plan =
        concat({{editBox("上间距"), derived("边框颜色"), derived("外框高"), editBox("文字标签"), editBox("文字颜色"),
                 editBox("图片标签"), derived("图片高"), derived("图片宽")},
                kAllPictures().plan(), kAllLinks().plan(), kAllPrices().plan(), kAllEventPrices().plan()});
    Template t = starts[three ? 1 : 0];
    runPlan(t, w, d, plan);
    return t;
}

Form allForm() {
    Form f("全能活动模块", "全能活动模块（Quorvel）");
    f.group("图片");
    kAllPictures().declare(f, samplePictures("activity-item", 4, 310, 310), shows::twoDigits);
    f.group("链接");
    kAllLinks().declare(f, {}, shows::twoDigits);
    f.group("现售价");
    kAllPrices().declare(f, repeated("95", 4), shows::twoDigits, [](ControlDecl& decl, int) { decl.number = true; });
    f.group("活动价");
    kAllEventPrices().declare(f, repeated("30", 4), shows::twoDigits, [](ControlDecl& decl, int) { decl.number = true; });
    f.group("活动设置");
    // Item 0 is 三图, and wireAll's handler reads item 0 as three.
    f.combo("图片数量组合框", "图片数量", "四图", {"三图", "四图"});
    f.number("图片宽编辑框", "图片尺寸", "230");
    auto& height = f.number("图片高编辑框", "X", "230");
    height.unit = "px";
    height.sameRow = true;
    f.edit("图片标签编辑框", "图片标签", samplePicture("activity-tag", 86, 86));
    f.edit("文字标签编辑框", "文字标签", "12.12狂欢价");
    shows::hexField(f, kAllColours()[0], "文字颜色", "fc1818");
    f.group("输出");
    f.check("启用边框选择框", "启用边框");
    ControlDecl& border = f.edit("边框颜色编辑框", "边框颜色", "fc1818");
    // The box and its picker start hidden and stay so until showWhileChecked reveals them.
    border.hidden = border.hex = true;
    auto& picker = f.colourPicker("颜色选择器1", "", *parseColour("fc1818"));
    picker.sameRow = picker.hidden = true;
    f.number("上间距编辑框", "上间距", "0").unit = "px";
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.outputButtons();
    return f;
}

void wireAll(Window& w) {
    loadSettingsOnCreate(w);
    shows::wireHexFields(w, kAllColours());
    // Switching the count hides or shows row 4 of every set. It also resets both size boxes to
    // that layout's default: 310 for three, 230 for four.
    onItem(w, "图片数量组合框", [](Window& win, int item) {
        bool three = item == 0;
        for (const auto* rows : {&kAllPictures(), &kAllLinks(), &kAllPrices(), &kAllEventPrices()})
            win.setVisible(rows->box(4), !three);
        win.setText("图片宽编辑框", three ? "310" : "230");
        win.setText("图片高编辑框", three ? "310" : "230");
    });
    showWhileChecked(w, "启用边框选择框", kBorderControls());
    wireOutput(w, buildAll, concat({kAllPictures().boxes(), kAllLinks().boxes(), kAllPrices().boxes(), kAllEventPrices().boxes()}));
}

}  // namespace

// Both windows are filed under "shows", and each call builds its form afresh.
WindowDef sixItemActivityWindow() { return {sixForm(), "shows", wireSix}; }
WindowDef allRoundActivityWindow() { return {allForm(), "shows", wireAll}; }

}  // namespace qv

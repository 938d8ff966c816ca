// "尾页模块": a bar of seven shop links (home, new, hot, offers, clearance,
// add to favourites, back to top) over a row of four service notes with
// icons. Typing the shop address fills the home and top links at once and,
// once typing pauses, the favourites link with the shop id looked up from
// the shop's home page.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/lookup.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/program.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/shop.hpp"
#include "core/window.hpp"
#include "modules/furniture/furniture.hpp"

namespace qv {
namespace {

constexpr const char* kTemplate = R"(<div class="fenrik" style="" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div style="height:30px;line-height:30px;text-align:center;background:#导航背景;">
导航链接
</div>
<table align="center" border="0" bordercolor="#DFDFDF" cellpadding="0" cellspacing="0" width="100%" style="margin-top:10px;border:1px 边框样式 #边框颜色;color:#内容颜色;border-collapse:collapse;background:#背景颜色;">
<tr>
分栏
</tr>
</table>
</div>
)";

// Anchors 1 to 6 open by the link-open rule; "返回顶部" stays on the page.
constexpr const char* kLink = R"(<a style="padding:0 20px;color:#导航文字; font-family:microsoft yahei;" 链接打开 href="链接序号">导行序号</a>)";
constexpr const char* kTopLink = R"(<a style="padding:0 20px;color:#导航文字; font-family:microsoft yahei;" href="链接序号">导行序号</a>)";

constexpr const char* kNote = R"(<td align="left" height="120" width="25%" style="background:url(图片序号) no-repeat 0 center;">
<dl style="margin:0 10px 0 70px;overflow:hidden;"><dt style="color:#标题颜色;padding-bottom:5px; font-family:microsoft yahei;"><b>标题序号</b></dt><dd style="color:#内容颜色;">内容序号</dd></dl>
</td>)";

constexpr int kLinks = 7;
constexpr int kNotes = 4;
constexpr const char* kAddress = "店铺地址编辑框";
constexpr const char* kFavourites = "链接6编辑框";
constexpr const char* kNoteLabel = "店铺ID提示";

const NumberedRows& titleRows() { static const NumberedRows rows{"导行", kLinks}; return rows; }
const NumberedRows& linkRows() { static const NumberedRows rows{"链接", kLinks}; return rows; }
const NumberedRows& headRows() { static const NumberedRows rows{"标题", kNotes}; return rows; }
const NumberedRows& textRows() { static const NumberedRows rows{"内容", kNotes}; return rows; }
const NumberedRows& iconRows() { static const NumberedRows rows{"图片", kNotes}; return rows; }

std::optional<Template> build(Window& w) {
    Template t(kTemplate);
    t.fillPiece("导航链接", repeatPieces(kLinks, [](int n) { return itemPiece(n == kLinks ? kTopLink : kLink, n); }));
    t.fillPiece("分栏", repeatPiece(kNote, kNotes));
    Derived d;
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    runPlan(t, w, d, concat({
        {hexBox("导航背景", "导航背景编辑框"), hexBox("导航文字", "导航文字编辑框"), derived("链接打开"),
         choice("边框样式", "边框样式组合框", borderStyleTable(), Unmatched::Previous), box("店铺地址", kAddress)},
        titleRows().plan(), linkRows().plan(),
        {hexBox("边框颜色", "边框颜色编辑框"), hexBox("背景颜色", "背景颜色编辑框"), hexBox("标题颜色", "标题颜色编辑框"),
         hexBox("内容颜色", "内容颜色编辑框")},
        headRows().plan(), textRows().plan(), iconRows().plan(),
    }));
    return t;
}

// The favourites link of the answered address, or the empty box and a note
// in the window that says why there is none.
void showFavourites(Window& w, const ShopIdAnswer& answer) {
    if (answer.found()) {
        w.setText(kFavourites, favouritesLink(answer.id, answer.id, readShopLinkSettings(w.program().settings())));
        w.setText(kNoteLabel, "");
    } else {
        w.setText(kFavourites, "");
        w.setText(kNoteLabel, "收藏链接没有生成：" + answer.failure());
    }
}

void addressChanged(Window& w) {
    const std::string address = w.text(kAddress);
    if (address.empty()) {
        w.setText(kFavourites, "");
        w.setText(kNoteLabel, "");
        return;
    }
    w.setText("链接1编辑框", address);
    w.setText("链接7编辑框", "#");
    w.setText(kNoteLabel, "正在查找店铺ID…");
    lookUpShopIdWhenTypingPauses(w, kAddress, showFavourites);
}

Form form() {
    Form f("尾页模块", "尾页模块（Quorvel）");
    f.group("全局设置");
    shopAddressBox(f, kAddress, "店铺地址");
    f.label(kNoteLabel, "");
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    hexColourField(f, "导航背景编辑框", "颜色选择器1", "导航背景", "333333");
    hexColourField(f, "导航文字编辑框", "颜色选择器2", "导航文字", "ffffff");
    f.group("导行标题");
    titleRows().declare(f, {"返回首页", "新品发布", "热销爆款", "活动专区", "特价清仓", "收藏店铺", "返回顶部"});
    f.group("链接");
    linkRows().declare(f, {"", "", "", "", "", "", "#"});
    f.group("分栏标题");
    headRows().declare(f, {"温馨提示", "关于快递", "关于色差", "关于退换货"});
    f.group("文字内容");
    textRows().declare(f, {"每天下午4点前付款的订单当天发出，节假日顺延。",
                           "默认发普通快递，需要其他快递请在下单时留言。",
                           "商品照片均为实物拍摄，因显示器不同，颜色可能略有差别。",
                           "收到商品7天内，不影响再次销售的可以退换。"});
    f.group("分类图标（60*60）");
    iconRows().declare(f, samplePictures("footer-note", kNotes, 60, 60));
    f.group("分栏设置");
    f.combo("边框样式组合框", "边框样式", "实线", {"实线", "虚线", "短线", "无边框"});
    hexColourField(f, "边框颜色编辑框", "颜色选择器3", "边框颜色", "C0C0C0");
    hexColourField(f, "背景颜色编辑框", "颜色选择器4", "背景颜色", "ffffff");
    hexColourField(f, "标题颜色编辑框", "颜色选择器5", "标题颜色", "333333");
    hexColourField(f, "内容颜色编辑框", "颜色选择器6", "内容颜色", "666666");
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    // Restoring the address from the settings raises no event, so opening
    // the window looks nothing up.
    loadSettingsOnCreate(w);
    wireHexPickers(w, {{"颜色选择器1", "导航背景编辑框"}, {"颜色选择器2", "导航文字编辑框"}, {"颜色选择器3", "边框颜色编辑框"},
                       {"颜色选择器4", "背景颜色编辑框"}, {"颜色选择器5", "标题颜色编辑框"}, {"颜色选择器6", "内容颜色编辑框"}});
    w.on(kAddress, Event::TextChanged, addressChanged);
    wireOutput(w, build, concat({{kAddress}, linkRows().boxes(), iconRows().boxes(), {kNoteLabel}}));
}

}  // namespace

WindowDef footerWindow() { return {form(), "furniture", wire}; }

}  // namespace qv

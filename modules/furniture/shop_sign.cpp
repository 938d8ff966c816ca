// "多功能店招": a 950 × 120 px shop sign over a background picture with a
// search box that searches the shop, three buttons (hot sale, customer
// service, add the shop to favourites), a ticker of three notices, a pop-up
// of four chat accounts and, when chosen, a pop-up of seven recommended
// items. The favourites link needs the shop id, looked up from the shop
// address before the code is made.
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

// Builds a shop sign with a search form, three buttons, a notice ticker, a chat pop-up and an
// optional recommended-items pop-up. The static start frame fills 公告条目 with three numbered notices
// and 客服条目 with four numbered accounts. build() derives the popup layer, the trimmed shop address,
// the favourites link and each account's chat link and status image, then fills a copy of the
// frame with a static plan. The shop id comes from lastShopIdAnswer(w), a lookup on the address
// box that wire() passes to wireOutputWithShopId, not from any control.
constexpr const char* kTemplate = R"(<div class="qvdx" style="width:950px;background:url(店招图片);height:120px;" data-title="本代码由Quorvel-特效代码生成器自动生成">
<div style="width:750px;float:left;height:78px;padding-top:20px;">
<div style="padding-left:200px;text-align:center;"><h1 style="margin:0;line-height:50px;color:#6E9687;font-size:38px;">&nbsp;</h1><h2 style="margin:0;color:#589889;font-size:14px;">&nbsp;</h2></div>
</div>
<div style="width:200px;float:left;padding-top:40px;">
<div style="width:200px;height:22px;">
<form method="post" action="店铺地址/search.htm?scene=taobao_shop" target="_blank">
<input type="hidden" data-info="/search.htm" />
<input type="hidden" name="orderType" value="_hotsell" />
<input type="hidden" name="viewType" value="grid" />
<input type="hidden" name="baobei_type" />
<span class="keyword"><input type="text" name="keyword" value="预置搜索词" style="float:left;width:129px;height:18px;padding:0 0 0 18px;border-top:1px solid #搜索框;border-left:1px solid #搜索框;border-bottom:1px solid #搜索框;border-right:none;background:#ffffff url(放大镜图标) no-repeat 2px center;" /></span>
<span class="submit"><input type="submit" value="搜索" style="float:left;width:36px;height:20px;border:none;background:#搜索按钮;color:#搜索文字;cursor:pointer;" /></span>
</form>
</div>
<div class="vostra_hot" style="float:left;width:60px;height:21px;line-height:21px;text-align:center;margin-left:1px;background:#热销按钮;"><a href="链接" target="_blank" style="color:#按钮文字;text-decoration:none;">按钮标题</a></div>
<div class="vostra_cus" style="float:left;width:60px;height:21px;line-height:21px;text-align:center;margin-left:2px;background:#在线按钮;"><a style="color:#按钮文字;text-decoration:none;cursor:pointer;">在线客服</a></div>
<div class="sns-widget" data-sharebtn="{" style="float:left;width:60px;height:21px;line-height:21px;text-align:center;margin-left:2px;background:#收藏按钮;"><a href="收藏地址" target="_blank" style="color:#按钮文字;text-decoration:none;">收藏本店</a></div>
</div>
<div style="clear:both;width:950px;height:22px;overflow:hidden;">
<div style="width:300px;padding-left:25px;background:url(喇叭图标) no-repeat 5px 5px;">
<div class="J_TWidget" style="position:relative;width:580px;height:20px;overflow:hidden;" data-widget-type="Slide" data-widget-config="{'contentCls':'fenrik_taobao_com','hasTriggers':false,'effect':'scrollx','easing':'easeOutStrong','interval':4,'duration':1}">
<ul class="fenrik_taobao_com">
公告条目
</ul>
</div>
</div>
</div>
弹出层显隐
<div class="J_TWidget hidden" data-widget-type="Popup" data-widget-config="{'trigger':'.vostra_cus','align':{'node':'.vostra_cus','offset':[-90,23],'points':['tb','tc']}}" data-title="本代码由Zandrel-特效代码生成器自动生成">
<div style="width:450px;height:35px;line-height:35px;background:#ffffff;">售前客服：客服条目</div>
</div>
</div>
)";

// The ticker shows one notice at a time: its widget clips the row of notices.
constexpr const char* kNotice =
    R"(<li style="width:580px;height:20px;font-size:12px;"><a href="公告链接序号" style="color:#公告文字;text-decoration:none;" target="_blank">公告内容序号</a></li>)";

// Each account takes a fixed 76 px span, so the four accounts fit the 450 px pop-up after its
// "售前客服：" label.
constexpr const char* kAccount =
    R"(<span style="display:inline-block;width:76px;"><a target="_blank" href="聊天入口序号"><img border="0" src="在线状态序号" alt="点击这里给我发消息" /></a>昵称序号</span>)";

// This layer reuses the 热销按钮, 在线按钮 and 收藏按钮 colour words, so it is filled in the button colours.
// It is shown by hovering .vostra_hot, the hot-sale button.
constexpr const char* kRecommended = R"(<div class="J_TWidget hidden" data-widget-type="Popup" data-widget-config="{'trigger':'.vostra_hot','align':{'node':'.vostra_hot','offset':[-62,-13],'points':['cr','cr']}}">
<div style="width:750px;height:120px;text-align:center;background:#ffffff;">
<div style="width:745px;height:30px;line-height:30px;border-bottom:1px dashed #E3E3E3;"><span style="float:left;color:#热销按钮;">热销排行 <span style="color:#在线按钮;">HOT SALES</span></span><a href="查看更多链接" style="float:right;color:#收藏按钮;" target="_blank">查看更多</a></div>
推荐条目
</div>
</div>)";

constexpr const char* kItem =
    R"(<div style="float:left;width:80px;height:80px;margin:0px 10px;"><a href="链接序号" target="_blank"><img src="图片序号" width="80" height="80" style="width:80px;height:80px;" /></a></div>)";

constexpr int kAccounts = 4;
constexpr int kNotices = 3;
constexpr int kItems = 7;
// This box name is shared by the address field in form(), the trim in build(), the clear list and
// the shop-id lookup in wire().
constexpr const char* kAddress = "店铺地址编辑框";

const NumberedRows& accountRows() { static const NumberedRows rows{"旺旺", kAccounts}; return rows; }
const NumberedRows& nameRows() { static const NumberedRows rows{"昵称", kAccounts}; return rows; }
const NumberedRows& noticeRows() { static const NumberedRows rows{"公告内容", kNotices}; return rows; }
const NumberedRows& noticeLinkRows() { static const NumberedRows rows{"公告链接", kNotices}; return rows; }
const NumberedRows& pictureRows() { static const NumberedRows rows{"图片", kItems}; return rows; }
const NumberedRows& linkRows() { static const NumberedRows rows{"链接", kItems}; return rows; }

// Each shown text maps to itself. build() compares the mapped text with "显示" to choose the layer.
const ChoiceTable& popupTable() {
    static const ChoiceTable table{{{"显示", "显示"}, {"隐藏", "隐藏"}}};
    return table;
}

// The colour boxes in the order of the template's fill.
const char* const kColours[] = {"搜索文字", "公告文字", "热销按钮", "搜索框", "按钮文字", "在线按钮", "搜索按钮"};

std::optional<Template> build(Window& w) {
    // the frame, the recommended items' layer and the plan depend on no
    // control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {
        {"公告条目", repeatPiece(kNotice, kNotices)},
        {"客服条目", repeatPiece(kAccount, kAccounts, {}, "")},
    });
    // The layer is built once with its seven items and inserted only while the combo maps to "显示".
    // Otherwise 弹出层显隐 becomes empty.
    static const std::string recommended = itemPiece(kRecommended, 0, {{"推荐条目", repeatPiece(kItem, kItems)}});
    std::string popup =
        mapChoice(w, "弹出层显隐组合框", popupTable(), Unmatched::Previous) == "显示" ? recommended : std::string();

    Derived d;
    d.set("弹出层显隐", popup);
    // The search page lies under the shop's home: one trailing "/" of the
    // typed address is dropped so the path does not start with "//".
    std::string home = w.text(kAddress);
    // Only one slash is dropped, so "abc/" becomes "abc" and "abc//" becomes "abc/". An empty
    // address stays empty.
    if (!home.empty() && home.back() == '/') home.pop_back();
    d.set("店铺地址", home);
    const ShopLinkSettings links = readShopLinkSettings(w.program().settings());
    // The link joins the id from the last lookup answer with the item id and settings read from
    // the program's settings.
    d.set("收藏地址", favouritesLink(lastShopIdAnswer(w).id, links.itemId, links));
    for (int n = 1; n <= kAccounts; ++n) {
        const std::string& account = w.text(accountRows().box(n));
        std::string number = std::to_string(n);
        // An empty account box gives an empty link and an empty status image instead of calling
        // the helpers with empty text.
        d.set("聊天入口" + number, account.empty() ? std::string() : chatEntryLink(account, 2));
        d.set("在线状态" + number, account.empty() ? std::string() : chatStatusImage(account, 2, kStatusRealOnline));
    }
    // Built once, because the word names it lists do not depend on any control.
    static const FillPlan plan = [] {
        FillPlan accounts;
        for (int n = 1; n <= kAccounts; ++n) {
            std::string number = std::to_string(n);
            accounts.push_back(derived("聊天入口" + number));
            accounts.push_back(derived("在线状态" + number));
        }
        FillPlan colours;
        for (const char* word : kColours) colours.push_back(hexBox(word, std::string(word) + "编辑框"));
        return concat({
            {piece(derived("弹出层显隐")), derived("收藏地址"), derived("店铺地址"), editBox("店招图片")},
            accounts, nameRows().plan(), noticeRows().plan(), noticeLinkRows().plan(), colours,
            {editBox("预置搜索词"), hexBox("收藏按钮", "收藏按钮编辑框"), editBox("按钮标题")},
            pictureRows().plan(), linkRows().plan(),
            {box("查看更多链接", "查看更多编辑框"), box("链接", "链接编辑框"),
             constant("放大镜图标", samplePicture("sign-magnifier", 14, 14, 0, "gif")),
             constant("喇叭图标", samplePicture("notice-speaker", 16, 16, 0, "gif"))},
        });
    }();
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("多功能店招", "多功能店招（Quorvel）");
    f.page("代码生成");
    f.group("整体设置");
    // build() trims this address and the shop-id lookup reads it.
    shopAddressBox(f, kAddress, "店铺地址");
    f.edit("店招图片编辑框", "店招图片", samplePicture("shop-sign", 950, 120));
    // This page lays out preview, clear and generate in one row itself instead of calling
    // f.outputButtons().
    f.button(kPreviewButton);
    f.button(kClearButton).sameRow = true;
    f.button(kGenerateButton).sameRow = true;
    f.group("旺旺帐号（支持子帐号）");
    accountRows().declare(f, repeated(kSampleChatAccount, kAccounts), [](int) { return std::string(); });
    f.group("客服昵称");
    nameRows().declare(f, {"昵称1", "昵称2", "昵称3", "昵称4"}, [](int) { return std::string(); });
    f.group("公告内容");
    noticeRows().declare(f, {"最新，老客户回馈区即将上线！", "最火，老客户回馈区即将上线！", "最火，老客户回馈区即将上线！"},
                         [](int) { return std::string(); });
    f.group("公告链接");
    noticeLinkRows().declare(f, repeated("#", kNotices), [](int) { return std::string(); });
    f.group("颜色设置");
    hexColourField(f, "搜索文字编辑框", "颜色选择器1", "搜索文字", "ffffff");
    hexColourField(f, "公告文字编辑框", "颜色选择器2", "公告文字", "000000");
    hexColourField(f, "热销按钮编辑框", "颜色选择器3", "热销按钮", "5BC9D6");
    hexColourField(f, "搜索框编辑框", "颜色选择器4", "搜索框", "808080");
    hexColourField(f, "按钮文字编辑框", "颜色选择器5", "按钮文字", "ffffff");
    hexColourField(f, "在线按钮编辑框", "颜色选择器6", "在线客服", "FF725E");
    hexColourField(f, "搜索按钮编辑框", "颜色选择器7", "搜索按钮", "B4A59E");
    hexColourField(f, "收藏按钮编辑框", "颜色选择器8", "收藏按钮", "FFBE7A");
    f.edit("预置搜索词编辑框", "预置搜索词");
    f.page("推荐宝贝");
    f.group("推荐设置");
    f.combo("弹出层显隐组合框", "弹出层显隐", "显示", {"显示", "隐藏"});
    f.edit("按钮标题编辑框", "按钮标题", "热销推荐");
    f.edit("链接编辑框", "链接", "#");
    f.group("推荐宝贝主图（正方形,尺寸不限）");
    pictureRows().declare(f, samplePictures("sign-recommended", kItems, 80, 80), [](int) { return std::string(); });
    f.group("链接");
    // The seven item links start empty.
    linkRows().declare(f, {}, [](int) { return std::string(); });
    f.edit("查看更多编辑框", "查看更多");
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireHexPickers(w, {{"颜色选择器1", "搜索文字编辑框"}, {"颜色选择器2", "公告文字编辑框"}, {"颜色选择器3", "热销按钮编辑框"},
                       {"颜色选择器4", "搜索框编辑框"}, {"颜色选择器5", "按钮文字编辑框"}, {"颜色选择器6", "在线按钮编辑框"},
                       {"颜色选择器7", "搜索按钮编辑框"}, {"颜色选择器8", "收藏按钮编辑框"}});
    Output output;
    output.build = build;
    // The shop address, the sign picture and the recommended items' pictures and links.
    output.clearList = concat({{kAddress, "店招图片编辑框"}, pictureRows().boxes(), linkRows().boxes()});
    wireOutputWithShopId(w, std::move(output), kAddress);
}

}  // namespace

WindowDef shopSignWindow() { return {form(), "furniture", wire}; }

}  // namespace qv

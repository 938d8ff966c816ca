// The shop furniture windows that need the shop id ("尾页模块", "多功能店招",
// "留言版") and the shop collector, driven as a user would. Without a
// run-later service the lookups answer at once, from the fake HTTP client.
#include <gtest/gtest.h>

#include "core/handlers.hpp"
#include "core/program.hpp"
#include "core/settings.hpp"
#include "tests/support/dom.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/html.hpp"
#include "tools/tools.hpp"

namespace qv::test {
namespace {

// Smallest page carrying the shopId marker with a ;userId after it, so lookups find 88.
constexpr const char* kShopPage = "<script>g_config={shopId=88;userId=7}</script>";
// Loopback address on port 1; the fake client answers with whatever body the test set, wherever
// the address points.
constexpr const char* kShop = "http://127.0.0.1:1/shop";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each window's address box starts empty with the same hint. Clicking its button with the box
// empty sends no request, but each window tells the user something different: the sign window
// still generates with a note, the board and the collector refuse, and the footer reports plain
// success.
TEST(ShopAddress, EmptyWithAHintAndAnEmptyAddressIsNoLookup) {
    const struct {
        const char* caption;
        const char* button;
        const char* told;  // the message, or the note of the collector
    } cases[] = {
        {"多功能店招", "生成并复制", "代码生成并复制成功，但没有找到店铺ID（没有填写店铺地址），代码中的店铺ID为空"},
        {"留言版", "生成并复制", "请填写店铺地址"},
        {"尾页模块", "生成并复制", "代码生成并复制成功"},
        {"旺铺信息采集", "一键获取", "请填写店铺地址"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        temp.fakes().httpBody = kShopPage;
        Window& w = temp.open(c.caption);
        EXPECT_EQ(w.text("店铺地址编辑框"), "") << c.caption;
        EXPECT_EQ(w.control("店铺地址编辑框").decl->hint, "https://店铺名.taobao.com") << c.caption;
        w.userClick(c.button);
        EXPECT_TRUE(temp.fakes().httpRequests.empty()) << c.caption << " asked for " << temp.fakes().httpRequests.at(0);
        // The collector reports in its 采集结果 label; the others use a message box.
        std::string told = w.has("采集结果") ? w.text("采集结果") : temp.fakes().messages.at(0);
        EXPECT_EQ(told, c.told) << c.caption;
    }
}

// ---- 尾页模块 ----

TEST(Footer, TheAddressFillsTheShopLinks) {
    // Typing the address runs a lookup on the change. Link 1 takes the address and link 7 is #.
    // The favourites link gets id 88 as both id and item id, with spm, owner and token empty
    // because no settings are stored.
    TempProgram temp(false);
    temp.fakes().httpBody = kShopPage;
    Window& w = temp.open("尾页模块");
    w.userType("店铺地址编辑框", kShop);
    EXPECT_EQ(w.text("链接1编辑框"), kShop);
    EXPECT_EQ(w.text("链接7编辑框"), "#");
    EXPECT_TRUE(contains(w.text("链接6编辑框"), "/popup/add_collection.htm?spm=&id=88&itemid=88&itemtype=0&ownerid=&scjjc=2&_tb_token_="))
        << w.text("链接6编辑框");
    EXPECT_EQ(w.text("店铺ID提示"), "");

    // Clearing the address empties only the favourites link.
    w.userType("店铺地址编辑框", "");
    EXPECT_EQ(w.text("链接6编辑框"), "");
    EXPECT_EQ(w.text("链接1编辑框"), kShop);
    EXPECT_EQ(w.text("链接7编辑框"), "#");
    EXPECT_EQ(temp.fakes().httpRequests.size(), 1u) << "an empty address is not looked up";
}

// After a good lookup, typing an address whose lookup fails clears the favourites link. The reason
// goes into the note label with a prefix, never into a message box, since this runs on every
// keystroke.
TEST(Footer, AFailedLookupLeavesTheFavouritesLinkEmptyWithANote) {
    const struct {
        std::string page;
        HttpResult::Failure failure;
        std::string note;
    } cases[] = {
        {"<html>no id here</html>", HttpResult::None, "收藏链接没有生成：页面里没有找到店铺编号"},
        {"", HttpResult::Refused, "收藏链接没有生成：店铺首页没有取到（连接被拒绝）"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        temp.fakes().httpBody = kShopPage;
        Window& w = temp.open("尾页模块");
        w.userType("店铺地址编辑框", kShop);
        temp.fakes().httpBody = c.page;
        temp.fakes().httpFailure = c.failure;
        w.userType("店铺地址编辑框", std::string(kShop) + "2");
        EXPECT_EQ(w.text("链接6编辑框"), "");
        EXPECT_EQ(w.text("店铺ID提示"), c.note);
        EXPECT_TRUE(temp.fakes().messages.empty()) << "no message box per keystroke";
    }
}

TEST(Footer, RestoringTheAddressLooksNothingUp) {
    // With true, the form is kept. The reopened window restores the address and the favourites
    // link built from it without a second request, so restoring a box does not run the lookup that
    // typing does.
    TempProgram temp(true);
    temp.fakes().httpBody = kShopPage;
    Window& w = temp.open("尾页模块");
    generate(w, {{"店铺地址编辑框", kShop}});
    ASSERT_EQ(temp.fakes().httpRequests.size(), 1u);
    temp.program().closeWindow("尾页模块");
    Window& again = temp.open("尾页模块");
    EXPECT_EQ(again.text("店铺地址编辑框"), kShop);
    EXPECT_TRUE(contains(again.text("链接6编辑框"), "id=88&itemid=88"));
    EXPECT_EQ(temp.fakes().httpRequests.size(), 1u);
}

// The open-mode combo sets target on the first six anchors only; the seventh, back to top, never
// gets one and always links to #. 虚线 becomes a dotted border, and the fourth cell carries the
// fourth icon picture.
TEST(Footer, BarAnchorsAndNotes) {
    const struct {
        std::string open;
        bool blank;
    } cases[] = {{"新窗口", true}, {"当前页", false}};
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("尾页模块");
        std::string code = generate(w, {{"链接打开组合框", c.open}, {"导行2编辑框", "上新了"}, {"链接3编辑框", "https://s.example/链接1"},
                                        {"导航背景编辑框", "#102030"}, {"边框样式组合框", "虚线"}, {"标题2编辑框", "发货"}});
        EXPECT_EQ(htmlParseErrors(code), 0) << code;
        Document doc(code);
        auto anchors = byTag(doc.body(), GUMBO_TAG_A);
        ASSERT_EQ(anchors.size(), 7u);
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(attr(anchors[i], "target"), c.blank ? "_blank" : "") << i;
        EXPECT_EQ(attr(anchors[6], "target"), "") << "返回顶部 stays on the page";
        EXPECT_EQ(attr(anchors[6], "href"), "#");
        EXPECT_EQ(text(anchors[1]), "上新了");
        EXPECT_EQ(attr(anchors[2], "href"), "https://s.example/链接1") << "a typed value is never filled again";
        EXPECT_EQ(css(attr(anchors[0]->parent, "style"))["background"], "#102030");
        const GumboNode* table = byTag(doc.body(), GUMBO_TAG_TABLE).at(0);
        EXPECT_EQ(css(attr(table, "style"))["border"], "1px dotted #C0C0C0");
        auto cells = byTag(table, GUMBO_TAG_TD);
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_EQ(text(byTag(cells[1], GUMBO_TAG_B).at(0)), "发货");
        EXPECT_TRUE(contains(attr(cells[3], "style"), "footer-note-60x60-4.jpg"));
    }
}

// 清空地址栏 empties the address, the link boxes and the picture boxes, while the navigation texts and
// titles keep their defaults.
TEST(Footer, ClearEmptiesAddressLinksAndIcons) {
    TempProgram temp(false);
    temp.fakes().httpBody = kShopPage;
    Window& w = temp.open("尾页模块");
    w.userType("店铺地址编辑框", kShop);
    w.userClick("清空地址栏");
    for (const char* box : {"店铺地址编辑框", "链接1编辑框", "链接6编辑框", "链接7编辑框", "图片1编辑框", "图片4编辑框"})
        EXPECT_EQ(w.text(box), "") << box;
    EXPECT_EQ(w.text("导行1编辑框"), "返回首页");
    EXPECT_EQ(w.text("标题1编辑框"), "温馨提示");
}

// ---- 多功能店招 ----

TEST(ShopSign, PopUpsAccountsAndTheFavouritesLink) {
    // The chat popup's four anchors are, in order: the typed account, encoded in both the link and
    // the status picture; a default account; then the emptied third account, which gives an empty
    // href.
    TempProgram temp(false);
    temp.fakes().httpBody = kShopPage;
    Window& w = temp.open("多功能店招");
    std::string code = generate(w, {{"店铺地址编辑框", kShop}, {"旺旺1编辑框", "客服 小美"}, {"旺旺3编辑框", ""},
                                    {"链接编辑框", "https://s.example/hot"}, {"链接2编辑框", "https://s.example/链接"}});
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    EXPECT_EQ(temp.fakes().messages.back(), "代码生成并复制成功");
    Document doc(code);
    auto popups = byWidget(doc.body(), "Popup");
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_TRUE(contains(attr(popups[0], "data-widget-config"), "'trigger':'.vostra_hot'"));
    EXPECT_TRUE(contains(attr(popups[1], "data-widget-config"), "'trigger':'.vostra_cus'"));
    // Accounts percent-encoded in the chat link and the status picture.
    auto chats = byTag(popups[1], GUMBO_TAG_A);
    ASSERT_EQ(chats.size(), 4u);
    EXPECT_TRUE(contains(attr(chats[0], "href"), "/webww/ww.php?ver=3&touid=%E5%AE%A2%E6%9C%8D%20%E5%B0%8F%E7%BE%8E&siteid=cntaobao&status=2"));
    EXPECT_TRUE(contains(attr(byTag(chats[0], GUMBO_TAG_IMG).at(0), "src"),
                         "/realonline.aw?v=2&uid=%E5%AE%A2%E6%9C%8D%20%E5%B0%8F%E7%BE%8E&site=cntaobao&s=2"));
    EXPECT_TRUE(contains(attr(chats[1], "href"), "touid=quorvel%E7%A4%BA%E4%BE%8B%E5%BA%97&"));
    EXPECT_EQ(attr(chats[2], "href"), "") << "an empty account gives no link";
    const GumboNode* hot = byTag(byClass(doc.body(), "vostra_hot").at(0), GUMBO_TAG_A).at(0);
    EXPECT_EQ(attr(hot, "href"), "https://s.example/hot");
    auto items = byTag(popups[0], GUMBO_TAG_A);
    ASSERT_EQ(items.size(), 8u);  // 查看更多 and seven items
    EXPECT_EQ(attr(items[2], "href"), "https://s.example/链接") << "a typed link is not rewritten by the fill of 链接";
    const GumboNode* favourite = byTag(byClass(doc.body(), "sns-widget").at(0), GUMBO_TAG_A).at(0);
    // Here the favourites link has id 88 but an empty item id, unlike the footer, which fills
    // both.
    EXPECT_TRUE(contains(attr(favourite, "href"), "/popup/add_collection.htm?spm=&id=88&itemid=&itemtype=0"));
    // The search form action is the address plus /search.htm. A trailing slash on the address is
    // not doubled.
    EXPECT_EQ(attr(byTag(doc.body(), GUMBO_TAG_FORM).at(0), "action"), std::string(kShop) + "/search.htm?scene=taobao_shop");
    EXPECT_EQ(attr(byTag(Document(generate(w, {{"店铺地址编辑框", std::string(kShop) + "/"}})).body(), GUMBO_TAG_FORM).at(0), "action"),
              std::string(kShop) + "/search.htm?scene=taobao_shop");
    act(w, {{"店铺地址编辑框", kShop}});
    // The slide widget's configuration is fixed text, and it holds three items.
    auto slide = byWidget(doc.body(), "Slide");
    ASSERT_EQ(slide.size(), 1u);
    EXPECT_EQ(attr(slide[0], "data-widget-config"),
              "{'contentCls':'fenrik_taobao_com','hasTriggers':false,'effect':'scrollx','easing':'easeOutStrong','interval':4,'duration':1}");
    EXPECT_EQ(byTag(slide[0], GUMBO_TAG_LI).size(), 3u);

    // Hidden: no recommended items; the hot-sale button still links.
    code = generate(w, {{"弹出层显隐组合框", "隐藏"}});
    Document hidden(code);
    EXPECT_EQ(byWidget(hidden.body(), "Popup").size(), 1u);
    EXPECT_EQ(attr(byTag(byClass(hidden.body(), "vostra_hot").at(0), GUMBO_TAG_A).at(0), "href"), "https://s.example/hot");
    // A text that is no item keeps the previous choice.
    EXPECT_EQ(byWidget(Document(generate(w, {{"弹出层显隐组合框", "半隐"}})).body(), "Popup").size(), 1u);
}

// Colours typed with or without a leading # come out with exactly one.
TEST(ShopSign, ColoursKeepOneHash) {
    TempProgram temp(false);
    Window& w = temp.open("多功能店招");
    std::string code = generate(w, {{"热销按钮编辑框", "#aabbcc"}, {"颜色选择器4", "010203"}, {"搜索按钮编辑框", "123456"}});
    Document doc(code);
    EXPECT_EQ(css(attr(byClass(doc.body(), "vostra_hot").at(0), "style"))["background"], "#aabbcc");
    EXPECT_TRUE(contains(code, "border-top:1px solid #010203;"));
    EXPECT_TRUE(contains(code, "background:#123456;"));
    EXPECT_FALSE(contains(code, "##"));
}

// A failed lookup still generates and copies, with empty id and item id in the favourites link.
// The message wraps the failure reason in parentheses, which nest when the fetch itself failed.
TEST(ShopSign, WithoutAnIdTheCodeIsMadeAndTheMessageSaysSo) {
    const struct {
        std::string page;
        HttpResult::Failure failure;
        std::string message;
    } cases[] = {
        {"<html>no id</html>", HttpResult::None, "代码生成并复制成功，但没有找到店铺ID（页面里没有找到店铺编号），代码中的店铺ID为空"},
        {"", HttpResult::TimedOut, "代码生成并复制成功，但没有找到店铺ID（店铺首页没有取到（等待超时，服务器没有及时回应）），代码中的店铺ID为空"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        temp.fakes().httpBody = c.page;
        temp.fakes().httpFailure = c.failure;
        Window& w = temp.open("多功能店招");
        std::string code = generate(w, {{"店铺地址编辑框", kShop}});
        EXPECT_TRUE(contains(code, "add_collection.htm?spm=&id=&itemid="));
        EXPECT_EQ(temp.fakes().clipboardTexts.back(), code);
        EXPECT_EQ(temp.fakes().messages.back(), c.message);
    }
}

// ---- 留言版 ----

TEST(MessageBoard, RefusesWithoutAShopAddress) {
    // An empty address gives exactly one refusal message, with no copy, no request and an empty
    // result.
    TempProgram temp(false);
    Window& w = temp.open("留言版");
    act(w, {{"店铺地址编辑框", ""}});
    w.userClick("生成并复制");
    EXPECT_EQ(temp.fakes().messages, std::vector<std::string>{"请填写店铺地址"});
    EXPECT_TRUE(temp.fakes().clipboardTexts.empty());
    EXPECT_TRUE(temp.fakes().httpRequests.empty());
    EXPECT_EQ(w.state().result, "");
}

// The module height is the background height less 10 (500 gives 490, 720 gives 710), and the
// full-width box matches the background height. 不需要背景 gives url(none) even with a picture typed.
// The comment widget's configuration must be valid JSON holding the id and the shop home link, and
// it is HTML-escaped inside the attribute.
TEST(MessageBoard, HeightsBoardAndTheIdInTheWidgetConfig) {
    const struct {
        Actions actions;
        std::string module, box, board;
    } cases[] = {
        {{}, "490px", "500px", "url(https://img.alicdn.com/imgextra/i2/quorvel/message-board-panel-501x371.jpg)"},
        {{{"背景图高编辑框", "720"}, {"L背景图编辑框", "https://p.example/b.jpg"}}, "710px", "720px", "url(https://p.example/b.jpg)"},
        {{{"不需要背景", "真"}, {"L背景图编辑框", "https://p.example/b.jpg"}}, "490px", "500px", "url(none)"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        temp.fakes().httpBody = kShopPage;
        Window& w = temp.open("留言版");
        w.userType("店铺地址编辑框", kShop);
        std::string code = generate(w, c.actions);
        EXPECT_EQ(temp.fakes().messages.back(), "代码生成并复制成功");
        EXPECT_EQ(htmlParseErrors(code), 0) << code;
        Document doc(code);
        const GumboNode* outer = byClass(doc.body(), "qvdx").at(0);
        EXPECT_EQ(css(attr(outer, "style"))["height"], c.module);
        const GumboNode* full = find(doc.body(), [](const GumboNode* n) { return attr(n, "data-title") != ""; }).at(0);
        EXPECT_EQ(css(attr(full, "style"))["height"], c.box) << "the full-width box is as high as the background";
        const GumboNode* board = find(doc.body(), [](const GumboNode* n) { return contains(attr(n, "style"), "position:relative"); }).at(0);
        EXPECT_EQ(css(attr(board, "style"))["background"], c.board);
        const GumboNode* widget = byClass(doc.body(), "sns-comment").at(0);
        std::string config = attr(widget, "data-comment");
        EXPECT_TRUE(isValidJson(config)) << config;
        EXPECT_TRUE(contains(config, "\"target_key\":\"88\"")) << config;
        EXPECT_TRUE(contains(config, "\"moreurl\":\"https://shop88.taobao.com\"")) << config;
        EXPECT_TRUE(contains(code, "&quot;target_key&quot;:&quot;88&quot;")) << "escaped in the attribute";
        EXPECT_EQ(byClass(widget, "comment-list").size(), 1u);
    }
}

// Each click on 不需要背景 toggles whether the picture box is shown. A page without the marker leaves
// target_key empty and puts the reason in the message.
TEST(MessageBoard, NoBoardHidesItsPictureBoxAndAFailedLookupIsTold) {
    TempProgram temp(false);
    temp.fakes().httpBody = "<html></html>";
    Window& w = temp.open("留言版");
    EXPECT_TRUE(w.visible("L背景图编辑框"));
    w.userClick("不需要背景");
    EXPECT_FALSE(w.visible("L背景图编辑框"));
    w.userClick("不需要背景");
    EXPECT_TRUE(w.visible("L背景图编辑框"));
    std::string code = generate(w, {{"店铺地址编辑框", kShop}});
    EXPECT_TRUE(contains(code, "&quot;target_key&quot;:&quot;&quot;"));
    EXPECT_EQ(temp.fakes().messages.back(), "代码生成并复制成功，但没有找到店铺ID（页面里没有找到店铺编号），代码中的店铺ID为空");
}

TEST(MessageBoard, TheUserNumberSettingIsEscapedInTheConfig) {
    // A stored rec_user_id with a quote and angle brackets keeps the configuration valid JSON: the
    // quote is backslashed, while the brackets stay raw in the JSON and are left to the
    // attribute's HTML escaping.
    TempProgram temp(true);
    temp.fakes().httpBody = kShopPage;
    temp.program().settings().write("店铺链接", "rec_user_id", "12\"3<b>");
    Window& w = temp.open("留言版");
    Document doc(generate(w, {{"店铺地址编辑框", kShop}}));
    std::string config = attr(byClass(doc.body(), "sns-comment").at(0), "data-comment");
    EXPECT_TRUE(isValidJson(config)) << config;
    EXPECT_TRUE(contains(config, "\"rec_user_id\":\"12\\\"3<b>\"")) << config;
}

// ---- 旺铺信息采集 ----

TEST(ShopPage, ReadAsGbkUnlessItDeclaresUtf8) {
    // shopPageText reads the bytes as GBK unless a meta charset declares UTF-8, in either the
    // short or the http-equiv form. A zero byte ends the text.
    const std::string gbkShop = "\xB5\xEA\xC6\xCC";  // 店铺 in GBK
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"<html><head><meta charset=\"gbk\"></head>" + gbkShop, "<html><head><meta charset=\"gbk\"></head>店铺"},
        {"<p>" + gbkShop + "</p>", "<p>店铺</p>"},
        {"<head><meta charset=\"UTF-8\"></head>店铺", "<head><meta charset=\"UTF-8\"></head>店铺"},
        {"<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /></head>店铺",
         "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /></head>店铺"},
        {std::string("<p>a\0b</p>", 9), "<p>a"},
    };
    for (const auto& c : cases) EXPECT_EQ(shopPageText(c.bytes), c.text) << c.text;
}

// The sign is the text after the banner-box opening tag up to the skin-box-bt marker, with three
// opening divs put in front. It is empty when the end marker is absent, comes first, or follows
// with nothing between them.
TEST(ShopPage, SignBetweenItsMarkers) {
    const struct {
        std::string page, sign;
    } cases[] = {
        {"x<div class=\"banner-box\"><img src=\"a.jpg\"></div></div></div><s class=\"skin-box-bt\">y",
         "<div> <div> <div><img src=\"a.jpg\"></div></div></div>"},
        {"<div class=\"banner-box\">no end marker", ""},
        {"<s class=\"skin-box-bt\"><div class=\"banner-box\">wrong order", ""},
        {"<div class=\"banner-box\"><s class=\"skin-box-bt\">", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(shopSignCode(c.page), c.sign) << c.page;
}

// One click sends a single request and fills both links, the sign code and the note, and it keeps
// the id 123 in the window's stored state.
TEST(ShopCollector, OneFetchGivesLinksAndSign) {
    TempProgram temp(false);
    temp.fakes().httpBody = "<head><meta charset=\"utf-8\"></head><script>shopId=123;userId=1</script>"
                            "<div class=\"banner-box\"><p>店招</p></div></div></div><s class=\"skin-box-bt\">";
    Window& w = temp.open("旺铺信息采集");
    act(w, {{"店铺地址编辑框", kShop}});
    w.userClick("一键获取");
    EXPECT_EQ(temp.fakes().httpRequests.size(), 1u);
    EXPECT_TRUE(contains(w.text("分享链接编辑框"), "/share/addShare.htm?spm=&id=123&type=10&scene=taobao_shop")) << w.text("分享链接编辑框");
    EXPECT_TRUE(contains(w.text("收藏链接编辑框"), "/popup/add_collection.htm?spm=&id=123&itemid=&itemtype=0"));
    EXPECT_EQ(w.text("店招代码编辑框"), "<div> <div> <div><p>店招</p></div></div></div>");
    EXPECT_EQ(w.text("采集结果"), "采集完成");
    EXPECT_EQ(kept(w, "店铺ID"), "123");

    // Collecting again replaces all three boxes.
    temp.fakes().httpBody = "shopId=45;userId <div class=\"banner-box\"><b>2</b></div></div></div><s class=\"skin-box-bt\">";
    w.userClick("一键获取");
    EXPECT_TRUE(contains(w.text("分享链接编辑框"), "&id=45&"));
    EXPECT_TRUE(contains(w.text("收藏链接编辑框"), "&id=45&"));
    EXPECT_EQ(w.text("店招代码编辑框"), "<div> <div> <div><b>2</b></div></div></div>");

    // 复制店招 copies the box text as it stands and reports success.
    w.userClick("复制店招");
    EXPECT_EQ(temp.fakes().clipboardTexts.back(), w.text("店招代码编辑框"));
    EXPECT_EQ(temp.fakes().messages.back(), "复制成功");
}

// Each case first collects a full page, then collects one that lacks a part. The lacking part is
// emptied rather than left from the first run, and the note names what is lacking. A failed fetch
// empties all three boxes, and the sign box never holds just the three-div prefix.
TEST(ShopCollector, WhatIsMissingIsEmptyAndSaid) {
    const struct {
        std::string page;
        HttpResult::Failure failure;
        bool links, sign;
        std::string note;
    } cases[] = {
        {"shopId=9;userId <div class=\"banner-box\">no end", HttpResult::None, true, false, "店铺首页中没有找到店招代码（页面中没有店招的标记）"},
        {"<div class=\"banner-box\">s</div></div></div><s class=\"skin-box-bt\">", HttpResult::None, false, true,
         "店铺首页中没有找到店铺ID（没有它就没有收藏链接和分享链接）"},
        {"", HttpResult::TooLarge, false, false, "采集失败：店铺首页没有取到（页面太大）"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        temp.fakes().httpBody = "shopId=1;userId <div class=\"banner-box\">old</div><s class=\"skin-box-bt\">";
        Window& w = temp.open("旺铺信息采集");
        act(w, {{"店铺地址编辑框", kShop}});
        w.userClick("一键获取");
        temp.fakes().httpBody = c.page;
        temp.fakes().httpFailure = c.failure;
        w.userClick("一键获取");
        EXPECT_EQ(w.text("分享链接编辑框").empty(), !c.links) << c.page;
        EXPECT_EQ(w.text("收藏链接编辑框").empty(), !c.links) << c.page;
        EXPECT_EQ(w.text("店招代码编辑框").empty(), !c.sign) << c.page;
        EXPECT_NE(w.text("店招代码编辑框"), "<div> <div> <div>");
        EXPECT_EQ(w.text("采集结果"), c.note);
    }
}

// The open buttons refuse a javascript: address with exactly one message and open only the https
// address.
TEST(ShopCollector, OpenButtonsUseTheSafeOpen) {
    TempProgram temp(false);
    Window& w = temp.open("旺铺信息采集");
    act(w, {{"收藏链接编辑框", "javascript:alert(1)"}, {"分享链接编辑框", "https://share.example/s?id=1"}});
    w.userClick("打开收藏链接");
    w.userClick("打开分享链接");
    EXPECT_EQ(temp.fakes().opened, std::vector<std::string>{"https://share.example/s?id=1"});
    EXPECT_EQ(temp.fakes().messages.size(), 1u) << "the refused address is told";
}

}  // namespace
}  // namespace qv::test

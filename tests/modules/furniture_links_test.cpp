// Percent encoding, the shop-id cut and the marketplace links of the shop
// furniture windows.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings.hpp"
#include "core/shop.hpp"

namespace qv {
namespace {

// The cases show only ASCII letters, digits, '-' and '.' stay as they are; '_' and '~' are encoded
// too. Each UTF-8 byte becomes its own uppercase %XX, so 中 becomes three escapes.
TEST(PercentEncode, KeepsLettersDigitsDashAndDotOnly) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"Ab-1.2", "Ab-1.2"},
        {"a b", "a%20b"},
        {"a_b", "a%5Fb"},
        {"a~b", "a%7Eb"},
        {"a/b", "a%2Fb"},
        {"中", "%E4%B8%AD"},
        {"客服:1", "%E5%AE%A2%E6%9C%8D%3A1"},
        {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},
        {"%&=?#+", "%25%26%3D%3F%23%2B"},
    };
    for (const auto& c : cases) EXPECT_EQ(percentEncode(c.in), c.out) << c.in;
}

// The id is the digits after shopId and one separator ('=' or ':'), up to the first ;userId that
// follows it. An empty run, any non-digit or a missing shopId gives empty. A ;userId only before
// the marker does not count, and a zero byte ends the page.
TEST(ShopIdFromPage, DigitsBetweenMarkerAndUserId) {
    const struct {
        std::string page, id;
    } cases[] = {
        {"x shopId=12345;userId=9 y", "12345"},
        {"shopId:4321;userId", "4321"},
        {"a;userId=1 shopId=4321;userId=2", "4321"},  // the ;userId after the marker counts
        {";userId=1 shopId=4321", ""},                 // no ;userId after the marker
        {"<html>no markers here;userId=5", ""},        // missing shopId: never a cut from the page start
        {"shopId=;userId", ""},
        {"shopId", ""},
        {"shopId=12a4;userId", ""},
        {"shopId=<script>;userId", ""},
        {"shopId=77;userId", "77"},
        {std::string("shopId=1\0 2;userId", 18), ""},  // the page ends at a zero byte
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(shopIdFromPage(c.page), c.id) << c.page;
}

// Each link has a fixed key order. Account names are percent-encoded, and setting values go in as
// given. favouritesLink takes the id and the item id separately, and the shop home link puts the
// id into the host name.
TEST(ShopLinks, AccountsEncodedAndKeysInOrder) {
    EXPECT_EQ(chatEntryLink("客服 a", 1),
              "https://amos.alicdn.com/webww/ww.php?ver=3&touid=%E5%AE%A2%E6%9C%8D%20a&siteid=cntaobao&status=1&charset=utf-8");
    EXPECT_EQ(chatStatusImage("a_b", 2, kStatusRealOnline),
              "https://amos.alicdn.com/realonline.aw?v=2&uid=a%5Fb&site=cntaobao&s=2&charset=utf-8");
    // Only the spm, owner id and token are set; unset fields are simply not used by these two
    // links.
    ShopLinkSettings s;
    s.spm = "a1.b2";
    s.ownerId = "0123456789abcdef0123456789abcdef";
    s.token = "tok12";
    EXPECT_EQ(favouritesLink("42", "42", s),
              "https://favorite.taobao.com/popup/add_collection.htm?spm=a1.b2&id=42&itemid=42&itemtype=0"
              "&ownerid=0123456789abcdef0123456789abcdef&scjjc=2&_tb_token_=tok12");
    EXPECT_EQ(shareLink("42", s), "https://share.taobao.com/share/addShare.htm?spm=a1.b2&id=42&type=10&scene=taobao_shop");
    EXPECT_EQ(shopHomeLink("42"), "https://shop42.taobao.com");
}

// The directory is removed first so a file from an earlier run cannot leak in. A store with no
// 店铺链接 section gives all five fields empty. Each field then reads its own key, named as the key
// appears in the link queries.
TEST(ShopLinks, SettingsEmptyByDefaultThenReadFromTheirSection) {
    auto dir = std::filesystem::temp_directory_path() / "qv-shop-links-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SettingsStore store(dir / "配置.ini", true);
    ShopLinkSettings none = readShopLinkSettings(store);
    EXPECT_EQ(none.ownerId + none.token + none.recUserId + none.itemId + none.spm, "");
    store.write("店铺链接", "ownerid", "o");
    store.write("店铺链接", "_tb_token_", "t");
    store.write("店铺链接", "rec_user_id", "r");
    store.write("店铺链接", "itemid", "i");
    store.write("店铺链接", "spm", "s");
    ShopLinkSettings s = readShopLinkSettings(store);
    EXPECT_EQ(s.ownerId, "o");
    EXPECT_EQ(s.token, "t");
    EXPECT_EQ(s.recUserId, "r");
    EXPECT_EQ(s.itemId, "i");
    EXPECT_EQ(s.spm, "s");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qv

#include "core/lookup.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {
namespace {

// HeldHttp holds requests until release. start therefore returns with the lookup pending, and take
// gives nothing yet. After release and wait, the answer carries its address, the id and a failure
// text: empty on success, a not-found note for a page without the marker, and the HTTP status for
// an unknown page.
TEST(ShopIdLookup, AnswersOffTheCallersThreadAndSaysWhatFailed) {
    HeldHttp http;
    http.pages["http://127.0.0.1:1/shop"] = "<script>shopId=4321;userId=99</script>";
    http.pages["http://127.0.0.1:1/plain"] = "<html>a shop page</html>";
    const struct {
        std::string address, id, failure;
    } cases[] = {
        {"http://127.0.0.1:1/shop", "4321", ""},
        {"http://127.0.0.1:1/plain", "", "页面里没有找到店铺编号"},
        {"http://127.0.0.1:1/missing", "", "店铺首页没有取到（服务器回答 HTTP 404）"},
    };
    for (const auto& c : cases) {
        ShopIdLookup lookup(&http);
        http.hold();
        lookup.start(c.address);  // returns while the page is still on its way
        EXPECT_TRUE(lookup.pending());
        EXPECT_FALSE(lookup.take());
        http.release();
        lookup.wait();
        auto answer = lookup.take();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->address, c.address);
        EXPECT_EQ(answer->id, c.id);
        EXPECT_EQ(answer->failure(), c.failure);
        // take empties the slot, so a second take has nothing to return.
        EXPECT_FALSE(lookup.take()) << "an answer is taken once";
    }
}

// Both starts send a request, but only the answer for the later address is kept; the earlier one
// is dropped rather than overwriting it.
TEST(ShopIdLookup, AnAnswerForAnEarlierAddressIsDropped) {
    HeldHttp http;
    http.pages["http://127.0.0.1:1/old"] = "shopId=1;userId";
    http.pages["http://127.0.0.1:1/new"] = "shopId=2;userId";
    ShopIdLookup lookup(&http);
    http.hold();
    lookup.start("http://127.0.0.1:1/old");
    lookup.start("http://127.0.0.1:1/new");
    EXPECT_EQ(http.requests(2).size(), 2u);
    http.release();
    lookup.wait();
    auto answer = lookup.take();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->id, "2");
    EXPECT_FALSE(lookup.take());
}

// With a null client, start answers at once: nothing is pending, the id is empty and fetched is
// false.
TEST(ShopIdLookup, WithoutAClientAnswersEmptyAtOnce) {
    ShopIdLookup lookup(nullptr);
    lookup.start("http://127.0.0.1:1/shop");
    EXPECT_FALSE(lookup.pending());
    auto answer = lookup.take();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->id, "");
    EXPECT_FALSE(answer->fetched);
}

}  // namespace
}  // namespace qv::test

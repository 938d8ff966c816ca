#pragma once
// Links into the marketplace's own services (chat entry, chat status image,
// add-to-favourites, share) and what they need: the percent encoding of a
// typed account and the numeric shop id cut out of a shop's home page.
#include <string>
#include <string_view>

namespace qv {

class SettingsStore;

// Every byte of the UTF-8 text except ASCII letters, digits, "-" and "." as
// "%XX" with uppercase hex digits; the empty text stays empty.
std::string percentEncode(std::string_view utf8);

// The shop id of a home page: the digits after "shopId" and one separator
// character, up to the first ";userId" after them. Anything else (a marker
// missing, no digits, other characters before ";userId") gives the empty id.
// The page ends at its first zero byte.
std::string shopIdFromPage(std::string_view page);

// The account values the favourites and comment links carry, kept in the
// section "店铺链接" of the settings file; empty until the user fills them.
struct ShopLinkSettings {
    std::string ownerId;    // "ownerid"
    std::string token;      // "_tb_token_"
    std::string recUserId;  // "rec_user_id"
    std::string itemId;     // "itemid"
    std::string spm;        // "spm"
};

inline constexpr const char* kShopLinkSection = "店铺链接";

ShopLinkSettings readShopLinkSettings(const SettingsStore& store);

// The chat service's page for one account; `status` is the query's status
// value (2 for the web chat, 1 for the desktop client). The account is
// percent-encoded here.
std::string chatEntryLink(std::string_view account, int status = 2);

// The online-status picture of an account: `style` is the picture style
// ("s" in the query), `service` the path ("/realonline.aw" or "/online.aw").
inline constexpr const char* kStatusRealOnline = "/realonline.aw";
inline constexpr const char* kStatusOnline = "/online.aw";
std::string chatStatusImage(std::string_view account, int style = 2, const char* service = kStatusOnline);

// The add-to-favourites pop-up of a shop, keys in the order spm, id, itemid,
// itemtype, ownerid, scjjc, _tb_token_. `itemId` is the item number to write
// (the settings' or, where a window says so, the shop id again).
std::string favouritesLink(std::string_view shopId, std::string_view itemId, const ShopLinkSettings& settings);

// The share page of a shop: spm, id, type 10, scene taobao_shop.
std::string shareLink(std::string_view shopId, const ShopLinkSettings& settings);

// The shop's home address on the marketplace's shop domain ("shop" + id).
std::string shopHomeLink(std::string_view shopId);

}  // namespace qv

/*
 * Builds marketplace links as plain strings: account and settings values are percent-encoded, shop
 * ids are inserted as given, and hosts come from the constants below. shopIdFromPage cuts the
 * numeric id out of a fetched page. readShopLinkSettings reads the five account values from the
 * settings file in one load.
 */
#include "core/shop.hpp"

#include "core/profile.hpp"
#include "core/settings.hpp"

namespace qv {
namespace {

constexpr const char* kChatHost = "https://amos.alicdn.com";
constexpr const char* kFavouritesHost = "https://favorite.taobao.com";
constexpr const char* kShareHost = "https://share.taobao.com";
constexpr const char* kShopDomain = ".taobao.com";

// Only letters, digits, '-' and '.' pass. '_', '~' and everything else are encoded, including each
// byte of a multibyte character.
bool isKept(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

std::string percentEncode(std::string_view utf8) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Three output bytes per input byte is the most an encoded byte needs.
    out.reserve(utf8.size() * 3);
    for (char ch : utf8) {
        auto c = static_cast<unsigned char>(ch);
        if (isKept(c)) {
            out += ch;
        } else {
            out += '%';
            // The high nibble comes first, then the low one: byte 0xC3 gives "%C3", and "é" (C3
            // A9) gives "%C3%A9".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string shopIdFromPage(std::string_view page) {
    page = page.substr(0, page.find('\0'));
    const std::string_view marker = "shopId";
    size_t at = page.find(marker);
    if (at == std::string_view::npos) return {};
    // Example: "shopId=123;userId" puts start on '1' and end on ';', giving "123". Only the first
    // "shopId" is tried.
    size_t start = at + marker.size() + 1;  // one separator: '=', ':', '"' ...
    if (start > page.size()) return {};
    size_t end = page.find(";userId", start);
    if (end == std::string_view::npos || end == start) return {};
    std::string_view id = page.substr(start, end - start);
    for (char c : id)
        if (c < '0' || c > '9') return {};
    return std::string(id);
}

ShopLinkSettings readShopLinkSettings(const SettingsStore& store) {
    ShopLinkSettings s;
    // A disabled store gives every field empty.
    if (!store.enabled()) return s;
    // One read of the file for the five keys (a generation asks every time).
    const ProfileFile profile = ProfileFile::load(store.file());
    s.ownerId = profile.get(kShopLinkSection, "ownerid", "");
    s.token = profile.get(kShopLinkSection, "_tb_token_", "");
    s.recUserId = profile.get(kShopLinkSection, "rec_user_id", "");
    s.itemId = profile.get(kShopLinkSection, "itemid", "");
    s.spm = profile.get(kShopLinkSection, "spm", "");
    return s;
}

std::string chatEntryLink(std::string_view account, int status) {
    return std::string(kChatHost) + "/webww/ww.php?ver=3&touid=" + percentEncode(account) +
           "&siteid=cntaobao&status=" + std::to_string(status) + "&charset=utf-8";
}

std::string chatStatusImage(std::string_view account, int style, const char* service) {
    return std::string(kChatHost) + service + "?v=2&uid=" + percentEncode(account) + "&site=cntaobao&s=" +
           std::to_string(style) + "&charset=utf-8";
}

// shopId is not encoded; ids from shopIdFromPage are digits only.
std::string favouritesLink(std::string_view shopId, std::string_view itemId, const ShopLinkSettings& settings) {
    return std::string(kFavouritesHost) + "/popup/add_collection.htm?spm=" + percentEncode(settings.spm) +
           "&id=" + std::string(shopId) + "&itemid=" + percentEncode(itemId) + "&itemtype=0&ownerid=" +
           percentEncode(settings.ownerId) + "&scjjc=2&_tb_token_=" + percentEncode(settings.token);
}

std::string shareLink(std::string_view shopId, const ShopLinkSettings& settings) {
    return std::string(kShareHost) + "/share/addShare.htm?spm=" + percentEncode(settings.spm) + "&id=" +
           std::string(shopId) + "&type=10&scene=taobao_shop";
}

std::string shopHomeLink(std::string_view shopId) {
    return "https://shop" + std::string(shopId) + kShopDomain;
}

}  // namespace qv

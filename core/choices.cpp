/*
 * Holds the combo-box tables that map a shown item text to the value a template needs, plus two
 * standalone rules for link targets and gap heights. Each table is a function-local static built
 * on its first call and returned by reference, so all callers share one copy. Lookups scan the
 * rows in table order, so with a duplicate shown text the first row wins.
 */
#include "core/choices.hpp"

#include <stdexcept>

namespace qv {

std::string ChoiceTable::lookup(std::string_view shown) const {
    for (const auto& [text, value] : rows)
        if (text == shown) return value;
    return {};
}

std::string ChoiceTable::at(int position) const {
    // Both bounds give the empty text: -1 and rows.size() each return {}.
    if (position < 0 || static_cast<size_t>(position) >= rows.size()) return {};
    return rows[static_cast<size_t>(position)].second;
}

std::vector<std::string> ChoiceTable::shownTexts() const {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.first);
    return out;
}

bool ChoiceTable::has(std::string_view shown) const {
    for (const auto& row : rows)
        if (row.first == shown) return true;
    return false;
}

// Each text is tested first, so a misspelt name throws instead of adding a row with an empty
// value; pick({"水平滚动"}) yields one row whose value is scrollx.
ChoiceTable ChoiceTable::pick(const std::vector<std::string>& shown) const {
    ChoiceTable out;
    for (const auto& text : shown) {
        if (!has(text)) throw std::logic_error("no row \"" + text + "\"");
        out.rows.emplace_back(text, lookup(text));
    }
    return out;
}

const ChoiceTable& easingTable() {
    static const ChoiceTable table{{
        {"最原始均速", "easeNone"},
        {"通普滚动", "easeBothe"},
        {"先快后慢(弱)", "easeOut"},
        {"先慢后快(弱)", "easeIn"},
        {"抖动->弹跳", "bounceBoth"},
        {"变幻->弹跳", "bounceOut"},
        {"弹跳->变幻", "bounceIn"},
        {"跑过头->返回", "backOut"},
        {"起步->跑", "backIn"},
        {"变幻->抖动", "elasticOut"},
        {"抖动->变幻", "elasticIn"},
        {"弹性效果", "easeBothStrong"},
        {"先慢后快(强)", "easeInStrong"},
        {"先快后慢(强)", "easeOutStrong"},
    }};
    return table;
}

const ChoiceTable& effectTable() {
    static const ChoiceTable table{{{"普通效果", "none"}, {"淡隐淡现", "fade"}, {"水平滚动", "scrollx"}, {"垂直滚动", "scrolly"}}};
    return table;
}

const ChoiceTable& carouselEffectTable() {
    // Built from effectTable by pick, so the carousel values always match the shared ones; 垂直滚动 is
    // left out.
    static const ChoiceTable table = effectTable().pick({"普通效果", "淡隐淡现", "水平滚动"});
    return table;
}

const ChoiceTable& autoplayTable() {
    static const ChoiceTable table{{{"是", "true"}, {"否", "false"}}};
    return table;
}

const ChoiceTable& showHideTable() {
    static const ChoiceTable table{{{"显示", "block"}, {"隐藏", "none"}}};
    return table;
}

const ChoiceTable& borderStyleTable() {
    static const ChoiceTable table{{{"实线", "solid"}, {"虚线", "dotted"}, {"短线", "dashed"}, {"无边框", "none"}}};
    return table;
}

const ChoiceTable& overlayAnimationTable() {
    // Addresses of the overlay flash animations on the marketplace's static
    // content servers.
    static const ChoiceTable table{{
        {"小雪花", "https://img.alicdn.com/imgextra/quorvel/overlay-snow-small.swf"},
        {"大雪花", "https://img.alicdn.com/imgextra/quorvel/overlay-snow-large.swf"},
        {"元宝", "https://img.alicdn.com/imgextra/quorvel/overlay-ingots.swf"},
        {"烟花", "https://img.alicdn.com/imgextra/quorvel/overlay-fireworks.swf"},
        {"蝴蝶", "https://img.alicdn.com/imgextra/quorvel/overlay-butterflies.swf"},
    }};
    return table;
}

std::string linkOpenAttribute(std::string_view shown) {
    // Only the two exact phrases give the attribute; any other text, the empty one included, gives
    // the empty text.
    return (shown == "新窗口" || shown == "在新窗口") ? "target=\"_blank\"" : "";
}

// Sets gapValue and returns true for the three known texts: "20px" sets "20", and "自定义" with
// custom text "35" sets "35". The custom text is not checked, so an empty box gives an empty
// value. Any other shown text returns false and leaves gapValue untouched.
bool gapHeight(std::string_view shown, std::string_view customText, std::string& gapValue) {
    if (shown == "10px") gapValue = "10";
    else if (shown == "20px") gapValue = "20";
    else if (shown == "自定义") gapValue = std::string(customText);
    else return false;
    return true;
}

}  // namespace qv

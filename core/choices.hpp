#pragma once
// Choice tables shared by many windows: a combo box's shown text mapped to
// the value a template needs.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

struct ChoiceTable {
    std::vector<std::pair<std::string, std::string>> rows;  // shown text -> value

    // Exact, case-sensitive lookup; the empty text when no row matches.
    std::string lookup(std::string_view shown) const;
    // Lookup by item position; the empty text outside the table.
    std::string at(int position) const;
    std::vector<std::string> shownTexts() const;
    bool has(std::string_view shown) const;
    // The rows with these shown texts, in this order (a window's own subset
    // of a shared table). A text that is no row is a fault and throws.
    ChoiceTable pick(const std::vector<std::string>& shown) const;
};

const ChoiceTable& easingTable();        // 切换效果组合框
const ChoiceTable& effectTable();        // 动画效果组合框
// The carousels' 动画效果组合框: "普通效果", "淡隐淡现", "水平滚动".
const ChoiceTable& carouselEffectTable();
const ChoiceTable& autoplayTable();      // 自动轮播组合框
const ChoiceTable& showHideTable();      // ...显隐... combo boxes
const ChoiceTable& borderStyleTable();   // 边框样式组合框
// 加入动画组合框: the five built-in overlay animations (their addresses are
// settings of the program, see overlayAnimationAddress).
const ChoiceTable& overlayAnimationTable();

// Link-open rule: "新窗口" / "在新窗口" give target="_blank", anything else
// nothing.
std::string linkOpenAttribute(std::string_view shown);

// Gap-height rule: "10px" -> "10", "20px" -> "20", "自定义" -> custom text.
// Anything else: nothing, so the caller keeps its previous gap value.
bool gapHeight(std::string_view shown, std::string_view customText, std::string& gapValue);

// The hint text of the custom overlay address box.
inline constexpr std::string_view kCustomAnimationHint = "动画地址";

}  // namespace qv

#pragma once
// The carousel engine of the full-width navigation carousels. Every window of
// the family shares one form, one set of handlers, one carousel template with
// its slide pieces and pop-up arrows, the gap rule and one generation; a
// window definition says only what differs: its navigation block and list
// items, its geometry, its colour pickers and its fill plan.
#include <string>
#include <string_view>
#include <vector>

#include "core/colour.hpp"
#include "core/plan.hpp"
#include "core/registry.hpp"

namespace qv {

class Window;

namespace carousel {

// A carousel's derived values are named by the placeholder words they
// replace: 选择动画 (overlay address), 自动轮播组合框, 箭头显隐组合框,
// 导行显隐组合框, 动画效果, 切换效果, 导行总宽度, 箭头距离, 箭头高度, 模块高度,
// 导行条高度, 导行条高度2.

// The steps every carousel starts with: 选择动画, 模块高度, 停留时间, 切换速度,
// 自动轮播组合框, 箭头显隐组合框, 箭头距离, 箭头高度, 左箭头地址, 右箭头地址,
// 导行显隐组合框.
FillPlan planHead();
// The middle of the number, dot and title carousels: 透明度, 切换效果,
// 导行条高度2, 导行条高度, 动画效果, then the selected colour (colour2Word from
// 颜色选择器2) before the shown colour (colour1Word from 颜色选择器1).
FillPlan planNavigation(const std::string& colour2Word, const std::string& colour1Word);
// The steps every carousel ends with: 轮播图尺寸宽, 轮播图尺寸高, 导行总宽度,
// 图片1 … 图片5, 链接1 … 链接5.
FillPlan planTail();
// 标题1 … 标题5 from their boxes.
FillPlan planTitles();

// The default a colour text gets at generation: when the picker still shows
// its initial colour, or when no colour has been picked (or defaulted) yet.
enum class ColourDefault { WhenInitial, WhenEmpty };

struct Picker {
    std::string name, label;
    Colour initial;
    std::string defaultText;
    ColourDefault rule;
};

struct Arrows {
    double offset, height;
};
// The arrow offset and height from the slide height, the arrow distance box
// and the navigation width.
using ArrowRule = Arrows (*)(double height, double distance, double navigationWidth);
// The pop-up arrows over the slides: offset = round(distance / 2),
// height = round(height / 2 − 25).
Arrows popupArrows(double height, double distance, double navigationWidth);

struct Geometry {
    double itemWidth = 0;       // navigation width per slide
    double navigationRise = 0;  // navigation top = slide height − this
    double underlayRise = 0;    // underlay top = slide height − this
    ArrowRule arrows = popupArrows;
};

struct CarouselSpec {
    std::string caption, title;

    // Form: what differs from the family's form.
    std::string defaultCount;                 // "三图" … "五图"
    std::vector<std::string> samplePictures;  // defaults of 图片1, 图片2, …
    bool arrowDistanceBox = true;             // 箭头距离
    std::string opacityLabel = "透明度";
    std::string opacityDefault = "0.8";
    std::vector<Picker> pickers;              // in the "导行条设置" group, after 透明度
    bool titles = false;                      // 标题1 … 标题5 after the links

    // Controls shown while the navigation is "显示" and hidden for "隐藏".
    std::vector<std::string> navigationBoxes;

    // Template: whether the pop-up arrows float over the slides, the
    // navigation block (holding the placeholders 导行显示 and 导行变色) and
    // one item of each list ("序号" stands for the slide number, "当前类" for
    // the extra class of the first trigger item).
    bool popupArrows = true;
    std::string_view navigation;
    std::string_view triggerItem;
    std::string_view underlayItem;

    Geometry geometry;
    // After the slides and lists are in place, in this order.
    FillPlan plan;
};

WindowDef carouselWindow(CarouselSpec spec);

// The full-width frame around inner (LF line ends, ending with a line end):
// the block of height 模块高度 and the pair of floating blocks that centre
// a 1920 px area on the page.
std::string fullWidthFrame(std::string_view inner);

// Neutral sample addresses the forms start with.
inline constexpr const char* kLeftArrow = "https://img.alicdn.com/imgextra/i1/quorvel/carousel-arrow-left.png";
inline constexpr const char* kRightArrow = "https://img.alicdn.com/imgextra/i1/quorvel/carousel-arrow-right.png";
std::vector<std::string> samplePictures(const std::string& family, int count);

}  // namespace carousel
}  // namespace qv

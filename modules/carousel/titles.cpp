// "标题导行": the carousel with a row of title boxes on a semi-transparent
// bar across the bottom of the slides; the current title is hidden and
// uncovers the highlighted title behind it.
#include "modules/carousel/carousel.hpp"
#include "modules/carousel/engine.hpp"

namespace qv {
namespace {

constexpr const char* kNavigation = R"html(<div style=" display:导行显隐组合框; position:relative; z-index:9999;">
<!--正常显示-->
<ul class="ks-switchable-nav" style="width:导行总宽度px; height:25px; padding:0 650px; margin:0 auto; position:relative; z-index:11; top:导行条高度px;">
导行显示
</ul>
<!--先中显示-->
<ul class="ks-switchable-nav" style="width:导行总宽度px; height:25px; padding:0 650px; margin:0 auto; position:relative; z-index:10; top:导行条高度2px; background-color: rgba(颜色3,透明度);">
导行变色
</ul>
</div>)html";

constexpr const char* kTrigger =
    R"html(<li class="ks-switchable-trigger-internal285当前类" style="cursor:pointer; display:block; width:120px; height:19px; float:left; background:rgb(0,0,0); background:rgb(颜色1); color:#fff; line-height:19px; text-align:center; margin:3px 2px;">标题序号</li>)html";
constexpr const char* kUnderlay =
    R"html(<li style="cursor:pointer; display:block; width:120px; height:19px; float:left; background:rgb(0,0,0); background:rgb(颜色2); color:#fff; line-height:19px; text-align:center; margin:3px 2px;">标题序号</li>)html";

}  // namespace

WindowDef titleCarouselWindow() {
    using namespace carousel;
    CarouselSpec s;
    s.caption = "标题导行";
    s.title = "全屏轮播－标题导行（Quorvel）";
    s.defaultCount = "五图";
    s.samplePictures = samplePictures("titles", 5);
    s.opacityLabel = "背景透明度";
    s.opacityDefault = "0.6";
    s.pickers = {
        {"颜色选择器1", "标题颜色", {255, 0, 0}, "255,0,0", ColourDefault::WhenEmpty},
        {"颜色选择器2", "选中颜色4", {255, 128, 0}, "255,128,0", ColourDefault::WhenEmpty},
        {"颜色选择器3", "背景颜色", {0, 0, 0}, "0,0,0", ColourDefault::WhenEmpty},
    };
    s.titles = true;
    s.navigationBoxes = {"透明度", "颜色选择器1", "颜色选择器2"};
    s.navigation = kNavigation;
    s.triggerItem = kTrigger;
    s.underlayItem = kUnderlay;
    s.geometry.itemWidth = 124;  // a 120 px box with 2 px margin on each side
    s.geometry.navigationRise = 25;
    s.geometry.underlayRise = 50;  // both rows on the bottom 25 px of the slides
    s.plan = concat({
        planHead(),
        planNavigation("颜色2", "颜色1"),
        planTail(),
        planTitles(),
        {colour("颜色3", "颜色选择器3")},
    });
    return carouselWindow(std::move(s));
}

}  // namespace qv

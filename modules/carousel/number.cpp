// "全屏轮播－数字导行": the carousel with a row of numbered squares; the
// square of the current slide is hidden and uncovers the underlay square
// in the second colour behind it.
#include "modules/carousel/carousel.hpp"
#include "modules/carousel/engine.hpp"

namespace qv {
namespace {

constexpr const char* kNavigation = R"html(<div style="opacity:透明度; display:导行显隐组合框; position:relative; z-index:9999;">
<!--正常显示-->
<ul class="ks-switchable-nav" style="display:block; position:relative; margin:0 auto; width:导行总宽度px; height:15px; z-index:11; top:导行条高度px;">
导行显示
</ul>
<!--先中显示-->
<ul class="ks-switchable-nav" style="display:block; position:relative; margin:0 auto; width:导行总宽度px; height:15px; align:center; z-index:10; top:导行条高度2px;">
导行变色
</ul>
</div>)html";

constexpr const char* kTrigger =
    R"html(<li class="ks-switchable-trigger-internal285当前类" style="cursor:pointer;display:block;width:20px; height:20px; float:left; background:rgb(颜色1); color:#fff; line-height:20px; text-align:center; margin:0 2px;">序号</li>)html";
constexpr const char* kUnderlay =
    R"html(<li style="cursor:pointer;display:block;width:20px; height:20px; float:left; background:rgb(颜色2); color:#fff; line-height:20px; text-align:center; margin:0 2px;">序号</li>)html";

}  // namespace

WindowDef numberCarouselWindow() {
    using namespace carousel;
    CarouselSpec s;
    s.caption = "全屏轮播－数字导行";
    s.title = "全屏轮播－数字导行（Quorvel）";
    s.defaultCount = "三图";
    s.samplePictures = samplePictures("number", 3);
    s.pickers = {
        {"颜色选择器1", "显示颜色", {255, 255, 255}, "65,65,65", ColourDefault::WhenInitial},
        {"颜色选择器2", "选中颜色4", {192, 192, 192}, "0,0,0", ColourDefault::WhenInitial},
    };
    s.navigationBoxes = {"透明度", "颜色选择器1", "颜色选择器2"};
    s.navigation = kNavigation;
    s.triggerItem = kTrigger;
    s.underlayItem = kUnderlay;
    s.geometry.itemWidth = 24;  // a 20 px square with 2 px margin on each side
    s.geometry.navigationRise = 35;
    s.geometry.underlayRise = 55;
    s.plan = concat({
        planHead(),
        planNavigation("颜色2", "颜色1"),
        planTail(),
    });
    return carouselWindow(std::move(s));
}

}  // namespace qv

// "圆点导行轮播": the carousel with a row of round dots; the current dot is
// hidden and uncovers the underlay dot in the second colour behind it.
#include "modules/carousel/carousel.hpp"
#include "modules/carousel/engine.hpp"

namespace qv {
namespace {

constexpr const char* kNavigation = R"html(<div style="opacity:透明度; display:导行显隐组合框; position:relative; z-index:9999;">
<!--正常显示-->
<ul class="ks-switchable-nav" style="width:导行总宽度px;height:12px;margin:0 auto;position:relative;z-index:11;top:导行条高度px;">
导行显示
</ul>
<!--先中显示-->
<ul class="ks-switchable-nav" style="width:导行总宽度px;height:12px;margin:0 auto;position:relative;z-index:10;top:导行条高度2px;">
导行变色
</ul>
</div>)html";

constexpr const char* kTrigger =
    R"html(<li class="ks-switchable-trigger-internal285当前类" style="cursor:pointer;display:block;width:12px;height:12px;float:left;margin:0 2px;text-align:center;line-height:12px;color:rgb(圆点颜色1);font-size:28px;">●</li>)html";
constexpr const char* kUnderlay =
    R"html(<li style="cursor:pointer;display:block;width:12px;height:12px;float:left;margin:0 2px;text-align:center;line-height:12px;color:rgb(圆点颜色2);font-size:28px;">●</li>)html";

}  // namespace

WindowDef dotCarouselWindow() {
    using namespace carousel;
    CarouselSpec s;
    s.caption = "圆点导行轮播";
    s.title = "圆点导行轮播（Quorvel）";
    s.defaultCount = "四图";
    s.samplePictures = samplePictures("dots", 4);
    s.pickers = {
        {"颜色选择器1", "圆点显示", {255, 255, 255}, "102,102,102", ColourDefault::WhenEmpty},
        {"颜色选择器2", "圆点选中", {192, 192, 192}, "255,255,255", ColourDefault::WhenEmpty},
    };
    s.navigationBoxes = {"透明度"};
    s.navigation = kNavigation;
    s.triggerItem = kTrigger;
    s.underlayItem = kUnderlay;
    s.geometry.itemWidth = 16;  // a 12 px dot with 2 px margin on each side
    s.geometry.navigationRise = 35;
    s.geometry.underlayRise = 47;  // 12 px higher than its natural place under the trigger row
    s.plan = concat({
        planHead(),
        planNavigation("圆点颜色2", "圆点颜色1"),
        planTail(),
    });
    return carouselWindow(std::move(s));
}

}  // namespace qv

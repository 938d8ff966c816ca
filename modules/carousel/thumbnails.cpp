// "缩略图导行": the carousel with a row of thumbnails of the slides and the
// two arrows on the navigation line beside them; the current thumbnail is
// hidden and uncovers the bordered thumbnail behind it.
#include "modules/carousel/carousel.hpp"
#include "modules/carousel/engine.hpp"

#include "core/text.hpp"

namespace qv {
namespace {

constexpr const char* kNavigation = R"html(<div style=" display:导行显隐组合框; position:relative; z-index:9999; opacity:透明度;">
<!--正常显示-->
<ul class="ks-switchable-nav" style="width:导行总宽度px; height:36px; margin:0 auto; position:relative; z-index:11; top:导行条高度px;">
导行显示
</ul>
<!--左右箭头开始-->
<div class="J_TWidget prev" style="display:箭头显隐组合框; cursor:pointer; position:relative; top:箭头高度px; left:箭头距离px; width:36px; height:36px; z-index:21; float:left;"><img src="左箭头地址" width="36px" height="36px" /></div>
<div class="J_TWidget next" style="display:箭头显隐组合框; cursor:pointer; position:relative; top:箭头高度px; right:箭头距离px; height:36px; z-index:21; float:right;"><img src="右箭头地址" width="36px" height="36px" /></div>
<!--左右箭头结束-->
<!--选中显示-->
<ul class="ks-switchable-nav" style="width:导行总宽度px; height:36px; margin:0 auto; position:relative; z-index:10; top:导行条高度2px;">
导行变色
</ul>
</div>)html";

constexpr const char* kTrigger = R"html(<li class="ks-switchable-trigger-internal285当前类" style="cursor:pointer; display:block; width:115px; height:36px; float:left; margin:0 5px;">
<img src="图片序号" width="115px" height="36px" />
</li>)html";
constexpr const char* kUnderlay = R"html(<li style="cursor:pointer; display:block; width:111px; height:32px; float:left; margin:0 5px; border:2px solid rgb(颜色2);">
<img src="图片序号" width="111px" height="32px" />
</li>)html";

// The arrows stand just outside the thumbnails on a 1920 px line, whatever
// the slide width; they share the underlay's top.
carousel::Arrows arrowsBesideThumbnails(double height, double, double navigationWidth) {
    return {roundToWhole((1920 - navigationWidth - 112) / 2), height - 82};
}

}  // namespace

WindowDef thumbnailCarouselWindow() {
    using namespace carousel;
    CarouselSpec s;
    s.caption = "缩略图导行";
    s.title = "全屏轮播－缩略图导行（Quorvel）";
    s.defaultCount = "五图";
    s.samplePictures = samplePictures("thumbnails", 5);
    s.arrowDistanceBox = false;
    s.pickers = {{"颜色选择器2", "边框颜色", {255, 255, 255}, "255,255,255", ColourDefault::WhenEmpty}};
    s.navigationBoxes = {"颜色选择器2"};
    s.popupArrows = false;
    s.navigation = kNavigation;
    s.triggerItem = kTrigger;
    s.underlayItem = kUnderlay;
    s.geometry.itemWidth = 125;  // 115 px wide with 5 px margin on each side
    s.geometry.navigationRise = 46;
    s.geometry.underlayRise = 82;
    s.geometry.arrows = arrowsBesideThumbnails;
    s.plan = concat({
        planHead(),
        {
            derived("切换效果"),
            derived("导行条高度2"),
            derived("导行条高度"),
            derived("动画效果"),
            colour("颜色2", "颜色选择器2"),
            box("透明度"),
        },
        planTail(),
    });
    return carouselWindow(std::move(s));
}

}  // namespace qv

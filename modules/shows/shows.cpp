/*
 * Registers each item-show window factory under its display name, so a registry can create all
 * eleven show windows.
 */
#include "modules/shows/shows.hpp"

namespace qv {

// The strings here are the registry keys; the window titles come from each factory's own Form.
void registerShowWindows(Registry& registry) {
    registry.add("七图宝贝推荐", sevenPictureWindow);
    registry.add("七图高级展示", sevenPictureAdvancedWindow);
    registry.add("三栏活动导行", threeCellNoticeWindow);
    registry.add("四栏活动导航", fourCellNoticeWindow);
    registry.add("六图活动模块", sixItemActivityWindow);
    registry.add("全能活动模块", allRoundActivityWindow);
    registry.add("八图热销排行", rankingWindow);
    registry.add("十图宝贝秀", tenItemShowWindow);
    registry.add("十二图宝贝秀", twelveItemShowWindow);
    registry.add("二十图宝贝秀", twentyItemShowWindow);
    registry.add("衣服搭配秀", outfitShowWindow);
}

}  // namespace qv

#pragma once
// Item shows, picture recommendation blocks and activity modules for the
// grid pages.
#include "core/registry.hpp"

namespace qv {

WindowDef sevenPictureWindow();         // "七图宝贝推荐"
WindowDef sevenPictureAdvancedWindow(); // "七图高级展示"
WindowDef threeCellNoticeWindow();      // "三栏活动导行"
WindowDef fourCellNoticeWindow();       // "四栏活动导航"
WindowDef sixItemActivityWindow();      // "六图活动模块"
WindowDef allRoundActivityWindow();     // "全能活动模块"
WindowDef rankingWindow();              // "八图热销排行"
WindowDef tenItemShowWindow();          // "十图宝贝秀"
WindowDef twelveItemShowWindow();       // "十二图宝贝秀"
WindowDef twentyItemShowWindow();       // "二十图宝贝秀"
WindowDef outfitShowWindow();           // "衣服搭配秀"

void registerShowWindows(Registry& registry);

}  // namespace qv

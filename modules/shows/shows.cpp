#include "modules/shows/shows.hpp"

namespace qv {

void registerShowWindows(Registry& registry) {
    registry.add(sevenPictureWindow());
    registry.add(sevenPictureAdvancedWindow());
    registry.add(threeCellNoticeWindow());
    registry.add(fourCellNoticeWindow());
    registry.add(sixItemActivityWindow());
    registry.add(allRoundActivityWindow());
    registry.add(rankingWindow());
    registry.add(tenItemShowWindow());
    registry.add(twelveItemShowWindow());
    registry.add(twentyItemShowWindow());
    registry.add(outfitShowWindow());
}

}  // namespace qv

// Sample values the forms start with.
#include <gtest/gtest.h>

#include "core/samples.hpp"

namespace qv {
namespace {

// samplePicture joins the folder, the name, "-WxH", then "-count" only when the count is not 0,
// then the extension, which is jpg unless given. So arrows at 54x102 with count 0 and "png" gives
// "arrows-54x102.png". samplePictures must give distinct names, as the first and third show.
TEST(Samples, PictureNamesCarryTheirSize) {
    EXPECT_EQ(samplePicture("grid-nine", 310, 310, 3), std::string(kSampleFolder) + "grid-nine-310x310-3.jpg");
    EXPECT_EQ(samplePicture("arrows", 54, 102, 0, "png"), std::string(kSampleFolder) + "arrows-54x102.png");
    auto pictures = samplePictures("a", 3, 10, 20);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_NE(pictures[0], pictures[2]);
}

TEST(Samples, FirstDayOfNextMonth) {
    struct Case {
        CalendarDay today;
        int year, month;
    } cases[] = {
        {{2026, 12, 14}, 2027, 1},  // over the year's end
        {{2026, 1, 31}, 2026, 2},
        {{2024, 2, 29}, 2024, 3},
        {{2026, 11, 1}, 2026, 12},
    };
    // Each case must land on day 1 of the month after today. December 14 of 2026 rolls into
    // January 2027, and a leap day still gives March.
    for (const auto& c : cases) {
        CalendarDay next = firstDayOfNextMonth(c.today);
        EXPECT_EQ(next.year, c.year) << c.today.year << "-" << c.today.month;
        EXPECT_EQ(next.month, c.month) << c.today.year << "-" << c.today.month;
        EXPECT_EQ(next.day, 1);
    }
    // The real date varies from run to run, so localToday is only checked for a plausible year and
    // a month from 1 to 12.
    CalendarDay today = localToday();
    EXPECT_GE(today.year, 2024);
    EXPECT_TRUE(today.month >= 1 && today.month <= 12);
}

}  // namespace
}  // namespace qv

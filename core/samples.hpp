#pragma once
// Neutral sample addresses the forms start with: pictures of ours on the
// marketplace's picture host, their size written in the file name
// ("…/quorvel/grid-nine-310x310-3.jpg"), so the preview pages can draw a
// stand-in of the right size where no such picture exists.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The folder of our samples on the picture host (ends with "/").
inline constexpr std::string_view kSampleFolder = "https://img.alicdn.com/imgextra/i2/quorvel/";

// kSampleFolder + name + "-WxH" + ("-n" when n > 0) + "." + extension.
std::string samplePicture(std::string_view name, int width, int height, int n = 0, std::string_view extension = "jpg");
// Pictures 1 … count of one size.
std::vector<std::string> samplePictures(std::string_view name, int count, int width, int height,
                                        std::string_view extension = "jpg");

// A day of the calendar, month and day counted from 1.
struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
};
// The first day of the month after the one `today` lies in: a sample end
// time that lies ahead, so a countdown counts down from its first preview.
CalendarDay firstDayOfNextMonth(CalendarDay today);
// Today by the machine's clock and time zone.
CalendarDay localToday();

}  // namespace qv

/*
 * Builds sample picture addresses and sample calendar days. samplePicture puts the size, and an
 * optional picture number, into the file name, and samplePictures numbers pictures from 1. The
 * date helpers give today by local time and the first day of the following month.
 */
#include "core/samples.hpp"

#include <ctime>

namespace qv {

std::string samplePicture(std::string_view name, int width, int height, int n, std::string_view extension) {
    std::string out(kSampleFolder);
    out.append(name);
    out += "-" + std::to_string(width) + "x" + std::to_string(height);
    // n = 3 for "grid-nine" at 310×310 gives "grid-nine-310x310-3.jpg"; n = 0 leaves out "-3".
    if (n > 0) out += "-" + std::to_string(n);
    out += ".";
    out.append(extension);
    return out;
}

std::vector<std::string> samplePictures(std::string_view name, int count, int width, int height, std::string_view extension) {
    std::vector<std::string> out;
    for (int n = 1; n <= count; ++n) out.push_back(samplePicture(name, width, height, n, extension));
    return out;
}

CalendarDay firstDayOfNextMonth(CalendarDay today) {
    CalendarDay next;
    // December rolls over to January of the next year. Any month above 12 is treated the same way.
    next.year = today.month >= 12 ? today.year + 1 : today.year;
    next.month = today.month >= 12 ? 1 : today.month + 1;
    next.day = 1;
    return next;
}

CalendarDay localToday() {
    std::time_t now = std::time(nullptr);
    // read at once: the result lives in a buffer the library shares
    const std::tm* local = std::localtime(&now);
    CalendarDay today;
    // When localtime fails, the day stays all zero.
    if (local) {
        // tm_year counts years from 1900, and tm_mon counts months from 0.
        today.year = local->tm_year + 1900;
        today.month = local->tm_mon + 1;
        today.day = local->tm_mday;
    }
    return today;
}

}  // namespace qv

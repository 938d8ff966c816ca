/*
 * Converts colour-picker values between Colour and hex or decimal text, and parses either form
 * back.
 */
#include "core/colour.hpp"

#include <charconv>
#include <cstdio>

namespace qv {

std::string colourToHex(Colour c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.red, c.green, c.blue);
    return buffer;
}

std::string colourToRgb(Colour c) {
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

std::optional<Colour> parseColour(std::string_view text) {
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    // Six characters with no comma are read as hex; a six-character text with commas, such as
    // "1,2,33", falls through to the decimal form.
    if (text.size() == 6 && text.find(',') == std::string_view::npos) {
        unsigned value = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + 6, value, 16);
        // from_chars must consume all six digits, so "12G456" or a sign fails instead of giving a
        // partial value.
        if (ec != std::errc() || ptr != text.data() + 6) return std::nullopt;
        return Colour{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>((value >> 8) & 0xFF), static_cast<uint8_t>(value & 0xFF)};
    }
    int channels[3];
    for (int k = 0; k < 3; ++k) {
        size_t comma = text.find(',');
        std::string_view part = k < 2 ? text.substr(0, comma) : text;
        // The first two channels need a following comma and every part must be non-empty, so
        // "1,,3" and "1,2" fail; the third part is the whole rest, so "1,2,3,4" fails when it is
        // parsed.
        if ((k < 2 && comma == std::string_view::npos) || part.empty()) return std::nullopt;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), channels[k]);
        if (ec != std::errc() || ptr != part.data() + part.size() || channels[k] < 0 || channels[k] > 255) return std::nullopt;
        if (k < 2) text.remove_prefix(comma + 1);
    }
    return Colour{static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]), static_cast<uint8_t>(channels[2])};
}

}  // namespace qv

#pragma once
// Colour texts of the colour pickers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct Colour {
    uint8_t red = 0, green = 0, blue = 0;
    // The colour-reference layout: blue * 65536 + green * 256 + red.
    uint32_t ref() const { return static_cast<uint32_t>(blue) << 16 | static_cast<uint32_t>(green) << 8 | red; }
    static Colour fromRef(uint32_t ref) {
        return {static_cast<uint8_t>(ref & 0xFF), static_cast<uint8_t>((ref >> 8) & 0xFF), static_cast<uint8_t>((ref >> 16) & 0xFF)};
    }
    bool operator==(const Colour&) const = default;
};

// Six uppercase hex digits, red, green, blue, without "#": FF8800.
std::string colourToHex(Colour c);
// Decimal red,green,blue without spaces: 255,136,0.
std::string colourToRgb(Colour c);

// Reads "RRGGBB" (an optional leading "#") or "r,g,b"; nothing for other texts.
std::optional<Colour> parseColour(std::string_view text);

}  // namespace qv

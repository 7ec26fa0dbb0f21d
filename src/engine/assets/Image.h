#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sawline {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Pixel&) const = default;
};

// A picture in memory. As on the screen y points up: row 0 is the bottom row, which a PNG stores last.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // Nothing when the bytes are not a whole PNG of a sensible size.
    static std::optional<Image> DecodePng(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    // Throws for a point outside the picture.
    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    bool operator==(const Image&) const = default;

private:
    size_t IndexOf(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace sawline

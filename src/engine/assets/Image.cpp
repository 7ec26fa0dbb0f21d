/*
 * Holds pixels in rows from the bottom up and converts them from and to PNG through SDL surfaces,
 * whose rows run from the top down. Both directions copy row by row through RowFromBottom, which
 * does the flip. Decoding reports bad bytes with an empty result, while encoding and wrong
 * coordinates throw.
 */
#include "engine/assets/Image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace sawline {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

// At this limit, 8192 by 8192 pixels of four bytes take 256 MiB.
constexpr std::uint32_t maxSide = 8192;

// A few damaged bytes in the header could otherwise ask for gigabytes.
bool DeclaresSensibleSize(std::string_view png)
{
    // A PNG starts with 8 bytes of signature, then 4 of chunk length and 4 of chunk type; width
    // and height follow.
    constexpr size_t sizeOffset = 16;
    std::uint32_t sides[2];
    if (png.size() < sizeOffset + sizeof sides)
        return false;
    // Copied because the text may not be aligned for 32-bit reads. PNG stores its numbers with the
    // high byte first, hence the swap.
    std::memcpy(sides, png.data() + sizeOffset, sizeof sides);
    return SDL_SwapBE32(sides[0]) <= maxSide && SDL_SwapBE32(sides[1]) <= maxSide;
}

std::byte* RowFromBottom(SDL_Surface& surface, int y)
{
    // The pitch is a row's length in bytes and may include padding, so it can't be replaced by the
    // width times the pixel size. With three rows, y 0 is stored row 2.
    return static_cast<std::byte*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

Stream StreamInto(std::string& bytes)
{
    Stream stream(SDL_AllocRW(), SDL_FreeRW);
    // The stream keeps just a pointer, so the string must outlive it.
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL takes a smaller count as a failed write.
        return count;
    };
    return stream;
}

} // namespace

Image::Image(int width, int height, Pixel fill) : width(width), height(height)
{
    // Must come before the casts below, which would turn a negative side into a huge count. A side
    // of 0 is allowed and gives no pixels.
    if (width < 0 || height < 0)
        throw std::invalid_argument(fmt::format("An image cannot be {}x{}", width, height));
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

std::optional<Image> Image::DecodePng(std::string_view bytes)
{
    if (!DeclaresSensibleSize(bytes))
        return std::nullopt;
    // The stream reads the caller's bytes in place, without a copy.
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    const Surface stored(IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface);
    if (!stored)
        return std::nullopt;
    // Palette, grey and other forms all become RGBA32, whose byte order in memory is that of
    // Pixel, so rows can be copied whole.
    const Surface surface(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface)
        return std::nullopt;

    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.At(0, y), RowFromBottom(*surface, y), sizeof(Pixel) * static_cast<size_t>(image.width));
    return image;
}

std::string Image::EncodePng() const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // An image without pixels has no first pixel for At to return, and PNG does not allow a side
    // of 0.
    if (!surface || pixels.empty())
        throw std::runtime_error(fmt::format("Could not encode a {}x{} PNG", width, height));
    for (int y = 0; y < height; ++y)
        std::memcpy(RowFromBottom(*surface, y), &At(0, y), sizeof(Pixel) * static_cast<size_t>(width));

    std::string bytes;
    // The 0 leaves the stream open for its owner to free, which happens at the end of this full
    // expression, after the writing.
    if (IMG_SavePNG_RW(surface.get(), StreamInto(bytes).get(), 0) != 0)
        throw std::runtime_error(fmt::format("Could not encode a PNG: {}", SDL_GetError()));
    return bytes;
}

size_t Image::IndexOf(int x, int y) const
{
    // Each coordinate is checked by itself: in a 4x3 image (4, 0) would otherwise quietly reach
    // index 4, which is (0, 1).
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range(fmt::format("({}, {}) lies outside a {}x{} image", x, y, width, height));
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

} // namespace sawline

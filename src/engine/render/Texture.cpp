/*
 * Keeps a picture in memory and brings the graphics card's copy up to date on demand. SetPixels
 * only changes the memory and marks the card's copy as old; OnGpu makes the texture object at its
 * first call and uploads when the mark says so. Several changes between two draws thus cost one
 * upload, though of the whole picture.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Image.h"
#include "engine/render/gl/TextureObject.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace sawline {

const std::shared_ptr<const Texture>& Texture::White()
{
    static const auto white = std::make_shared<const Texture>(Image(1, 1, {255, 255, 255}), TextureFilter::Nearest);
    return white;
}

Texture::Texture(int width, int height, TextureFormat format, TextureFilter filter, TextureWrap wrap)
    : width(width), height(height), format(format), filter(filter), wrap(wrap)
{
    // Checked before the sizes become unsigned, where a negative one would turn into a huge
    // allocation.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A texture needs at least one pixel");
    pixels.resize(size_t(width) * size_t(height) * BytesPerPixel());
}

Texture::Texture(const Image& image, TextureFilter filter, TextureWrap wrap)
    : Texture(image.Width(), image.Height(), TextureFormat::Rgba, filter, wrap)
{
    std::memcpy(pixels.data(), image.Pixels().data(), pixels.size());
}

void Texture::SetPixels(std::span<const std::uint8_t> bytes)
{
    SetPixels(0, 0, width, height, bytes);
}

void Texture::SetPixels(int x, int y, int regionWidth, int regionHeight, std::span<const std::uint8_t> bytes)
{
    const size_t rowSize = size_t(regionWidth) * BytesPerPixel();
    const bool isInside =
        std::min({x, y, regionWidth, regionHeight}) >= 0 && x + regionWidth <= width && y + regionHeight <= height;
    // The bytes must fill the region exactly, with no padding between rows. An empty region with
    // no bytes passes.
    if (!isInside || bytes.size() != rowSize * size_t(regionHeight))
        throw std::invalid_argument("The pixels do not fit the texture");

    for (int row = 0; row < regionHeight; ++row) {
        // In an Rgba texture 10 pixels wide, row 1 of a region at x = 2, y = 3 starts at byte (4 *
        // 10 + 2) * 4 = 168.
        const size_t start = size_t((y + row) * width + x) * BytesPerPixel();
        std::ranges::copy(bytes.subspan(size_t(row) * rowSize, rowSize), pixels.data() + start);
    }
    isUploaded = false;
}

gl::TextureObject& Texture::OnGpu() const
{
    if (!object)
        object = std::make_shared<gl::TextureObject>(*this);
    // The exchange reads the mark and sets it in one go, so the next call skips the upload until
    // SetPixels clears it.
    if (!std::exchange(isUploaded, true))
        object->Upload(*this);
    return *object;
}

} // namespace sawline

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace sawline {

class Image;

namespace gl {
class TextureObject;
}

// Shaders read the one channel of `Alpha` as white with that alpha.
enum class TextureFormat { Rgba, Alpha };
enum class TextureFilter { Nearest, Bilinear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

// A picture for shaders, eight bits a channel. The first row of its pixels is the bottom one, at v = 0.
class Texture {
public:
    // One white texel, which also stands in for a texture that is not set.
    static const std::shared_ptr<const Texture>& White();

    // All pixels start as zero.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba,
            TextureFilter filter = TextureFilter::Bilinear, TextureWrap wrap = TextureWrap::Clamp);
    explicit Texture(const Image& image, TextureFilter filter = TextureFilter::Bilinear,
                     TextureWrap wrap = TextureWrap::Clamp);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replace all pixels, or those of a rectangle. The graphics card gets them when the texture is next drawn.
    void SetPixels(std::span<const std::uint8_t> bytes);
    void SetPixels(int x, int y, int regionWidth, int regionHeight, std::span<const std::uint8_t> bytes);
    std::span<const std::uint8_t> Pixels() const { return pixels; }

    gl::TextureObject& OnGpu() const;

    const int width;
    const int height;
    const TextureFormat format;
    const TextureFilter filter;
    const TextureWrap wrap;

private:
    size_t BytesPerPixel() const { return format == TextureFormat::Rgba ? 4 : 1; }

    std::vector<std::uint8_t> pixels;
    mutable std::shared_ptr<gl::TextureObject> object;
    mutable bool isUploaded = false;
};

} // namespace sawline

/*
 * Turns SVG drawings into textures at the resolution they are drawn at. Load puts the palette into
 * the text, reads the size and borders, and keeps the result in a map for the whole process.
 * Copies of a sprite share one Source, so a raster made through one copy serves the others.
 * TextureAt makes and caches the rasters, and PackedAt places them on the pages of one atlas. A
 * sprite made from a texture bypasses both steps, and an empty sprite is drawn as white.
 */
#include "engine/canvas/Sprite.h"

#include "engine/assets/Assets.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <sstream>

namespace sawline {

// The const methods of Sprite fill the caches in here, which they can because a sprite holds only
// a pointer to it.
struct Sprite::Source {
    std::string file;
    std::string svg;
    Vec2 size;
    Insets border;
    std::shared_ptr<const Texture> fixedTexture;
    std::map<std::pair<int, TextureWrap>, std::shared_ptr<const Texture>> rasters; // by the scale's power of two
    // The plain pointers stay valid as keys because rasters keeps those textures alive.
    std::map<const Texture*, TextureRegion> packedRasters;
};

namespace {

constexpr int smallestPower = -3;
constexpr float largestSide = 2048;

// The attribute's value on the root element, as a stream of numbers.
std::istringstream RootAttribute(const std::string& svg, std::string_view name)
{
    const size_t root = svg.find("<svg");
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t start = svg.find(opening, root);
    // Catches an attribute that is missing or belongs to a later element. The empty stream then
    // leaves the caller's numbers as they were.
    if (start >= svg.find('>', root))
        return {};
    const size_t value = start + opening.size();
    return std::istringstream(svg.substr(value, svg.find('"', value) - value));
}

void Recolor(std::string& svg, const Sprite::Palette& palette)
{
    for (const auto& [name, color] : palette) {
        const std::string variable = fmt::format("var(--{})", name);
        // Alpha is dropped. An orange of (1, 0.5, 0) becomes #ff8000.
        const std::string hex = fmt::format("#{:02x}{:02x}{:02x}", RoundToInt(Clamp01(color.r) * 255),
                                            RoundToInt(Clamp01(color.g) * 255), RoundToInt(Clamp01(color.b) * 255));
        for (size_t at = 0; (at = svg.find(variable, at)) != std::string::npos;)
            svg.replace(at, variable.size(), hex);
    }
}

std::shared_ptr<const Texture> Rasterize(const std::string& file, const std::string& svg, Vec2Int size,
                                         TextureWrap wrap)
{
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_FreeRW);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y), SDL_FreeSurface);
    if (!surface)
        throw DataError(fmt::format("{}: {}", file, SDL_GetError()));

    auto texture =
        std::make_shared<Texture>(surface->w, surface->h, TextureFormat::Rgba, TextureFilter::Bilinear, wrap);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // The surface starts with its top row, which goes to the highest y of the texture. Rows are
    // stepped by pitch, as they may be padded.
    for (int y = surface->h - 1; y >= 0; --y, row += surface->pitch)
        texture->SetPixels(0, y, surface->w, 1, {row, static_cast<size_t>(surface->w) * 4});
    return texture;
}

} // namespace

Sprite Sprite::Load(std::string_view name, const Palette& palette)
{
    static std::unordered_map<std::string, Sprite> loaded;
    std::string key(name);
    // The palette is an ordered map, so equal palettes give the same key.
    for (const auto& [colorName, color] : palette)
        key += ' ' + colorName + color.ToHex();
    if (const auto known = loaded.find(key); known != loaded.end())
        return known->second;

    auto source = std::make_shared<Source>();
    source->file = fmt::format("icons/{}.svg", name);
    source->svg = Assets::ReadText(source->file);
    Recolor(source->svg, palette);
    RootAttribute(source->svg, "width") >> source->size.x;
    RootAttribute(source->svg, "height") >> source->size.y;
    if (source->size.x <= 0 || source->size.y <= 0)
        throw DataError(fmt::format("{}: the drawing needs a width and a height", source->file));
    Insets& border = source->border;
    // The attribute's order differs from that of the members of Insets. Without the attribute the
    // borders stay 0.
    RootAttribute(source->svg, "data-slice") >> border.left >> border.top >> border.right >> border.bottom;

    // Entered only after everything above has succeeded, so a failed load leaves nothing behind
    // and is tried again next time.
    Sprite& sprite = loaded[key];
    sprite.source = std::move(source);
    return sprite;
}

Sprite Sprite::FromTexture(std::shared_ptr<const Texture> texture)
{
    Sprite sprite;
    sprite.source = std::make_shared<Source>();
    sprite.source->size = Vec2(texture->width, texture->height);
    sprite.source->fixedTexture = std::move(texture);
    return sprite;
}

Vec2 Sprite::Size() const
{
    // An empty sprite counts as 1 by 1, so that callers can divide by its size.
    return source ? source->size : Vec2(1);
}

Insets Sprite::Border() const
{
    return source ? source->border : Insets();
}

std::shared_ptr<const Texture> Sprite::TextureAt(float pixelsPerUnit, TextureWrap wrap) const
{
    if (!source)
        return Texture::White();
    if (source->fixedTexture)
        return source->fixedTexture;

    // A raster is never shrunk by more than half, so it needs no mipmaps. The slack keeps a pulse on one raster.
    constexpr float slack = 0.15f;
    // Keeps the longer side within the limit: for a drawing 100 wide, log2(20.48) rounds down to
    // 4, which is 1600 pixels.
    const int largestPower = FloorToInt(std::log2(largestSide / std::max(source->size.x, source->size.y)));
    // Rounds up to the next power of two, less the slack: 1.1 pixels per unit still uses the
    // raster at scale 1, while 1.2 uses the one at scale 2.
    const int power = Clamp(CeilToInt(std::log2(pixelsPerUnit) - slack), smallestPower, largestPower);
    // A reference into the map, so the assignment below fills the cache. If rasterising throws,
    // the entry stays null and the next call tries again.
    std::shared_ptr<const Texture>& raster = source->rasters[{power, wrap}];
    if (!raster)
        raster = Rasterize(source->file, source->svg, Vec2Int(glm::ceil(source->size * std::ldexp(1.0f, power))), wrap);
    return raster;
}

TextureRegion Sprite::PackedAt(float pixelsPerUnit) const
{
    static SpriteAtlas atlas;
    if (!source) {
        static const TextureRegion white = atlas.Add(Texture::White());
        return white;
    }
    const auto raster = TextureAt(pixelsPerUnit);
    // A given texture is used directly, since a copy on a page would not follow later changes to
    // it.
    if (source->fixedTexture)
        return {raster};
    // Each raster is packed once, so one drawing can occupy several places at different scales.
    TextureRegion& region = source->packedRasters[raster.get()];
    if (!region.texture)
        region = atlas.Add(raster);
    return region;
}

void ReadJson(const JsonReader& reader, Sprite& result)
{
    const auto name = reader.Read<std::string>();
    try {
        result = Sprite::Load(name);
    } catch (const DataError& error) {
        // Passes a failed load on to the reader, which knows where in the data the name stood.
        reader.Fail(error.what());
    }
}

} // namespace sawline

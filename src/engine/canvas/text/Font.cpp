/*
 * Opens fonts with FreeType and turns characters into distance-field pictures, which all fonts
 * pack into one shared atlas. Advance and PictureOf work out a character at its first request and
 * keep the result, even an empty one. Measures are stored in ems, independent of the pixel size
 * used for rendering. PrepareNextGlyph does one character per call, which spreads the cost over
 * many calls.
 */
#include "engine/canvas/text/Font.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <fmt/core.h>

#include <cmath>

namespace sawline {
namespace {

constexpr int pixelsPerEm = 56;
const int fieldPixels = static_cast<int>(std::lround(Font::fieldReach * pixelsPerEm));

// Hands out room in the atlas, row by row.
struct GlyphAtlas {
    static inline const Vec2Int size{2048, 1024};

    std::shared_ptr<Texture> texture = std::make_shared<Texture>(size.x, size.y, TextureFormat::Alpha);
    Vec2Int cursor{0};
    int rowHeight = 0;

    std::optional<Vec2Int> Reserve(Vec2Int room)
    {
        // A full row ends here. The next one starts above its tallest glyph, and its own height
        // counts from 0 again.
        if (cursor.x + room.x > size.x)
            cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
        if (cursor.y + room.y > size.y)
            return std::nullopt;
        rowHeight = std::max(rowHeight, room.y);
        return std::exchange(cursor, cursor + Vec2Int(room.x, 0));
    }
};

GlyphAtlas& SharedAtlas()
{
    static GlyphAtlas atlas;
    return atlas;
}

// Made before any font, and so released after the last.
FT_Library Library()
{
    static const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library(
        [] {
            FT_Library created = nullptr;
            if (FT_Init_FreeType(&created) != 0)
                throw std::runtime_error("The font library could not start");
            // Sets how far the field extends around a glyph, for FreeType's renderer that works
            // from bitmaps. It has to happen before the first glyph is rendered.
            FT_Property_Set(created, "bsdf", "spread", &fieldPixels);
            return created;
        }(),
        FT_Done_FreeType);
    return library.get();
}

} // namespace

Font& Font::Get(Typeface typeface)
{
    static Font body("Body");
    static Font title("Title");
    return typeface == Typeface::Title ? title : body;
}

std::shared_ptr<const Texture> Font::Atlas()
{
    return SharedAtlas().texture;
}

namespace {

bool isPreparingGlyphs = false;

} // namespace

void Font::BeginPreparingGlyphs()
{
    isPreparingGlyphs = true;
}

void Font::PrepareNextGlyph()
{
    constexpr std::string_view common = "0123456789+%./()etaoinsrhldcumfpgwybvkxjqzETAOINSRHLDCUMFPGWYBVKXJQZ";
    static size_t prepared = 0;
    if (!isPreparingGlyphs || prepared == 2 * common.size())
        return;
    // The first pass through the characters fills the body font, the second the title font.
    Get(prepared < common.size() ? Typeface::Body : Typeface::Title).PictureOf(common[prepared % common.size()]);
    ++prepared;
}

Font::Font(std::string_view name)
{
    const std::filesystem::path file = Assets::ProgramFolder() / "fonts" / fmt::format("{}.font", name);
    FT_Face opened = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &opened) != 0)
        throw std::runtime_error(fmt::format("{}: the font cannot be read", file.string()));
    face.reset(opened, FT_Done_Face);
    FT_Set_Pixel_Sizes(opened, 0, pixelsPerEm);
    FT_Load_Char(opened, 'H', FT_LOAD_NO_SCALE);
    // Unscaled metrics are in font units, so an H that rises 700 of 1000 units gives 0.7.
    capitalHeight = static_cast<float>(opened->glyph->metrics.horiBearingY) / opened->units_per_EM;
}

bool Font::Has(char32_t character) const
{
    return FT_Get_Char_Index(face.get(), character) != 0;
}

float Font::Advance(char32_t character)
{
    const auto [entry, isNew] = advances.try_emplace(character);
    // A character that fails to load keeps the zero from try_emplace and is not tried again.
    if (isNew && FT_Load_Char(face.get(), character, FT_LOAD_NO_SCALE) == 0)
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    return entry->second;
}

const Font::Picture& Font::PictureOf(char32_t character)
{
    const auto [entry, isNew] = pictures.try_emplace(character);
    if (isNew)
        entry->second = Render(character);
    return entry->second;
}

Font::Picture Font::Render(char32_t character)
{
    // The field is made from a bitmap: made from the outline, it breaks where contours overlap.
    const FT_GlyphSlot glyph = face->glyph;
    // The order matters: loading draws a plain bitmap into the slot, and the second call replaces
    // it with the field. A blank such as the space has no width and gets an empty picture.
    if (FT_Load_Char(face.get(), character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || glyph->bitmap.width == 0 ||
        FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF) != 0)
        return {};

    const Vec2Int size(glyph->bitmap.width, glyph->bitmap.rows);
    GlyphAtlas& atlas = SharedAtlas();
    // One spare pixel to the right and above separates neighbours in the atlas.
    const std::optional<Vec2Int> corner = atlas.Reserve(size + 1);
    if (!corner) {
        Log::Warning(fmt::format("The glyph atlas has no room for U+{:04X}", static_cast<unsigned>(character)));
        return {};
    }
    const std::uint8_t* row = glyph->bitmap.buffer;
    // FreeType's first row is the top one, so it goes to the highest y.
    for (int y = size.y - 1; y >= 0; --y, row += glyph->bitmap.pitch)
        atlas.texture->SetPixels(corner->x, corner->y + y, size.x, 1, {row, static_cast<size_t>(size.x)});

    // The lower left corner relative to the pen. With a top of 40 and a height of 50 it lies at
    // -10 pixels, about -0.18 em.
    const Vec2 origin(glyph->bitmap_left, glyph->bitmap_top - size.y);
    return {{origin / float{pixelsPerEm}, (origin + Vec2(size)) / float{pixelsPerEm}},
            {Vec2(*corner) / Vec2(GlyphAtlas::size), Vec2(*corner + size) / Vec2(GlyphAtlas::size)}};
}

} // namespace sawline

#pragma once

#include "engine/assets/Describe.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <unordered_map>

struct FT_FaceRec_;

namespace sawline {

class Texture;

enum class Typeface { Body, Title };
BOOST_DESCRIBE_ENUM(Typeface, Body, Title)

// One typeface, measured in ems. Its glyphs become distance fields in a shared atlas when they are first drawn.
class Font {
public:
    // How far the distance field reaches beyond a glyph's edge, in ems.
    static constexpr float fieldReach = 12.0f / 56;

    // The field around the glyph, from its point on the baseline. Empty for a blank.
    struct Picture {
        Rect bounds;
        Rect uv;
    };

    static Font& Get(Typeface typeface);
    static std::shared_ptr<const Texture> Atlas();
    // Makes one more of the common glyphs, so that a screen full of new words does not stall when it first opens. Once
    // something has been drawn, each frame makes one, whether it is drawn or not; before, none does.
    static void BeginPreparingGlyphs();
    static void PrepareNextGlyph();

    explicit Font(std::string_view name);

    float CapitalHeight() const { return capitalHeight; }
    bool Has(char32_t character) const;
    float Advance(char32_t character);
    const Picture& PictureOf(char32_t character);

private:
    Picture Render(char32_t character);

    std::shared_ptr<FT_FaceRec_> face;
    float capitalHeight = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Picture> pictures;
};

} // namespace sawline

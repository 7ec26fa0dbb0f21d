#pragma once

#include "engine/assets/Assets.h"
#include "engine/canvas/text/TextStyle.h"

namespace sawline {

// A family of colours. Green buys, grey is out of reach, gold is free, red closes, blue is any other action.
// The last four are surfaces.
enum class Tone { Green, Grey, Gold, Red, Blue, Violet, Orange, Panel, Cream, Dark, Backdrop };
BOOST_DESCRIBE_ENUM(Tone, Green, Grey, Gold, Red, Blue, Violet, Orange, Panel, Cream, Dark, Backdrop)

// What a text is for, which decides its typeface and size. Only a paragraph wraps.
enum class TextRole { Small, Paragraph, Label, Heading, Title, Banner };
BOOST_DESCRIBE_ENUM(TextRole, Small, Paragraph, Label, Heading, Title, Banner)

// Flat is outlined without the shadow; Ink is dark and plain, for cream surfaces.
enum class TextFinish { Outlined, Flat, Gold, Diamond, Ink };
BOOST_DESCRIBE_ENUM(TextFinish, Outlined, Flat, Gold, Diamond, Ink)

struct Swatch {
    Color light;
    Color face;
    Color shade;
    Color outline;
};
BOOST_DESCRIBE_STRUCT(Swatch, (), (light, face, shade, outline))

struct TextRoleStyle {
    Typeface typeface = Typeface::Body;
    float size = 40;
};
BOOST_DESCRIBE_STRUCT(TextRoleStyle, (), (typeface, size))

// The colours and letters of the whole interface.
struct Theme {
    static constexpr auto file = "config/Theme.json";

    OrderedMap<Tone, Swatch> tones;
    std::array<Tone, 5> rarities{}; // from common to legendary
    OrderedMap<TextRole, TextRoleStyle> textRoles;
    OrderedMap<TextFinish, TextLook> textFinishes;
    float smallestText = 32; // a text that does not fit shrinks down to this
    Color dimmer;
    Color rays;
    Color windowBackdrop; // around the game, in a window of another shape
    float pressedScale = 1;
    float pressDuration = 0;
    float releaseDuration = 0;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Theme, (),
                      (tones, rarities, textRoles, textFinishes, smallestText, dimmer, rays, windowBackdrop,
                       pressedScale, pressDuration, releaseDuration))

const Swatch& SwatchOf(Tone tone);
TextFormat FormatOf(TextRole role);
const TextLook& LookOf(TextFinish finish);

// White letters in the outline colour of the surface that they stand on.
TextLook LookOn(Tone surface);

// Takes a rarity or its number, 0 to 4.
Tone RarityTone(auto rarity)
{
    return Config<Theme>().rarities.at(static_cast<size_t>(rarity));
}

} // namespace sawline

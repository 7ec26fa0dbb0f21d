#pragma once

#include "engine/canvas/Place.h"
#include "engine/canvas/SpriteAtlas.h"
#include "engine/math/Color.h"

#include <map>
#include <string_view>

namespace sawline {

class JsonReader;

// A picture for the interface: a drawing from data/icons, or a texture. Copies are cheap and share it.
//
// A drawing is an SVG file whose width and height are reference pixels. `data-slice="left top right bottom"` on its
// root marks borders that do not stretch, and `var(--name)` stands for a colour of the palette it is loaded with.
class Sprite {
public:
    using Palette = std::map<std::string, Color>;

    // Reads data/icons/<name>.svg, once per process and palette. Nothing is rasterised before it is drawn.
    static Sprite Load(std::string_view name, const Palette& palette = {});
    static Sprite FromTexture(std::shared_ptr<const Texture> texture);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    Vec2 Size() const;
    Insets Border() const;

    // A texture that is sharp when one unit of the sprite's size covers that many screen pixels. Alpha is straight.
    std::shared_ptr<const Texture> TextureAt(float pixelsPerUnit, TextureWrap wrap = TextureWrap::Clamp) const;
    // The same picture on a page that it shares with other sprites.
    TextureRegion PackedAt(float pixelsPerUnit) const;

private:
    struct Source;

    std::shared_ptr<Source> source;
};

// Data files give a sprite by its name, such as "coin".
void ReadJson(const JsonReader& reader, Sprite& result);

} // namespace sawline

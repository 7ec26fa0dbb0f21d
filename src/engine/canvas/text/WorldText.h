#pragma once

#include "engine/canvas/text/TextLayout.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace sawline {

// Text in the world, read from its object's -z side. The format's size is in world units, and its alignment is the
// point of the text that stands on the object.
class WorldText : public Drawable {
public:
    explicit WorldText(std::string text = {}, TextFormat format = {.size = 0.5f}, TextLook look = {})
        : text(std::move(text)), format(format), look(look)
    {
    }

    std::string text;
    TextFormat format;
    TextLook look;
    Color color;
    Vec2 box{0}; // only needed for wrapping and shrinking
    bool facesCamera = false;

    // Its own, so the depth test and the queue can be changed.
    std::shared_ptr<Material> material = TextLayout::MakeMaterial();

    void Submit(DrawList& list) override;

private:
    TextLayout layout;
};

} // namespace sawline

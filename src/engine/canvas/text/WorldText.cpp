/*
 * Submits a text to the draw list, unless it is empty or fully transparent.
 */
#include "engine/canvas/text/WorldText.h"

#include "engine/canvas/QuadWriter.h"
#include "engine/canvas/SpriteRenderer.h"
#include "engine/render/DrawList.h"

namespace sawline {

void WorldText::Submit(DrawList& list)
{
    if (text.empty() || color.a <= 0)
        return;
    const Transform& transform = GetTransform();
    QuadWriter writer(list.AddGeometry(*material, transform.Position()),
                      PlacementInWorld(transform, list, facesCamera));
    // Puts the aligned point on the object: a 4 by 2 box aligned at 0.5 starts at (-2, -1).
    layout.Update(text, format, box).Write(writer, -box * format.alignment, look, color);
}

} // namespace sawline

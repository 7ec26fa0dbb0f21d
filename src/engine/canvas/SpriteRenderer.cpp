/*
 * Draws a sprite as one tinted quad in the world.
 */
#include "engine/canvas/SpriteRenderer.h"

#include "engine/canvas/QuadWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace sawline {

void SpriteRenderer::Submit(DrawList& list)
{
    if (color.a <= 0)
        return;
    const Transform& transform = GetTransform();
    // The raster is chosen for scale 1, whatever the size in the world or the distance from the
    // camera.
    block.SetTexture("_MainTex", sprite.TextureAt(1));
    QuadWriter(list.AddGeometry(*material, transform.Position(), &block),
               PlacementInWorld(transform, list, facesCamera))
        .AddQuad({size * -0.5f, size * 0.5f}, QuadWriter::wholeTexture, color);
}

Mat4 PlacementInWorld(const Transform& transform, const DrawList& list, bool facesCamera)
{
    if (!facesCamera)
        return transform.LocalToWorld();
    // The object's own rotation is ignored here. The quad takes the camera's axes, each stretched
    // by the object's world scale, and so lies parallel to the picture plane.
    const glm::mat3 axes = glm::mat3_cast(list.GetCamera().GetTransform().Rotation());
    const Vec3 scale = transform.WorldScale();
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(transform.Position(), 1)};
}

} // namespace sawline

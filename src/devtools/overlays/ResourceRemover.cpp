/*
 * Destroys the resource tile under the mouse while the left button is held. The screen position
 * becomes a ray, the ray a point above the ground, and the point a grid cell.
 */
#include "devtools/overlays/ResourceRemover.h"

#include "core/grid/GridDirections.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "world/level/GridCreator.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {

// Tiles have no colliders: the ray is caught at half their height.
constexpr float pickHeight = 0.4f;

} // namespace

void ResourceRemover::OnFrame()
{
    if (Input::IsMouseButtonHeld(MouseButton::Left))
        TryRemoveResource();
}

void ResourceRemover::TryRemoveResource()
{
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::MousePosition());
    // The distance along the ray to the pick height: from a height of 10, with a direction of -0.8
    // in y, it is (0.4 - 10) / -0.8 = 12.
    const Vec3 point = ray.At((pickHeight - ray.origin.y) / ray.direction.y);
    ResourceTile* tile = gridCreator->Grid().Find<ResourceTile>(GridGeneric::GetXY(point));
    // Damage has to come from a track node, so a tile with none around it is left alone.
    if (TrackNode* node = tile ? GetNeighboringTrackNode(*tile) : nullptr)
        tile->SetDamage(*node, std::numeric_limits<int32_t>::max(), DamageType::Default);
}

TrackNode* ResourceRemover::GetNeighboringTrackNode(const ResourceTile& tile)
{
    // Eight steps of 45 degrees visit all the surrounding cells, starting at a diagonal, and the
    // first node found is taken.
    for (int angle = 0; angle < 360; angle += 45)
        if (TrackNode* node = tile.grid.Find<TrackNode>(tile.coords + RotateDirection({-1, -1}, angle)))
            return node;
    return nullptr;
}

} // namespace sawline

/*
 * Listens for the grid creator's two placement events and, for each resource tile or composite
 * entity placed, builds a visual and attaches it.
 */
#include "world/visuals/ResourcesContainer.h"

#include "world/blueprints/ResourceTileBlueprint.h"
#include "world/level/GridCreator.h"
#include "world/tiles/CompositeEntity.h"
#include "world/tiles/ResourceTile.h"
#include "world/visuals/CompositeEntityVisual.h"
#include "world/visuals/ResourceTileVisual.h"

namespace sawline {

void ResourcesContainer::OnCreate()
{
    // The grid creator must be assigned before OnCreate runs, as it is used here at once.
    gridCreator->OnResourceTilePlaced.Subscribe(*this, [this](ResourceTile& tile, const FieldPlan::Mineable& plan) {
        const TransformData placement = plan.resource->GetTransformData(plan.cell, gridCreator->Config());
        tile.AttachVisual(ResourceTileVisual::GetNewInstance(placement, plan.direction, tile, *plan.resource));
    });
    gridCreator->OnCompositeEntityPlaced.Subscribe(*this, [](CompositeEntity& entity, const FieldPlan::Mineable& plan) {
        // Composites stand at their cell's position; single tiles take a full placement from their
        // blueprint.
        const Vec3 position = GridGeneric::GetWorldPosition(plan.cell);
        entity.AttachVisual(CompositeEntityVisual::Create(position, plan.direction, *plan.composite));
    });
}

} // namespace sawline

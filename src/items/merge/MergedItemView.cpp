/*
 * Builds the view of one item for the merge animations, with a shine and a white cover over its
 * tile.
 */
#include "items/merge/MergedItemView.h"

#include "engine/canvas/Mask.h"
#include "ui/kit/Kit.h"

namespace sawline {

MergedItemView& BuildMergedItemView(SceneObject& parent)
{
    auto& view = AddRectWith<MergedItemView>(parent, "MergedItem", Place::Sized(Vec2(300)));
    view.mergeViewGroup = view.Object().Add<CanvasGroup>();
    view.tile = AddItemTile(view);

    auto& glass = AddRectWith<Mask>(view, "Glass", Place::Fill(Insets::All(Space::medium)));
    // The negative inset cancels that of the mask, so the shine spans the whole view but is
    // clipped to the glass.
    view.shineEffect = AddIcon(glass, "items/shine", Place::Fill(Insets::All(-Space::medium))).GetRect();
    view.RefreshShineEffect(MergedItemView::shineReach);
    // Added last, it covers the tile, and it stays invisible until its alpha is raised.
    view.whiteShineMask = AddRoundedBox(view, Color::white.WithAlpha(0));
    return view;
}

} // namespace sawline

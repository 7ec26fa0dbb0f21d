#pragma once

#include "core/pools/GenericPool.h"
#include "engine/canvas/CanvasGroup.h"
#include "items/widgets/ItemTile.h"

namespace sawline {

// An item's tile on the result screens, which can flash white and be crossed by a shine.
class MergedItemView : public Component {
public:
    ItemTile tile;
    Ref<UIImage> whiteShineMask;
    Ref<RectTransform> shineEffect;
    Ref<CanvasGroup> mergeViewGroup;

    void Refresh(const Item& item, bool showLevelText) const { tile.Show(item, showLevelText); }
    // The shine runs along the diagonal, and is out of sight this far from the middle.
    static constexpr float shineReach = 220;
    void RefreshShineEffect(float position) const { shineEffect->SetAnchoredPosition(Vec2(position)); }
    void RefreshWhiteShineMask(float alpha) const { whiteShineMask->color.a = Clamp01(alpha); }
    void ChangeLootAlpha(float alpha) const { mergeViewGroup->alpha = alpha; }
};

using MergeItemViewsPool = GenericPool<MergedItemView>;

MergedItemView& BuildMergedItemView(SceneObject& parent);

} // namespace sawline

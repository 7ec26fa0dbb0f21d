/*
 * Builds a toned button with an icon above a translucent plate, whose label starts empty and is
 * left for the caller to fill, and ties the button to the unlocking of its feature.
 */
#include "ui/hud/ActionButton.h"

#include "engine/math/Format.h"
#include "progression/features/UnLockableFeatureContent.h"
#include "ui/hud/UnlockableFeatureVisualController.h"
#include "ui/kit/Kit.h"

namespace sawline {

ActionButton& AddActionButton(RectTransform& place, UnLockableFeatureType feature, int unlockLevel,
                              std::string_view icon, Tone tone)
{
    auto& button = AddButton<ActionButton>(place, ToText(feature), Place::Sized(place.Size()), {.tone = tone});
    button.icon = AddIcon(*button.face, icon, Place::At(Anchor::top, Vec2(136), {0, -42}));
    button.plate = AddRoundedBox(*button.face, SwatchOf(tone).outline.WithAlpha(0.55f),
                                 Place::Inside(Anchor::bottom, {146, 52}, {0, Space::tiny / 2}));
    // Reuses the plate's own placement, so the text lies exactly over it.
    button.amount = AddLabel(*button.face, "", button.plate->GetRect().GetPlace(), {.finish = TextFinish::Flat});

    // Sits on the place rather than on the button it is given to handle.
    place.Object().Add<UnLockableFeatureContent>(feature, std::vector<Ref<SceneObject>>{button.Object()});
    AddFeatureLock(button.Object(), feature, unlockLevel);
    return button;
}

} // namespace sawline

/*
 * Spreads the active children evenly around the parent's origin; inactive ones leave no gap.
 */
#include "ui/widgets/CustomHorizontalGroup.h"

namespace sawline {

void CustomHorizontalGroup::UpdateLayout()
{
    const auto count = static_cast<float>(std::ranges::count_if(Object().Children(), &SceneObject::IsActiveSelf));
    // Three children 100 apart give an offset of 100, and so stand at -100, 0 and 100.
    const float centerOffset = distanceBetweenElements * (count - 1) * 0.5f;
    float slot = 0;
    for (const SceneObject* child : Object().Children())
        if (child->IsActiveSelf())
            child->GetTransform().SetLocalPosition({distanceBetweenElements * slot++ - centerOffset, 0, 0});
}

} // namespace sawline

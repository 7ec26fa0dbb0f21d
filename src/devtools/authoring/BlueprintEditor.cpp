/*
 * Keeps an authoring tool's list of stages in step with its source model, and clears the fields
 * behind each of its views.
 */
#include "devtools/authoring/BlueprintEditor.h"

#include "engine/math/Random.h"

#include <limits>

namespace sawline {

void BlueprintEditor::RegenerateSeed()
{
    blueprint.seed = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void BlueprintEditor::ValidatePrefabSource()
{
    const auto isLeaf = [](const SceneObject* object) { return object->Children().empty(); };
    // The source needs a test of its own, because the check over its children passes when there
    // are none.
    if (!prefabSource || isLeaf(prefabSource.Get()) || !std::ranges::all_of(prefabSource->Children(), isLeaf)) {
        ResetCreationView();
        return;
    }
    visualStages.clear();
    // The size is read before the push, so stages are numbered 0, 1, 2 in child order.
    for (SceneObject* stage : prefabSource->Children())
        visualStages.push_back({static_cast<int>(visualStages.size()), stage});
}

void BlueprintEditor::ResetCreationView()
{
    prefabSource = nullptr;
    visualStages.clear();
}

void BlueprintEditor::ResetModificationView()
{
    // An empty prefab also switches the tool back to its creation view.
    blueprint.prefab.clear();
    visualStages.clear();
}

} // namespace sawline

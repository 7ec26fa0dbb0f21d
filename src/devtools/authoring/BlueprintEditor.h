#pragma once

#include "engine/scene/SceneObject.h"
#include "world/blueprints/ResourceTileBlueprint.h"

namespace sawline {

// One damage stage of a model in the making.
struct VisualStageWrapper {
    int defaultOrder = 0;
    Ref<SceneObject> mesh;
};

// What an authoring tool does to a resource blueprint, and which groups of fields it offers.
class BlueprintEditor {
public:
    explicit BlueprintEditor(ResourceTileBlueprint& blueprint) : blueprint(blueprint) {}

    Ref<SceneObject> prefabSource;
    std::vector<VisualStageWrapper> visualStages;

    void RegenerateSeed();

    // Takes the source's children as the stages. A source that has none, or has grandchildren, is dropped.
    void ValidatePrefabSource();
    void ResetCreationView();
    void ResetModificationView();

    bool PrefabCreationEnabled() const { return static_cast<bool>(prefabSource); }
    bool CreationViewEnabled() const { return blueprint.prefab.empty(); }
    bool ModificationViewEnabled() const { return !CreationViewEnabled(); }
    bool PositionGroupEnabled() const { return ModificationViewEnabled() && blueprint.useRandomPosition; }
    bool ScaleGroupEnabled() const { return ModificationViewEnabled() && blueprint.useRandomScale; }
    bool DirectionGroupEnabled() const { return ModificationViewEnabled() && blueprint.useRandomDirection; }
    bool TiltGroupEnabled() const { return ModificationViewEnabled() && blueprint.useRandomTilt; }

private:
    ResourceTileBlueprint& blueprint;
};

} // namespace sawline

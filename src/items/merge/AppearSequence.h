#pragma once

#include "ui/widgets/SfxPlayers.h"

namespace sawline {

// The parts of a result screen that pop up one after another at the end of its show, each with its sound.
class AppearSequence {
public:
    void Add(SceneObject& object, SfxTypeID sound) { uiSFXPlayers.emplace_back(object.Add<UIElementSFXPlayer>(sound)); }

    void SetScale(float scale) const;
    // Leaves out what is inactive.
    Routine AppearRoutine(float amplitude) const;

private:
    std::vector<Ref<UIElementSFXPlayer>> uiSFXPlayers; // each on the object that appears
};

} // namespace sawline

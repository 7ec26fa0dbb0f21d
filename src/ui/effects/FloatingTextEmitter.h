#pragma once

#include "engine/scene/Singleton.h"
#include "ui/effects/FloatingText.h"

namespace sawline {

// Lets amounts rise from points of the world, all from one routine that runs only while some are in the air.
class FloatingTextEmitter : public SceneSingleton<FloatingTextEmitter> {
public:
    // In the look of its type.
    FloatingText& Spawn(FloatingTextType type, Vec3 spawnPosition, std::string text, float radius);

    // White, with an outline whose colour the gradation picks from 0 to 1.
    void Spawn(Vec3 spawnPosition, std::string text, float gradation);

    void Spawn(FloatingTextType type, Vec3 spawnPosition, std::string text, float fontSize, float radius,
               bool hasOutline, Color color, Color outlineColor, Color shadowColor);

    void ResetFloatingText(FloatingText& text);

private:
    Routine SmartUpdate();

    std::vector<Ref<FloatingText>> floatingTextsToUpdate;
    RoutineSlot smartUpdate;
};

// The emitter with its pool.
void BuildFloatingTexts(SceneObject& parent);

} // namespace sawline

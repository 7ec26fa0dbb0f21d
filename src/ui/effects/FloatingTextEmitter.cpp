/*
 * Takes texts from the pool, steps them each frame and gives them back when their life is over.
 * The short overloads of Spawn lead to the first one, which adds the text to the list and starts
 * the routine if it is idle.
 */
#include "ui/effects/FloatingTextEmitter.h"

#include "ui/effects/FloatingTextsPool.h"

namespace sawline {

FloatingText& FloatingTextEmitter::Spawn(FloatingTextType type, Vec3 spawnPosition, std::string text, float radius)
{
    FloatingText& item = *floatingTextsToUpdate.emplace_back(FloatingTextsPool::Instance()->Get(type));
    item.Setup(spawnPosition, std::move(text), radius);
    // A running routine picks the new text up from the list, so one is enough for all of them.
    if (!smartUpdate.IsRunning())
        smartUpdate.Restart(*this, SmartUpdate());
    return item;
}

void FloatingTextEmitter::Spawn(Vec3 spawnPosition, std::string text, float gradation)
{
    constexpr float fontSize = 4;
    constexpr float radius = 0.5f;
    const Color outlineColor = Config<FloatingTextsConfig>().outlineColorGradation.Evaluate(gradation);
    Spawn(FloatingTextType::Default, spawnPosition, std::move(text), fontSize, radius, true, Color::white, outlineColor,
          Color::black);
}

void FloatingTextEmitter::Spawn(FloatingTextType type, Vec3 spawnPosition, std::string text, float fontSize,
                                float radius, bool hasOutline, Color color, Color outlineColor, Color shadowColor)
{
    // The look is set after Setup, on the text that has just been spawned.
    Spawn(type, spawnPosition, std::move(text), radius).SetLook(fontSize, hasOutline, color, outlineColor, shadowColor);
}

void FloatingTextEmitter::ResetFloatingText(FloatingText& text)
{
    // The text leaves the list before it is parked, so the routine no longer steps it.
    std::erase(floatingTextsToUpdate, Ref(text));
    FloatingTextsPool::Instance()->Add(text);
}

Routine FloatingTextEmitter::SmartUpdate()
{
    while (!floatingTextsToUpdate.empty()) {
        co_await NextFrame();
        // The index moves on only past a living text. Removing one shifts the next into its place,
        // and stepping on would skip that one for a frame.
        for (size_t i = 0; i < floatingTextsToUpdate.size();) {
            if (floatingTextsToUpdate[i]->Animate())
                ++i;
            else
                ResetFloatingText(*floatingTextsToUpdate[i]);
        }
    }
}

void BuildFloatingTexts(SceneObject& parent)
{
    parent.AddChildWith<FloatingTextsPool>("FloatingTextsPool");
    parent.AddChildWith<FloatingTextEmitter>("FloatingTextEmitter");
}

} // namespace sawline

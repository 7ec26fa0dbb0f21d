/*
 * Takes a text from the pool, sets it up on an element and starts the animations asked for. They
 * run side by side, and the one that lasts longest carries the callback that returns the text to
 * the pool.
 */
#include "ui/effects/UIFloatingTextEmitter.h"

#include "core/animation/AnimationService.h"

namespace sawline {

namespace {

std::function<void()> Completion(UIFloatingText& text, bool isFinal)
{
    // The empty function also clears the callback that an earlier use left in the text's cache;
    // otherwise a shorter animation could return the text too soon.
    if (!isFinal)
        return {};
    // The text is captured by reference, so it has to exist until the animation ends.
    return [&text] { UIFloatingTextPool::Instance()->Add(text); };
}

} // namespace

UIFloatingText& UIFloatingTextEmitter::Emit(std::string text, FloatingTextFontMaterialType fontMaterialType,
                                            Parent parent, Vec3 offset, Animations animations,
                                            const std::optional<UIFloatingTextImageData>& imageData)
{
    UIFloatingText& floating = UIFloatingTextPool::Instance()->Get();
    floating.Setup(std::move(text), LookOf(*config.fontDatas.Find(fontMaterialType)), parent.object, offset, imageData);

    // Of two that are equally long, the later one ends last.
    const auto duration = [this](UIFloatingTextAnimationType type) { return PresetOf(type).duration; };
    // max_element returns the first of equals, so the search runs backwards: if MoveUp and FadeOut
    // both last 1 second, FadeOut is final. With no animations this is the end iterator, which the
    // loop below then does not read.
    const auto longest = std::ranges::max_element(animations.rbegin(), animations.rend(), {}, duration);
    for (const UIFloatingTextAnimationType type : animations) {
        if (type == UIFloatingTextAnimationType::MoveUp)
            PlayPositionAnimation(floating, type == *longest);
        else
            PlayOpacityAnimation(floating, type == *longest);
    }
    return floating;
}

// Both presets are returned as their common base, which is enough to compare durations.
const CustomAnimation& UIFloatingTextEmitter::PresetOf(UIFloatingTextAnimationType type) const
{
    if (type == UIFloatingTextAnimationType::MoveUp)
        return config.moveUp;
    return config.fadeOut;
}

void UIFloatingTextEmitter::PlayPositionAnimation(UIFloatingText& text, bool isFinal) const
{
    // The callback is in the cache before the animation starts.
    text.positionCache.OnComplete = Completion(text, isFinal);
    AnimationService::Instance->PlayAnimation(text.positionCache, text.GetTransform(), config.moveUp);
}

void UIFloatingTextEmitter::PlayOpacityAnimation(UIFloatingText& text, bool isFinal) const
{
    text.opacityCache.Canvas = text.CanvasGroup;
    text.opacityCache.OnComplete = Completion(text, isFinal);
    AnimationService::Instance->PlayAnimation(text.opacityCache, text.GetTransform(), config.fadeOut);
}

void BuildUIFloatingTexts(Parent parent)
{
    SceneObject& object = AddRect(parent, "UIFloatingTexts").Object();
    // The pool gets the function that builds a text and the number to build ahead.
    object.Add<UIFloatingTextPool>(BuildUIFloatingText, Config<UIFloatingTextsConfig>().warmUpItemsCount);
    object.Add<UIFloatingTextEmitter>();
}

} // namespace sawline

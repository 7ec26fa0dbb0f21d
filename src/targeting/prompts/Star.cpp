/*
 * Switches a rating star between its empty and filled icons, with a short growth when it fills.
 */
#include "targeting/prompts/Star.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/math/Math.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr auto emptyIcon = "star-empty";
constexpr auto filledIcon = "star";
constexpr float startScale = 0.65f;
constexpr float growthDuration = 0.25f;

} // namespace

void Star::ChangeStarStage(StarStage stage)
{
    // A growth still running would go on scaling a star that has just been emptied. It may stop
    // half grown, hence the reset to full scale below.
    growth.Stop();
    image->sprite = Sprite::Load(stage == StarStage::Filled ? filledIcon : emptyIcon);
    image->GetTransform().SetLocalScale(Vec3(1));
    if (stage == StarStage::Filled)
        growth.Restart(*this, Grow());
}

Routine Star::Grow() const
{
    for (float progress : Steps(growthDuration)) {
        // The growth is fast at first and slows down: half way the scale is about 0.65 + 0.35 ×
        // 0.71 = 0.90.
        image->GetTransform().SetLocalScale({Vec2(Lerp(startScale, 1.0f, VTween::OutSine(progress))), 1});
        co_await NextFrame();
    }
}

Star& AddStar(Parent parent, std::string name, const Place& place)
{
    auto& star = AddRectWith<Star>(parent, std::move(name), place);
    // The icon is a child of the star, so its growth does not scale other children, such as the
    // hand on the last star.
    star.image = AddIcon(star, emptyIcon);
    return star;
}

} // namespace sawline

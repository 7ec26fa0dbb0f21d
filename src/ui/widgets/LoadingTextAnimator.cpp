/*
 * Cycles a label endlessly through four texts, until the slot that holds the routine stops it.
 */
#include "ui/widgets/LoadingTextAnimator.h"

namespace sawline {
namespace {

constexpr std::array animatedTextStages{"LOADING", "LOADING.", "LOADING..", "LOADING..."};
constexpr float stageDuration = 0.5f;

} // namespace

Routine LoadingTextAnimator::Animate()
{
    while (true) {
        animatedTextField->text = animatedTextStages[activeStageIndex];
        // Advanced before the wait, so a routine stopped during the wait resumes with the next
        // text.
        activeStageIndex = (activeStageIndex + 1) % animatedTextStages.size();
        co_await Seconds(stageDuration);
    }
}

} // namespace sawline

/*
 * Copies the scene loader's progress into the fill of an image, and drops it while no image is
 * set.
 */
#include "ui/widgets/LoadingProgressBar.h"

#include "core/scenes/SceneLoader.h"

namespace sawline {

void LoadingProgressBar::OnFirstFrame()
{
    SceneLoader::Instance->OnLoadingProgressChanged.Subscribe(*this, &LoadingProgressBar::SetFillAmount);
}

void LoadingProgressBar::SetFillAmount(float amount)
{
    if (fillImage)
        fillImage->fillAmount = amount;
}

} // namespace sawline

/*
 * Colours the wagon pictures on the upgrade buttons by wagon level and works out the progress
 * towards the next level on sale. Both updaters subscribe to a controller on the first frame and
 * then draw the current state once themselves, since the events only bring later changes.
 */
#include "ui/upgrades/WagonIcons.h"

#include "train/upgrades/UpgradesController.h"
#include "train/wagons/WagonWeaponConfig.h"
#include "train/wagons/WagonsController.h"

namespace sawline {

Sprite PreviewOutlineImage(int wagonLevel)
{
    const Color paint = Config<WagonWeaponConfig>().OfLevel(wagonLevel).color;
    return Sprite::Load("upgrades/wagon", {{"light", Lerp(paint, Color::white, 0.35f)}, {"face", paint}});
}

void MergeWagonsIconUpdater::UpdateIcons(int wagonLevel)
{
    for (const Ref<UIImage>& icon : wagonIcons)
        icon->sprite = PreviewOutlineImage(wagonLevel);
}

void MergeWagonsIconUpdater::OnFirstFrame()
{
    UpgradesController::Instance->OnMergeLevelUpdated.Subscribe(*this, &MergeWagonsIconUpdater::UpdateIcons);
    UpdateIcons(WagonsController::Instance->GetMergeState().level);
}

void WagonAmountHandler::UpdateVisual(int addedWagons, int lowestWagonLevel)
{
    // Takes the purchases of all lower levels off the total. If levels 1 and 2 took 3 and 5
    // purchases, 6 wagons at level 2 would leave 3 and show 3/5.
    int level = lowestWagonLevel;
    int count = addedWagons;
    for (int passed = 1; passed < level; ++passed)
        count -= WagonLevels::SpawnsAtLevel(passed);
    // A full count moves on at once: in that example 8 wagons leave 5 of 5, which shows as 0
    // towards the goal of level 3.
    if (count == WagonLevels::SpawnsAtLevel(level)) {
        ++level;
        count = 0;
    }

    const int goal = WagonLevels::SpawnsAtLevel(level);
    iconUpdater->UpdateIcon(level);
    text->text = fmt::format("{0}/{1}", count, goal);
    progressBar->fillAmount = static_cast<float>(count) / static_cast<float>(goal);
}

void WagonAmountHandler::OnFirstFrame()
{
    WagonsController& wagons = *WagonsController::Instance;
    wagons.OnWagonAdded.Subscribe(*this, &WagonAmountHandler::UpdateVisual);
    UpdateVisual(wagons.WagonsSpawnCount(), wagons.LowestWagonLevel());
}

} // namespace sawline

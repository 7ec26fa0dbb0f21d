/*
 * Assembles the boosters of a level: one keeper, a column of buttons, and the booster components
 * that tie them together. The boosters sit on the keeper's own object, and each gets its keeper
 * and button right after it is added.
 */
#include "progression/boosters/Boosters.h"

#include "progression/boosters/BoostersStateKeeper.h"
#include "progression/boosters/CapacityBooster.h"
#include "progression/boosters/DamageBooster.h"
#include "progression/boosters/MoneyBooster.h"
#include "progression/boosters/NitroBooster.h"
#include "progression/boosters/WagonsAmountBooster.h"
#include "train/Train.h"
#include "ui/boosters/BoosterButton.h"
#include "ui/boosters/BoosterVisualsContainer.h"
#include "ui/boosters/FreeBoosterPopup.h"
#include "ui/kit/Shapes.h"
#include "ui/upgrades/WagonIcons.h"

namespace sawline {

void BuildBoosters(SceneObject& parent, const Hud& hud, const Train& train)
{
    auto& keeper = parent.AddChildWith<BoostersStateKeeper>("Boosters");
    BoosterVisualsContainer& column = BuildBoosterVisualsContainer(hud);
    // Both references must be set before the booster's first frame, which writes to the button and
    // asks the keeper. The button is returned for further dressing.
    const auto link = [&](Booster& booster, std::string name, Sprite icon) {
        booster.boostersStateKeeper = keeper;
        booster.boosterButton = AddBoosterButton(column, std::move(name), std::move(icon));
        return booster.boosterButton;
    };

    SceneObject& boosters = keeper.Object();
    link(boosters.Add<DamageBooster>(train.wagons), "DamageBooster", Sprite::Load("saw"));
    link(boosters.Add<MoneyBooster>(train.locomotive), "MoneyBooster", Sprite::Load("coin"));
    const Ref<BoosterButton> capacityButton =
        link(boosters.Add<CapacityBooster>(train.cargo), "CapacityBooster", Sprite::Load("upgrades/cargo"));
    // This booster's reward text is empty, so the sign takes its place in the field.
    AddIcon(*capacityButton->RewardField, "infinity", Place::Sized(Vec2(96)));
    link(boosters.Add<NitroBooster>(), "NitroBooster", Sprite::Load("nitro"));
    // Level 1 is a placeholder; on its first frame the booster puts in the picture for the train's
    // lowest wagon level.
    link(boosters.Add<WagonsAmountBooster>(train.wagons), "WagonsAmountBooster", PreviewOutlineImage(1));
    BuildFreeBoosterPopup(parent);
}

} // namespace sawline

/*
 * Keeps the TNT button in step with the count in the shared inventory, and turns a tap into a
 * launch or a refusal. UpdateView runs at creation and again when the count changes; OnClick tests
 * the same count, so look and behaviour agree. The button and the wallet must be set before
 * OnCreate runs, and the launcher before the first tap.
 */
#include "ui/tnt/TNTLaunchButton.h"

#include "persistence/wallet/Inventory.h"
#include "train/tnt/TNTLauncher.h"
#include "ui/hud/ActionButton.h"
#include "ui/hud/Hud.h"
#include "ui/hud/UnlockableFeatureVisualController.h"
#include "ui/hud/WalletAnimationHandler.h"
#include "ui/panels/ScreenPoint.h"

namespace sawline {

namespace {

struct Look {
    Tone background;
    Color innerBackground;
    Color amountText;
};

constexpr Look ready{Tone::Orange, {0.58f, 0.035f, 0, 0.439f}, Color::white};
constexpr Look locked{Tone::Grey, {0.17f, 0.2f, 0.25f, 0.43f}, {0.95f, 0.32f, 0.16f, 1}};

} // namespace

void TNTLaunchButton::OnCreate()
{
    UpdateView();
    button->OnClick.Subscribe(*this, &TNTLaunchButton::OnClick);
    Inventory::Shared().tnt.OnValueChanged.Subscribe(*this, &TNTLaunchButton::UpdateView);
}

void TNTLaunchButton::OnClick()
{
    LongtermGenericCounterInt& tnt = Inventory::Shared().tnt;
    if (tnt.Value() > 0) {
        // The count is not lowered here, and the look follows only when the inventory reports a
        // change.
        tntLauncher->Launch();
    } else {
        button->Refuse();
        tnt.InvokeValueInsufficient();
    }
}

void TNTLaunchButton::UpdateView()
{
    const Look& look = Inventory::Shared().tnt.Value() > 0 ? ready : locked;
    button->SetTone(look.background);
    button->plate->color = look.innerBackground;
    button->amount->color = look.amountText;
    // The wallet keeps a default colour of its own for the amount, so it gets the same one as the
    // label.
    wallet->defaultValueColor = look.amountText;
}

TNTLaunchButton& BuildTNTLaunchButton(const Hud& hud, TNTLauncher& launcher)
{
    auto& launchButton = hud.tnt.Object().Add<TNTLaunchButton>();
    launchButton.tntLauncher = launcher;
    launchButton.button = AddActionButton(hud.tnt, UnLockableFeatureType::TNT,
                                          Config<FeatureLockConfig>().tntUnlockLevel, "tnt", ready.background);
    launchButton.button->face->Object().Add<TNTButtonPoint>();
    launchButton.wallet =
        AddWallet(launchButton.button->icon->GetTransform(), *launchButton.button->amount, CurrencyType::TNT);
    return launchButton;
}

} // namespace sawline

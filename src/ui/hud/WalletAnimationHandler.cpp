/*
 * Keeps a currency's number in step with its counter in the inventory. From the first frame on,
 * the counter's events drive it: a change calls UpdateValue, which sets a goal that OnFrame rolls
 * the number toward, and a shortfall starts a flashing routine. Display records what is on the
 * screen, and a new roll starts from there. The two AddWallet builders attach the component, one
 * to a new pill and one to an existing amount text.
 */
#include "ui/hud/WalletAnimationHandler.h"

#include "core/helpers/OneShotParticles.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "core/text/NumberTexts.h"
#include "engine/effects/UIParticle.h"
#include "engine/math/Format.h"
#include "persistence/wallet/Inventory.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float animationDuration = 0.8f;
constexpr float rollSwell = 0.2f;
constexpr float flashDuration = 0.2f; // of one way

// In the order of CurrencyType.
constexpr std::array currencyIcons{"coin", "skip-it", "gem", "key", "nitro", "tnt"};

IDoubleCounter& CounterOf(CurrencyType currency)
{
    Inventory& inventory = Inventory::Shared();
    // Must follow the order of CurrencyType, whose value is the index: Nitro is 4 and picks
    // nitroFuel.
    const std::array<IDoubleCounter*, 6> counters{&inventory.coins,       &inventory.skipits,   &inventory.gems,
                                                  &inventory.lootboxKeys, &inventory.nitroFuel, &inventory.tnt};
    return *counters.at(static_cast<size_t>(currency));
}

} // namespace

std::string WalletAnimationHandler::ConvertValueToString(double amount) const
{
    if (currencyType == CurrencyType::Nitro)
        return ToFixed(amount, 1) + "L";
    return Helpers::GetDoubleWithPostfix(amount);
}

void WalletAnimationHandler::UpdateValue()
{
    value = counter->GetValue();
    // Fuel burns away a little every frame, so its number follows a fall at once and rolls only toward a rise.
    if (currencyType == CurrencyType::Nitro && !isInTransition && value < displayingValue) {
        Display(value, 1);
        return;
    }
    // The exchange raises the flag and tells whether a roll was already running. If so, its start
    // and progress stay, and only value, set above, is new.
    if (std::exchange(isInTransition, true))
        return;
    animStartValue = displayingValue;
    progress = 0;
}

// Only for a wallet with both the particle effect and the text parent set, as the pill version of
// AddWallet does.
void WalletAnimationHandler::PlayExpensiveItemEnrollmentEffect(double price,
                                                               FloatingTextFontMaterialType fontMaterialType)
{
    PlayOneShot(*expensiveItemEnrollmentEffect, enrollmentEffect);
    UIFloatingText& text =
        UIFloatingTextEmitter::Instance->Emit("+" + ConvertValueToString(price), fontMaterialType, *floatingTextParent,
                                              Axis::down, UIFloatingTextEmitter::riseAndFade);
    text.Object().SetAsFirstSibling();
}

void WalletAnimationHandler::OnFirstFrame()
{
    if (expensiveItemEnrollmentEffect)
        expensiveItemEnrollmentEffect->Object().SetActive(false);

    counter = &CounterOf(currencyType);
    // Shows the balance without a roll and sets displayingValue, so the first change rolls from
    // the real amount and not from 0.
    Display(counter->GetValue(), 1);
    counter->OnValueChanged.Subscribe(*this, &WalletAnimationHandler::UpdateValue);
    counter->OnValueInsufficient.Subscribe(*this, &WalletAnimationHandler::PlayInsufficientAnimation);
}

void WalletAnimationHandler::OnFrame()
{
    if (!isInTransition)
        return;
    // Drawn before progress advances, so a roll's first frame still shows the old number. Half way
    // from 100 to 200 it shows 150.
    Display(Lerp(animStartValue, value, progress), 1 + rollSwell * VTween::JumpSine(progress));
    progress += Time::Delta() / animationDuration;
    // The last step overshoots 1, so the exact goal and the plain scale are set here.
    if (progress > 1) {
        Display(value, 1);
        isInTransition = false;
    }
}

void WalletAnimationHandler::Display(double amount, float scale)
{
    displayingValue = amount;
    moneyValueField->text = ConvertValueToString(amount);
    moneyValueField->GetTransform().SetLocalScale(scale);
    coinIconTransform->SetLocalScale(scale);
}

// Each flash rises and falls in 0.2 seconds each way, so two of them take about 0.8 seconds.
Routine WalletAnimationHandler::FlashInsufficient()
{
    for (int flash = 0; flash < Config<WalletConfig>().animationRepeatCount; ++flash) {
        for (float time : Phase(flashDuration)) {
            ShowInsufficiency(VTween::OutSine(time));
            co_await NextFrame();
        }
        for (float time : Phase(flashDuration)) {
            ShowInsufficiency(1 - VTween::OutSine(time));
            co_await NextFrame();
        }
    }
    // Restores the default look whatever share the last frame had, and also when the repeat count
    // is 0.
    ShowInsufficiency(0);
}

void WalletAnimationHandler::ShowInsufficiency(float share)
{
    const auto& config = Config<WalletConfig>();
    moneyValueField->color = Lerp(defaultValueColor, config.insufficientValueColor, share);
    moneyValueField->GetTransform().SetLocalScale(Lerp(config.defaultValueScale, config.insufficientValueScale, share));
}

WalletAnimationHandler& AddWallet(Parent parent, CurrencyType currency, const Place& place)
{
    const CurrencyPill pill = AddCurrencyPill(parent, currencyIcons.at(static_cast<size_t>(currency)), place);
    auto& wallet = pill.background.Object().Add<WalletAnimationHandler>(currency);
    wallet.coinIconTransform = pill.icon.GetTransform();
    wallet.moneyValueField = pill.amount;
    wallet.expensiveItemEnrollmentEffect = AddUIParticles(pill.icon, "ui/Sparkles");

    // Low and to the left, where a rising text stays on the screen and clear of the wallet below.
    wallet.floatingTextParent =
        AddRect(pill.background, "FloatingTexts", Place::At(Anchor::bottomLeft, {}, {-110, -150}));
    return wallet;
}

WalletAnimationHandler& AddWallet(Transform& icon, Text& amount, CurrencyType currency)
{
    auto& wallet = amount.Object().Add<WalletAnimationHandler>(currency);
    wallet.coinIconTransform = icon;
    wallet.moneyValueField = amount;
    return wallet;
}

} // namespace sawline

#pragma once

#include "engine/assets/Assets.h"
#include "engine/effects/ParticleSystem.h"
#include "ui/effects/UIFloatingTextEmitter.h"

namespace sawline {

class IDoubleCounter;

enum class CurrencyType { Coins, SkipIts, Gems, Keys, Nitro, TNT };

struct WalletConfig {
    static constexpr auto file = "config/ui/WalletConfig.json";

    Color defaultValueColor;
    Color insufficientValueColor;
    Vec3 defaultValueScale{1};
    Vec3 insufficientValueScale{1};
    int animationRepeatCount = 2;
};
BOOST_DESCRIBE_STRUCT(WalletConfig, (),
                      (defaultValueColor, insufficientValueColor, defaultValueScale, insufficientValueScale,
                       animationRepeatCount))

// Shows one currency: the number rolls to each new value, and flashes when a price cannot be paid.
class WalletAnimationHandler : public Component {
public:
    explicit WalletAnimationHandler(CurrencyType currencyType) : currencyType(currencyType) {}

    Ref<Transform> coinIconTransform;
    Ref<Text> moneyValueField;
    // What the number returns to after a flash.
    Color defaultValueColor = Config<WalletConfig>().defaultValueColor;

    // Only a wallet that precious things land in needs these.
    Ref<Transform> floatingTextParent;
    Ref<ParticleSystem> expensiveItemEnrollmentEffect;

    CurrencyType Currency() const { return currencyType; }
    // Fuel is counted in litres, to a tenth.
    std::string ConvertValueToString(double amount) const;

    // A change during a roll only moves the roll's goal.
    void UpdateValue();
    void PlayInsufficientAnimation() { StartTask(FlashInsufficient()); }
    void PlayExpensiveItemEnrollmentEffect(double price, FloatingTextFontMaterialType fontMaterialType);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Display(double amount, float scale);
    Routine FlashInsufficient();
    void ShowInsufficiency(float share);

    CurrencyType currencyType;
    IDoubleCounter* counter = nullptr;
    double value = 0;
    double displayingValue = 0;
    double animStartValue = 0;
    float progress = 0;
    bool isInTransition = false;
    RoutineSlot enrollmentEffect;
};

// A currency's icon and amount on a pill.
WalletAnimationHandler& AddWallet(Parent parent, CurrencyType currency, const Place& place);
// Makes the wallet of an icon and an amount that stand elsewhere, such as on the button that spends the currency.
WalletAnimationHandler& AddWallet(Transform& icon, Text& amount, CurrencyType currency);

} // namespace sawline

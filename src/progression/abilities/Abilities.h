#pragma once

namespace sawline {

class AttributeSystem;
class FortuneWheel;
class WalletAnimationHandler;
struct Train;

// Gives the attribute system a handler for each ability.
void BuildAbilities(AttributeSystem& system, const Train& train, FortuneWheel& wheel,
                    WalletAnimationHandler& coinsWallet);

} // namespace sawline

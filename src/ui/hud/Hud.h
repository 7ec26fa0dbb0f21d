#pragma once

#include "ui/kit/ThemedButton.h"

namespace sawline {

class OverlayCanvasController;
class WalletAnimationHandler;

// What lies over the level while it is played, with a place for the element of each feature.
//
//     settings      level       coins
//     map          progress      gems
//     shop          marks    skip-its
//                                keys
//     inventory  rewardLine  boosters
//                            capacity
//     tnt                       nitro
//     [        upgrades             ]
struct Hud {
    OverlayCanvasController& overlays;
    RectTransform& safeArea; // the parent of all places
    WalletAnimationHandler& coinsWallet;
    WalletAnimationHandler& gemsWallet;
    WalletAnimationHandler& skipItsWallet;
    WalletAnimationHandler& keysWallet;

    // Each as large as one button.
    RectTransform& settings;
    RectTransform& map;
    RectTransform& shop;
    RectTransform& inventory;
    RectTransform& tnt;
    RectTransform& nitro;

    RectTransform& boosters; // room for a column of two of boosterSize, as many as show at once
    RectTransform& marks;    // lines up small signs, which need only a size, up to 64 high

    RectTransform& rewardLine;
    RectTransform& capacity;
    RectTransform& upgrades;

    static inline const Vec2 boosterSize{190, 170};
};

// After the world, whose progress it shows.
Hud BuildHud(SceneObject& parent);

// A square button with an icon that fills one of the places.
ThemedButton& AddHudButton(RectTransform& place, std::string name, std::string icon, Tone tone = Tone::Blue,
                           std::optional<SfxTypeID> sound = SfxTypeID::ButtonClick);

} // namespace sawline

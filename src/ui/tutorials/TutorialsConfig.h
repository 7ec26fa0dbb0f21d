#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/assets/Assets.h"

namespace sawline {

// How the hand and its words stand by the control that they point at. Lengths are reference pixels.
struct HintLook {
    std::string text;
    Vec2 fingertip{0.5f};   // a point of the control, as fractions of its size
    float handAngle = 0;    // degrees anticlockwise from pointing up
    float textHeight = 0;   // above the fingertip
    float maxMaskValue = 0; // the radius of the veil's hole
};
BOOST_DESCRIBE_STRUCT(HintLook, (), (text, fingertip, handAngle, textHeight, maxMaskValue))

struct TutorialStepConfig {
    float delay = 0; // seconds after the step before it
    HintLook hint;
};
BOOST_DESCRIBE_STRUCT(TutorialStepConfig, (), (delay, hint))

// The words, the places and the pace of the onboarding.
struct TutorialsConfig {
    static constexpr auto file = "config/ui/TutorialsConfig.json";

    TutorialStepConfig movement, sell, buyWagon, mergeWagons;
    TutorialStepConfig openShop, openLootbox, openInventory, clickItem, equipItem;
    TutorialStepConfig buyTNT, nitro;

    // The prompts on the way to a step's main hint.
    std::string collectText;
    std::string driveToStationText;
    std::string stopAtKioskText;
    HintLook getTNT;

    CurveAnimation promptTextAnimation;
};
BOOST_DESCRIBE_STRUCT(TutorialsConfig, (),
                      (movement, sell, buyWagon, mergeWagons, openShop, openLootbox, openInventory, clickItem,
                       equipItem, buyTNT, nitro, collectText, driveToStationText, stopAtKioskText, getTNT,
                       promptTextAnimation))

} // namespace sawline

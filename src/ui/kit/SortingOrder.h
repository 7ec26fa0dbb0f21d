#pragma once

namespace sawline {

// The sorting order of every canvas of the game. Higher lies in front.
namespace SortingOrder {
inline constexpr int worldOverlay = -10; // markers that follow things in the world
inline constexpr int hud = 0;
inline constexpr int hudEffects = 1;   // floating texts and flying rewards
inline constexpr int fullScreen = 2;   // inventory, shop
inline constexpr int subScreen = 3;    // merging, dismantling
inline constexpr int tutorialVeil = 5; // darkens all but the control that a tutorial lifts above it
inline constexpr int tutorialFocus = 6;
inline constexpr int tutorialHighFocus = 100;
inline constexpr int tutorialHint = 110; // the hand and its text
inline constexpr int itemPopup = 150;
inline constexpr int tutorialOverItemPopup = 160; // the last veil: all that follows lies above every one
inline constexpr int popup = 200;
inline constexpr int reveal = 210;      // lootbox openings and merge results
inline constexpr int revealPopup = 220; // the refund after a merge
inline constexpr int winPanel = 300;
inline constexpr int levelMap = 310; // the win panel opens it
inline constexpr int prompt = 350;   // may interrupt anything above: offers, the rating prompt, notices
inline constexpr int ad = 400;
inline constexpr int blocker = 500; // offline, disk full
inline constexpr int loading = 600;
inline constexpr int consent = 650; // asked over the loading screen
inline constexpr int developerTools = 700;
inline constexpr int dropdownList = 800;
inline constexpr int adCard = 900; // nothing else runs while it is up, so nothing may cover it
} // namespace SortingOrder

} // namespace sawline

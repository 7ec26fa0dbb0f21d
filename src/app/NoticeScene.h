#pragma once

#include <string>

namespace sawline {

class SceneObject;

// A word to the player from a game that cannot go on.
struct Notice {
    std::string title;
    std::string text;
};

// What a second game on a data folder that another one holds tells the player, who would lose progress if both played.
Notice AlreadyRunningNotice();

// The notice over the game's backdrop, with an OK button that closes the game as the window's own close does.
void BuildNoticeScene(SceneObject& root, const Notice& notice);

// Shows the notice in a small window of the game's own, drawn with its own letters, so that it needs nothing of the
// desktop that the game itself does not. Returns once the player has closed it. When there is no window to be had it
// logs why and returns at once.
void ShowNotice(const Notice& notice);

} // namespace sawline

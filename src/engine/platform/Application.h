#pragma once

#include "engine/scene/Event.h"

#include <string_view>

namespace sawline {
class SceneObject;
}

// The life of the process, the same in the window, in playtest and in the tests: a start, frames, spells in the
// background and a close.
namespace sawline::Application {

std::string_view Version();

// Raised once per process, around the creation of the first scene's components.
inline Event<> OnBeforeFirstScene;
inline Event<> OnAfterFirstScene;

// Wishes that the window follows.
inline int targetFrameRate = 60;
inline bool mayDimScreen = true;

// Asks for the application to be closed after this frame.
void Quit();
bool IsQuitRequested();
bool IsInBackground();

// From the next frame on only this full-screen overlay runs, and to all else it is an app pause. The hold ends with
// ReleaseGame or with the overlay.
void HoldGameBehind(SceneObject& overlay);
void ReleaseGame();

// The rest is for whoever runs the loop.

// Makes SIGINT and SIGTERM ask to quit, so that the game is saved.
void CatchQuitSignals();
// Seeds the generator from the clock, and loads the configuration and the first scene. Throws when either is broken.
void Start();
// Lets that many seconds of real time pass: one frame, or none in the background.
void Step(double elapsed);
// Draws the last frame. Only this needs a Window.
void Draw();
// Going to the background is an app pause, which is when the game saves.
void SetInBackground(bool value);
// Delivers an app pause, and then destroys all objects.
void Close();

} // namespace sawline::Application

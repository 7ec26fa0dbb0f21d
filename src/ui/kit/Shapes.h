#pragma once

#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"
#include "ui/kit/Theme.h"

namespace sawline {

// The drawings in data/icons/kit that come in every tone.
enum class Shape {
    Button,
    RoundButton,
    Panel, // the body of a popup
    Card,  // a raised tile on a panel or a backdrop
    Well,  // a hollow in a panel of the same tone
    Slot,  // a square frame for an item
    Pill,  // a hollow with round ends
    Bar,   // what fills a pill
    Ribbon,
    Pattern,
};

Sprite SpriteOf(Shape shape, Tone tone);

// Panels take touches; the other shapes let them through.
UIImage& AddShape(Parent parent, Shape shape, Tone tone, const Place& place = Place::Fill());

// A picture that keeps its proportions: data/icons/<name>.svg, or a sprite from a configuration.
UIImage& AddIcon(Parent parent, std::string_view name, const Place& place = Place::Fill());
UIImage& AddIcon(Parent parent, Sprite sprite, const Place& place = Place::Fill());

// Plain shapes in any colour.
UIImage& AddRoundedBox(Parent parent, Color color, const Place& place = Place::Fill());
UIImage& AddGlow(Parent parent, Color color, const Place& place = Place::Fill());

// Gives the title, whose parent is the ribbon.
Text& AddRibbon(Parent parent, std::string title, const Place& place, Tone tone = Tone::Orange);

// Turning rays to stand behind a reward. The place should be a square about three times as wide as the reward.
RectTransform& AddLightRays(Parent parent, const Place& place, Color color = Config<Theme>().rays);

// A well with light rays across the top of a popup's content, for what the popup gives or offers.
UIImage& AddStage(Parent content, float height);

// These fill their parent and stop touches. The backdrop is an opaque, drifting pattern.
UIImage& AddDimmer(Parent parent);
UIImage& AddBackdrop(Parent parent, Tone tone = Tone::Backdrop);

} // namespace sawline

#pragma once

#include "engine/canvas/text/WorldText.h"
#include "engine/math/Curve.h"

namespace sawline {

enum class FloatingTextType { Default, Highlighted };
BOOST_DESCRIBE_ENUM(FloatingTextType, Default, Highlighted)

// How one type of floating text looks and moves. The curves run over its life.
struct FloatingTextStyle {
    float fontSize = 4; // 8 is about a cell high
    Color color;
    TextLook look;
    float lifeTime = 1;
    float movementSpeed = 1;
    Curve movementCurve = 1;
    Curve scaleCurve = 1;
};
BOOST_DESCRIBE_STRUCT(FloatingTextStyle, (),
                      (fontSize, color, look, lifeTime, movementSpeed, movementCurve, scaleCurve))

// An amount that rises from a point of the world, facing the screen.
class FloatingText : public Component {
public:
    FloatingText(WorldText& textField, FloatingTextType type, const FloatingTextStyle& style);

    const FloatingTextType Type;

    // Starts somewhere within the radius, leaning outwards by as much as it is off the middle.
    void Setup(Vec3 spawnPosition, std::string text, float radius);
    void SetLook(float fontSize, bool hasOutline, Color color, Color outlineColor, Color shadowColor);

    // One frame of its life. False once that is over.
    bool Animate();

private:
    WorldText& textField;
    const FloatingTextStyle& style;
    Vec3 movementDirection;
    float progress = 0;
};

FloatingText& BuildFloatingText(SceneObject& parent, FloatingTextType type, const FloatingTextStyle& style);

} // namespace sawline

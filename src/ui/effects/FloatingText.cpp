/*
 * Moves, scales and ends one rising text. Setup places it and resets its life, SetLook may then
 * replace the style's look, and Animate is called once a frame until it returns false.
 */
#include "ui/effects/FloatingText.h"

#include "engine/math/Random.h"

namespace sawline {

namespace {

constexpr float directionAngleMax = 75;
constexpr float cellsPerFontSize = 0.13f;
constexpr float hairlineOutline = 0.01f;

} // namespace

// The text and the style are kept by reference, so both have to outlive this component.
FloatingText::FloatingText(WorldText& textField, FloatingTextType type, const FloatingTextStyle& style)
    : Type(type), textField(textField), style(style)
{
}

void FloatingText::Setup(Vec3 spawnPosition, std::string text, float radius)
{
    textField.text = std::move(text);
    const Vec2 offset = Random::InsideUnitCircle() * radius;
    GetTransform().SetPosition(spawnPosition + Vec3(offset.x, 0, offset.y));
    // The lean grows with the offset: one of 0.5 along x tilts the path by 37.5 degrees towards x,
    // and one of 0 sends it straight up.
    movementDirection = FromEuler(Vec3(offset.y, 0, -offset.x) * directionAngleMax) * Axis::up;
    // Texts are reused, so the progress and the scale of the last life have to go.
    progress = 0;
    GetTransform().SetLocalScale(style.scaleCurve.Evaluate(0));
}

void FloatingText::SetLook(float fontSize, bool hasOutline, Color color, Color outlineColor, Color shadowColor)
{
    textField.format.size = fontSize * cellsPerFontSize;
    textField.color = color;
    textField.look.outlineWidth = hasOutline ? style.look.outlineWidth : hairlineOutline;
    textField.look.outlineColor = outlineColor;
    textField.look.shadowColor = shadowColor;
}

bool FloatingText::Animate()
{
    Transform& transform = GetTransform();
    const float speed = style.movementCurve.Evaluate(progress) * style.movementSpeed;
    transform.SetPosition(transform.Position() + movementDirection * speed * Time::Delta());
    transform.SetLocalScale(style.scaleCurve.Evaluate(progress));
    // With a life of 2 seconds, a frame of 0.02 adds 0.01. The curves above were read before this
    // step, so the first frame uses their start.
    progress += Time::Delta() / style.lifeTime;
    return progress <= 1;
}

FloatingText& BuildFloatingText(SceneObject& parent, FloatingTextType type, const FloatingTextStyle& style)
{
    const TextFormat format{.size = style.fontSize * cellsPerFontSize};
    auto& textField = parent.AddChildWith<WorldText>("FloatingText", "", format, style.look);
    textField.color = style.color;
    textField.facesCamera = true;
    // Without a depth test and in the overlay queue, the text shows even behind things of the
    // world.
    textField.material->testsDepth = false;
    textField.material->queue = RenderQueue::overlay;
    return textField.Object().Add<FloatingText>(textField, type, style);
}

} // namespace sawline

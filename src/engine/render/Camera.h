#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <array>

namespace sawline {

class CameraPainter;

struct Ray {
    Vec3 origin;
    Vec3 direction; // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// Looks along its object's forward axis and draws what it sees onto the screen, or into a texture.
class Camera : public Component {
public:
    // The first enabled camera that has no target texture, or null.
    static Camera* Main();
    static const std::vector<Camera*>& AllEnabled();

    bool isOrthographic = false;
    float fieldOfView = 30;     // degrees, from bottom to top
    float orthographicSize = 5; // half the height of the view
    float nearClip = 1;
    float farClip = 200;

    // Bit n shows the objects of layer n.
    std::uint32_t cullingMask = ~0u;
    Color backgroundColor = Color::FromHex(0x7fd0f5);
    Lighting lighting;
    // Gets the picture in place of the screen, with premultiplied alpha: a clear background stays clear.
    std::shared_ptr<Texture> targetTexture;

    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }
    Vec2Int PixelSize() const;
    float Aspect() const;
    Mat4 ViewProjection() const;

    // Screen points are pixels and viewport points run from 0 to 1, both from the lower left corner.
    // Their z is the distance in front of the camera, along its forward axis.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    // World points at that distance: lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> FrustumCorners(float distance) const;

    // For the renderer: draws the picture.
    void Draw();

private:
    // Before everything else, so that creation handlers find the main camera.
    int Priority() const override { return std::numeric_limits<int>::min(); }
    void OnEnable() override;
    void OnDisable() override;

    Mat4 WorldToView() const;
    Vec2 HalfViewSize(float distance) const;

    std::shared_ptr<CameraPainter> painter;
};

} // namespace sawline

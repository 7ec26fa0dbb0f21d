#pragma once

#include "engine/render/Shader.h"

namespace sawline {

// Shaders put out straight alpha, except for `Premultiplied`, which is what a camera's target texture holds.
enum class BlendMode { Opaque, Alpha, Additive, Premultiplied };

// Lower queues are drawn first. From `transparent` on, things of one queue are drawn back to front.
namespace RenderQueue {
// Up to `opaque`: for what is opaque and covers much of the picture, such as the ground. It is drawn first and handed
// over on its own, so that a software renderer fills it on other threads while the rest is still on its way.
constexpr int background = 1000;
constexpr int opaque = 2000;
constexpr int transparent = 3000;
constexpr int overlay = 4000;
} // namespace RenderQueue

// A shader, its values and the way its result meets the picture. Materials are shared: a change shows on all their
// users.
class Material : public ShaderValues {
public:
    // An opaque material with the standard shader: vertex colours times `color`, in sun and shadow.
    static std::shared_ptr<Material> Lit(Color color = Color::white);
    // A two-sided, blended material that shows "_MainTex" times the vertex colours and "_Color".
    static std::shared_ptr<Material> Unlit(BlendMode blend = BlendMode::Alpha, std::shared_ptr<const Texture> = {});
    // The white lit material that models start with. Copy it before changing it.
    static const std::shared_ptr<Material>& Standard();

    // Starts with the shader's defaults. Any blend but `Opaque` makes it transparent, two-sided and not write depth.
    explicit Material(std::string_view shaderName, BlendMode blend = BlendMode::Opaque);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    // The property "_Color".
    Color MainColor() const;
    void SetMainColor(Color color);

    const Shader* shader;
    BlendMode blend;
    int queue;
    bool testsDepth = true;
    bool writesDepth;
    bool isTwoSided;
};

using MaterialList = std::vector<std::shared_ptr<Material>>;

} // namespace sawline

/*
 * Creates materials from their shader's default values, with the draw state derived from the blend
 * mode. The factories then set properties on top.
 */
#include "engine/render/Material.h"

namespace sawline {

std::shared_ptr<Material> Material::Lit(Color color)
{
    auto material = std::make_shared<Material>("lit");
    material->SetMainColor(color);
    return material;
}

std::shared_ptr<Material> Material::Unlit(BlendMode blend, std::shared_ptr<const Texture> texture)
{
    auto material = std::make_shared<Material>("unlit", blend);
    material->SetTexture("_MainTex", std::move(texture));
    return material;
}

const std::shared_ptr<Material>& Material::Standard()
{
    // Made on the first call and shared by everyone who asks, so changing it changes all its
    // users.
    static const std::shared_ptr<Material> standard = Lit();
    return standard;
}

// The blend mode is only consulted here: assigning `blend` later leaves queue, depth writing and
// sidedness as they were. Both loads return the same cached shader, which outlives the material,
// so a plain pointer will do.
Material::Material(std::string_view shaderName, BlendMode blend)
    : ShaderValues(Shader::Load(shaderName).Defaults()),
      shader(&Shader::Load(shaderName)),
      blend(blend),
      queue(blend == BlendMode::Opaque ? RenderQueue::opaque : RenderQueue::transparent),
      writesDepth(blend == BlendMode::Opaque),
      isTwoSided(blend != BlendMode::Opaque)
{
}

Color Material::MainColor() const
{
    return GetColor("_Color");
}

void Material::SetMainColor(Color color)
{
    SetColor("_Color", color);
}

} // namespace sawline

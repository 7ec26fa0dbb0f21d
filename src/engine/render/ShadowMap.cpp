/*
 * Draws the heights of the casters into one texture, blurs that into a second, and hands the
 * second to the passes that follow. Draw leaves the blurred target bound, so the caller has to
 * bind its own before it goes on.
 */
#include "engine/render/ShadowMap.h"

#include "engine/render/gl/Draw.h"

namespace sawline {

namespace {

// Heights are stored in eight bits. What is higher than this still casts shadows, but takes none.
constexpr float ceiling = 5;

} // namespace

ShadowMap::ShadowMap(Vec2Int texels)
    : sharp(std::make_shared<Texture>(texels.x, texels.y)),
      blurred(std::make_shared<Texture>(texels.x, texels.y)),
      sharpTarget(*sharp),
      blurredTarget(*blurred)
{
    // Both textures live as long as the map and keep their size, so these are set just once. A map
    // 256 texels wide has a texel size of 1/256.
    blur.SetTexture("_MainTex", sharp);
    blur.SetVector("_TexelSize", Vec4(1.0f / Vec2(texels), 0, 0));
}

void ShadowMap::Draw(const DrawList& list, ShaderValues& passValues)
{
    ShaderValues casterValues;
    casterValues.SetMatrix("_ViewProjection", list.Shadows().matrix);
    casterValues.SetFloat("_ShadowCeiling", ceiling);
    sharpTarget.Bind();
    // The casters keep the larger of old and new, so the last frame's heights would otherwise
    // stay.
    gl::Clear(Color::clear);
    const Shader& casterShader = Shader::Load("shadow-caster");
    for (const Batch& batch : list.ShadowCasters())
        gl::DrawMaximum(batch, casterShader, casterValues);
    Blur();

    // The presence of this value is also what makes gl::Draw ask for a program with shadows.
    passValues.SetTexture("_ShadowMap", blurred);
    passValues.SetMatrix("_ShadowMatrix", list.Shadows().matrix);
    passValues.SetFloat("_ShadowCeiling", ceiling);
}

void ShadowMap::Blur()
{
    Batch wholeMap{.geometry = &Mesh::Quad()->Submeshes().front(), .material = &blur};
    wholeMap.AddInstance(Mat4(1));
    blurredTarget.Bind();
    gl::Draw(wholeMap, {}, gl::Space::Flat);
}

} // namespace sawline

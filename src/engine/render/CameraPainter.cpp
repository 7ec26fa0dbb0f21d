/*
 * Draws a camera's picture in stages: a DrawList gathers the batches, the shadow map is drawn if
 * anything casts a shadow, the world goes into a buffer of its own, and that buffer is drawn
 * through the smoothing material onto the screen or the target texture. One set of shader values
 * is passed along, and the shadow stage adds to it before the world is drawn. The shadow map and
 * the buffer are kept between frames and made anew only when their size changes.
 */
#include "engine/render/CameraPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/Draw.h"

namespace sawline {

namespace {

ShaderValues PassValuesOf(const Camera& camera)
{
    const Lighting& lighting = camera.lighting;
    ShaderValues values;
    values.SetMatrix("_ViewProjection", camera.ViewProjection());
    values.SetVector("_CameraPosition", Vec4(camera.GetTransform().Position(), 1));
    values.SetVector("_SunDirection", Vec4(Normalized(lighting.sunDirection), 0));
    values.SetColor("_SunColor", lighting.sunColor);
    values.SetColor("_SkyColor", lighting.skyColor);
    values.SetColor("_BounceColor", lighting.bounceColor);
    // The floor of 0.01 keeps the quotient finite under a black sky: a sun channel of 1 then gives
    // 100.
    values.SetVector("_SunOverSky", lighting.sunColor.ToVec4() / glm::max(lighting.skyColor.ToVec4(), 0.01f));
    return values;
}

bool IsBackground(const Batch& batch)
{
    return batch.material->queue < RenderQueue::opaque;
}

void DrawInPortions(const std::vector<Batch>& batches, const ShaderValues& passValues)
{
    // Counts the triangles since the last flush. Batches of 4000, 4000 and 3000 go out together at
    // 11000. The background, which is sorted first, is also flushed at its end, however small it
    // is. What remains after the loop goes out with the flush in Deliver.
    int waiting = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        gl::Draw(batches[i], passValues, gl::Space::World);
        waiting += batches[i].TriangleCount();
        const bool endsBackground =
            IsBackground(batches[i]) && (i + 1 == batches.size() || !IsBackground(batches[i + 1]));
        if (waiting >= Batch::trianglesPerPortion || endsBackground) {
            glFlush();
            waiting = 0;
        }
    }
}

} // namespace

void CameraPainter::Paint(const Camera& camera)
{
    // Batches point to geometry that the list owns, so the list has to live until the drawing is
    // done.
    const DrawList list(camera);
    // Behind a full-screen panel the world is hidden, and there are no edges to smooth.
    if (list.Batches().empty() && !camera.targetTexture) {
        gl::Framebuffer::BindScreen(camera.PixelSize().x, camera.PixelSize().y);
        gl::Clear(camera.backgroundColor);
        return;
    }

    ShaderValues passValues = PassValuesOf(camera);
    // Has to come before the world is drawn, since its batches read the values that this adds.
    if (!list.ShadowCasters().empty())
        DrawShadows(list, passValues);

    FitPicture(camera.PixelSize());
    picture->target.Bind();
    gl::Clear(camera.backgroundColor);
    DrawInPortions(list.Batches(), passValues);
    Deliver(camera);
}

void CameraPainter::DrawShadows(const DrawList& list, ShaderValues& passValues)
{
    // A change in the texel count replaces the whole map; otherwise last frame's is drawn over.
    if (!shadowMap || shadowMap->Texels() != list.Shadows().texels)
        shadowMap.emplace(list.Shadows().texels);
    shadowMap->Draw(list, passValues);
    passValues.SetFloat("_ShadowStrength", list.GetCamera().lighting.shadowStrength);
}

void CameraPainter::FitPicture(Vec2Int size)
{
    if (!picture || Vec2Int(picture->target.width, picture->target.height) != size)
        picture.emplace(size);
}

// The target is built on the texture, so the texture must stay declared before it. For 540 by 960
// pixels the texel size is about 0.00185 by 0.00104.
CameraPainter::Picture::Picture(Vec2Int size)
    : texture(std::make_shared<Texture>(size.x, size.y)), target(*texture, true)
{
    smoothing.SetTexture("_MainTex", texture);
    smoothing.SetVector("_TexelSize", Vec4(1.0f / Vec2(size), 0, 0));
}

// The picture is smoothed on its way to the screen or its texture. That costs a software renderer a fraction of what
// samples would, and it fills those pixels on other threads while this one goes on with the interface.
void CameraPainter::Deliver(const Camera& camera)
{
    // The batch needs one instance, even with a matrix that changes nothing, because without any
    // it would have no triangles.
    Batch wholePicture{.geometry = &Mesh::Quad()->Submeshes().front(), .material = &picture->smoothing};
    wholePicture.AddInstance(Mat4(1));
    if (camera.targetTexture) {
        const gl::Framebuffer target(*camera.targetTexture);
        gl::Draw(wholePicture, {}, gl::Space::Flat);
    } else {
        gl::Framebuffer::BindScreen(picture->target.width, picture->target.height);
        gl::Draw(wholePicture, {}, gl::Space::Flat);
    }
    glFlush();
}

} // namespace sawline

#include "engine/render/CameraPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/Draw.h"

namespace sawline {

namespace {

constexpr int samplesPerPixel = 4;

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
    values.SetVector("_SunOverSky", lighting.sunColor.ToVec4() / glm::max(lighting.skyColor.ToVec4(), 0.01f));
    return values;
}

void DrawInPortions(const std::vector<Batch>& batches, const ShaderValues& passValues)
{
    int waiting = 0;
    for (const Batch& batch : batches) {
        gl::Draw(batch, passValues, gl::Space::World);
        waiting += batch.TriangleCount();
        if (waiting >= Batch::trianglesPerPortion) {
            glFlush();
            waiting = 0;
        }
    }
}

} // namespace

void CameraPainter::Paint(const Camera& camera)
{
    const DrawList list(camera);
    // Behind a full-screen panel the world is hidden, and there are no edges to smooth.
    if (list.Batches().empty() && !camera.targetTexture) {
        gl::Framebuffer::BindScreen(camera.PixelSize().x, camera.PixelSize().y);
        gl::Clear(camera.backgroundColor);
        return;
    }

    ShaderValues passValues = PassValuesOf(camera);
    if (!list.ShadowCasters().empty())
        DrawShadows(list, passValues);

    FitBuffers(camera.PixelSize());
    multisampled->Bind();
    gl::Clear(camera.backgroundColor);
    DrawInPortions(list.Batches(), passValues);
    Deliver(camera);
}

void CameraPainter::DrawShadows(const DrawList& list, ShaderValues& passValues)
{
    if (!shadowMap || shadowMap->Texels() != list.Shadows().texels)
        shadowMap.emplace(list.Shadows().texels);
    shadowMap->Draw(list, passValues);
    passValues.SetFloat("_ShadowStrength", list.GetCamera().lighting.shadowStrength);
}

void CameraPainter::FitBuffers(Vec2Int size)
{
    if (multisampled && Vec2Int(multisampled->width, multisampled->height) == size)
        return;
    multisampled.emplace(size.x, size.y, samplesPerPixel);
    resolved.emplace(size.x, size.y, 0);
}

// Samples can only be averaged into a buffer of the same format, which the screen need not have.
void CameraPainter::Deliver(const Camera& camera)
{
    if (camera.targetTexture) {
        const gl::Framebuffer target(*camera.targetTexture);
        multisampled->CopyToBound();
        return;
    }
    resolved->Bind();
    multisampled->CopyToBound();
    gl::Framebuffer::BindScreen(resolved->width, resolved->height);
    resolved->CopyToBound();
}

} // namespace sawline

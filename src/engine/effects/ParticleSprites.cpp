/*
 * Paints the sprite shapes side by side into one strip of square cells, and turns a system's
 * particles into quads that each show one cell of it. Most shapes are worked out as a distance
 * from their outline, negative inside, which Coverage turns into a smooth alpha. A cell's place in
 * the strip is the value of its enumerator, both when painting and when choosing texture
 * coordinates, so the enumerators must run from 0 without gaps.
 */
#include "engine/effects/ParticleSprites.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace sawline {

namespace {

constexpr int cellSize = 96;
// Counts the described enumerators, so a new sprite gets a cell only once it is also listed in
// BOOST_DESCRIBE_ENUM.
constexpr int spriteCount = boost::mp11::mp_size<boost::describe::describe_enumerators<ParticleSprite>>::value;

// Full inside a shape, fading over about a texel at its edge.
float Coverage(float distanceOutside)
{
    // A cell is 2 units wide, so a texel is 1/48. Alpha falls from 1 at -1/64 through 0.5 on the
    // outline to 0 at 1/64.
    return Clamp01(0.5f - distanceOutside * cellSize / 3);
}

float DistanceToLine(Vec2 point, std::initializer_list<Vec2> corners)
{
    float nearest = 2;
    for (const Vec2* to = corners.begin() + 1; to != corners.end(); ++to) {
        const Vec2 from = to[-1];
        // Neighbouring corners must differ, or this divides zero by zero.
        const float along = glm::dot(point - from, *to - from) / glm::dot(*to - from, *to - from);
        nearest = std::min(nearest, glm::distance(point, Lerp(from, *to, along)));
    }
    return nearest;
}

float OutsidePuff(Vec2 point)
{
    // The smallest distance to several circles is the distance to their union: a disc in the
    // middle with five lobes of two sizes around it.
    float distance = glm::length(point) - 0.6f;
    for (int lobe = 0; lobe < 5; ++lobe) {
        const float angle = 0.4f + static_cast<float>(lobe) * 2 * pi / 5;
        const float radius = lobe % 2 == 0 ? 0.43f : 0.36f;
        distance = std::min(distance, glm::distance(point, 0.48f * Vec2(std::cos(angle), std::sin(angle))) - radius);
    }
    return distance;
}

float OutsideStar(Vec2 point)
{
    // Folds the plane into half of one point of the star, by the angle to the nearest tip. At 80
    // degrees from the top, the tip at 72 is nearest and 8 remain.
    const float offTip = std::abs(Repeat(std::atan2(point.x, point.y) + pi / 5, 2 * pi / 5) - pi / 5);
    const Vec2 folded = glm::length(point) * Vec2(std::sin(offTip), std::cos(offTip));
    // After folding, a single straight edge through the tip at 0.92 bounds the whole star.
    return glm::dot(folded - Vec2(0, 0.92f), Normalized(Vec2(0.88f, 0.47f)));
}

// The point runs from -1 to 1 on both axes.
Color Paint(ParticleSprite sprite, Vec2 point)
{
    const auto white = [](float alpha) { return Color::white.WithAlpha(Clamp01(alpha)); };
    const float radius = glm::length(point);
    const float glow = std::pow(Clamp01(1 - radius / 0.96f), 1.7f);
    switch (sprite) {
    case ParticleSprite::Glow:
        return white(glow * 1.2f);
    case ParticleSprite::Disc:
        return white(Coverage(radius - 0.92f));
    case ParticleSprite::Puff: {
        // The same puff, moved up and to the left, marks the lit part; what lies outside it is
        // shaded to 0.82, a little less in blue.
        const float light = Lerp(0.82f, 1.0f, Coverage(OutsidePuff(point + Vec2(0.1f, -0.22f))));
        return {light, light, Lerp(light, 1.0f, 0.35f), Coverage(OutsidePuff(point))};
    }
    case ParticleSprite::Sparkle:
        // Powers below 1 bend the sides inwards, which leaves four thin spikes along the axes.
        return white(Coverage((std::pow(std::abs(point.x), 0.55f) + std::pow(std::abs(point.y), 0.55f) - 0.96f) / 2) +
                     glow * 0.5f);
    case ParticleSprite::Star:
        return white(Coverage(OutsideStar(point)));
    case ParticleSprite::Ring:
        // Sharp at the outer edge, while the inner side fades in from 0.55 to 0.88.
        return white(Coverage(radius - 0.94f) * std::pow(InverseLerp(0.55f, 0.88f, radius), 2.0f));
    case ParticleSprite::Square:
        return white(Coverage(std::max(std::abs(point.x), std::abs(point.y)) - 0.9f));
    case ParticleSprite::Flame: {
        const float belly = glm::distance(point, Vec2(0, -0.35f)) - 0.58f;
        // A wedge that narrows to a point at 0.93. Below -0.1 the 1 switches it off, so that only
        // the round belly shapes the bottom.
        const float tip = point.y > -0.1f ? std::abs(point.x) * 0.89f + (point.y - 0.93f) * 0.45f : 1;
        return white(Coverage(std::min(belly, tip)));
    }
    case ParticleSprite::Bolt: {
        const float distance = DistanceToLine(point, {{0.1f, 0.78f}, {-0.3f, 0.2f}, {0.3f, -0.05f}, {-0.15f, -0.78f}});
        // A solid core 0.05 to either side of the line, in a halo that has faded out 0.2 away from
        // it.
        return white(Coverage(distance - 0.05f) + 0.5f * InverseLerp(0.2f, 0, distance));
    }
    }
    return Color::clear;
}

std::shared_ptr<const Texture> PaintSheet()
{
    std::vector<uint8_t> bytes;
    for (int y = 0; y < cellSize; ++y) {
        for (int x = 0; x < cellSize * spriteCount; ++x) {
            // Rows run through the whole strip: x = 200 is column 8 of sprite 2. The half samples
            // the texel's centre, so a cell's points run from -0.99 to 0.99.
            const Vec2 point = (Vec2(x % cellSize, y) + 0.5f) * (2.0f / cellSize) - 1.0f;
            const Color color = Paint(static_cast<ParticleSprite>(x / cellSize), point);
            for (const float channel : {color.r, color.g, color.b, color.a})
                bytes.push_back(static_cast<uint8_t>(RoundToInt(channel * 255)));
        }
    }
    const auto sheet = std::make_shared<Texture>(cellSize * spriteCount, cellSize);
    sheet->SetPixels(bytes);
    return sheet;
}

Quat Orientation(ParticleFacing facing, const ParticleSystem::Appearance& particle, Quat viewer)
{
    switch (facing) {
    case ParticleFacing::Ground:
        return FromEuler({90, particle.yaw + particle.rotation, 0});
    case ParticleFacing::Velocity: {
        // In the viewer's frame only x and y show on the screen. Flight to the right, (1, 0),
        // gives -90 degrees. The particle's own rotation is not used here.
        const Vec3 seen = glm::conjugate(viewer) * particle.velocity;
        return viewer * AngleAxis(std::atan2(-seen.x, seen.y) * radiansToDegrees, Axis::forward);
    }
    case ParticleFacing::Camera:
        break;
    }
    return viewer * AngleAxis(particle.rotation, Axis::forward);
}

} // namespace

const Material& ParticleSpriteMaterial(bool isAdditive)
{
    static const auto sheet = PaintSheet();
    static const auto blended = Material::Unlit(BlendMode::Alpha, sheet);
    static const auto additive = Material::Unlit(BlendMode::Additive, sheet);
    return isAdditive ? *additive : *blended;
}

void AppendParticleSprites(const ParticleSystem& system, Quat viewer, Geometry& geometry)
{
    const ParticleSettings& settings = system.settings;
    // The sprite of value 1 among 9 spans u from 1/9 to 2/9.
    const float left = static_cast<float>(settings.sprite) / spriteCount;
    const float right = left + 1.0f / spriteCount;

    for (const ParticleSystem::Appearance& particle : system.Appearances()) {
        const Quat orientation = Orientation(settings.facing, particle, viewer);
        const Vec3 across = orientation * Axis::right * (particle.size / 2);
        const Vec3 along = orientation * Axis::up * (particle.size / 2 * settings.stretch);
        // The two left corners come first; UIParticle relies on this order when it replaces the
        // coordinates.
        geometry.AddQuad({particle.position - across - along, {left, 0}, particle.color},
                         {particle.position - across + along, {left, 1}, particle.color},
                         {particle.position + across + along, {right, 1}, particle.color},
                         {particle.position + across - along, {right, 0}, particle.color});
    }
}

} // namespace sawline

/*
 * Puts the kit's drawings on the canvas, as one image or a small group under a given parent. Toned
 * shapes get their sprite from SpriteOf, which colours a drawing with a tone's swatch and keeps
 * the result, while the rays, glow and rounded box are tinted through the image's colour. The
 * ribbon, stage and backdrop are put together from these pieces.
 */
#include "ui/kit/Shapes.h"

#include "core/ui/LightAnimatorUI.h"
#include "engine/canvas/Mask.h"
#include "ui/kit/Labels.h"
#include "ui/panels/PopupPatternHandler.h"

namespace sawline {
namespace {

// In the order of Shape.
constexpr std::array shapeFiles{"kit/button", "kit/round-button", "kit/panel", "kit/card",   "kit/well",
                                "kit/slot",   "kit/pill",         "kit/bar",   "kit/ribbon", "kit/pattern"};

UIImage& AddTinted(Parent parent, std::string_view file, Color color, const Place& place)
{
    UIImage& image = AddRectWith<UIImage>(parent, std::string(file), place, Sprite::Load(file));
    image.color = color;
    return image;
}

// The turn and size go to the picture inside, so the returned group keeps its own transform and
// alpha as they were.
CanvasGroup& AddRayLayer(Parent parent, Color color, float angle, float scale)
{
    CanvasGroup& layer = AddRectWith<CanvasGroup>(parent, "Light", Place::Fill());
    Transform& rays = AddTinted(layer, "kit/rays", color, Place::Fill()).GetTransform();
    rays.SetLocalEulerAngles({0, 0, angle});
    rays.SetLocalScale(scale);
    return layer;
}

} // namespace

// One sprite is kept for each pair of shape and tone. The subscript adds an empty entry on the
// first request, which is then loaded with the colours that the swatch has at that moment.
Sprite SpriteOf(Shape shape, Tone tone)
{
    static std::map<std::pair<Shape, Tone>, Sprite> sprites;
    Sprite& sprite = sprites[{shape, tone}];
    if (!sprite) {
        const Swatch& swatch = SwatchOf(tone);
        sprite = Sprite::Load(
            shapeFiles.at(static_cast<size_t>(shape)),
            {{"light", swatch.light}, {"face", swatch.face}, {"shade", swatch.shade}, {"outline", swatch.outline}});
    }
    return sprite;
}

UIImage& AddShape(Parent parent, Shape shape, Tone tone, const Place& place)
{
    UIImage& image = AddRectWith<UIImage>(parent, "Shape", place, SpriteOf(shape, tone));
    image.takesTouches = shape == Shape::Panel;
    return image;
}

UIImage& AddIcon(Parent parent, std::string_view name, const Place& place)
{
    return AddIcon(parent, Sprite::Load(name), place);
}

UIImage& AddIcon(Parent parent, Sprite sprite, const Place& place)
{
    return AddRectWith<UIImage>(parent, "Icon", place, std::move(sprite), ImageMode::Fit);
}

UIImage& AddRoundedBox(Parent parent, Color color, const Place& place)
{
    return AddTinted(parent, "kit/rounded", color, place);
}

UIImage& AddGlow(Parent parent, Color color, const Place& place)
{
    return AddTinted(parent, "kit/glow", color, place);
}

Text& AddRibbon(Parent parent, std::string title, const Place& place, Tone tone)
{
    UIImage& ribbon = AddShape(parent, Shape::Ribbon, tone, place);
    const float height = ribbon.GetRect().Size().y;
    // On a ribbon 200 high this keeps 100 free at each end, 4 above and 56 below, so the title
    // fills a strip 140 high whose centre lies 26 above the ribbon's.
    const Insets tails{.left = height * 0.5f, .right = height * 0.5f, .top = height * 0.02f, .bottom = height * 0.28f};
    Text& label = AddLabel(ribbon, std::move(title), Place::Fill(tails), {TextRole::Title});
    label.look = LookOn(tone);
    return label;
}

RectTransform& AddLightRays(Parent parent, const Place& place, Color color)
{
    RectTransform& rays = AddRect(parent, "LightRays", place);
    Instantiate([&] {
        auto& animator = rays.Object().Add<LightAnimatorUI>();
        // Added first, to lie behind the other layer. It has 60% of the colour's alpha, three
        // quarters of the size and a turn of 18 degrees, so that the two sets of rays do not
        // coincide.
        animator.backwardLight = AddRayLayer(rays, color.WithAlpha(color.a * 0.6f), 18, 0.75f);
        animator.forwardLight = AddRayLayer(rays, color, 0, 1);
    });
    return rays;
}

UIImage& AddStage(Parent content, float height)
{
    UIImage& stage = AddShape(content, Shape::Well, Tone::Panel, Place::Top(height));
    AddLightRays(stage, Place::Sized(Vec2(height)));
    return stage;
}

UIImage& AddDimmer(Parent parent)
{
    UIImage& dimmer = AddRectWith<UIImage>(parent, "Dimmer", Place::Fill());
    dimmer.color = Config<Theme>().dimmer;
    dimmer.takesTouches = true;
    return dimmer;
}

UIImage& AddBackdrop(Parent parent, Tone tone)
{
    // It is one tile larger than its frame and glides by exactly that, so the jump back is not seen.
    const Sprite tile = SpriteOf(Shape::Pattern, tone);
    // With a tile of 200 by 200 the pattern reaches 100 past the frame on each side and moves from
    // -100 to 100 on both axes: 200 in all, which is one tile, without its edge coming inside the
    // frame.
    const Vec3 halfTile(tile.Size() * 0.5f, 0);
    Mask& frame = AddRectWith<Mask>(parent, "Backdrop", Place::Fill());
    frame.takesTouches = true;
    UIImage& pattern = AddRectWith<UIImage>(frame, "Pattern", Place::Fill(Insets::Sides(-halfTile.x, -halfTile.y)),
                                            tile, ImageMode::Tile);
    pattern.hidesAllBehind = true;
    auto& drift = pattern.Object().Add<PopupPatternHandler>();
    drift.startPosition = -halfTile;
    drift.endPosition = halfTile;
    return pattern;
}

} // namespace sawline

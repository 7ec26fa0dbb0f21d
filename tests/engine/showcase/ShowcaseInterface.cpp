/*
 * Builds a canvas with a header at the top and a panel of controls at the bottom, and two labels
 * that stand in the scene itself. BuildShowcaseInterface calls a builder for each section, and
 * these share small helpers that add a shape, an icon or a text under a parent. Backgrounds are
 * added before what lies on them, and controls are handed their parts once these are made.
 */
#include "engine/showcase/ShowcaseInterface.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/SpriteRenderer.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/WorldText.h"
#include "engine/effects/UIParticle.h"

namespace sawline::test {
namespace {

constexpr Color ink = Color::FromHex(0x1e1a48);
constexpr Color blue = Color::FromHex(0x4c80e8);
constexpr Color green = Color::FromHex(0x55c926);
constexpr Color gold = Color::FromHex(0xffc422);
constexpr Color night = Color::FromHex(0x313670);
constexpr TextLook outlined{.outlineWidth = 0.11f, .outlineColor = ink, .shadowDrop = 0.07f, .shadowColor = ink};

// A ring of stars from quads of its own.
class StarRing : public Graphic {
    void Paint(CanvasPainter& painter) const override
    {
        QuadWriter writer = painter.Begin(nullptr, Sprite::Load("star").TextureAt(painter.PixelsPerUnit() * 0.4f));
        for (float star = 0; star < 8; ++star) {
            // Star 0 sits half the height from the middle, star 2 half the width, and the others
            // follow in steps of 45 degrees. Half of a star at an edge therefore lies outside the
            // rectangle.
            const Vec2 center = Vec2(std::sin(star * pi / 4), std::cos(star * pi / 4)) * GetRect().Size() * 0.5f;
            writer.AddQuad({center - 22.0f, center + 22.0f}, QuadWriter::wholeTexture, color);
        }
    }
};

UIImage& AddShape(Parent parent, const std::string& shape, Color face, const Place& place = Place::Fill())
{
    // One drawing serves any colour, as its parts are recoloured by name. A face with a red of 76
    // gets a light of 76 + 0.4 * 179, about 148, and a shade of 76 - 0.3 * 46, about 62.
    const Sprite::Palette palette{
        {"light", Lerp(face, Color::white, 0.4f)}, {"face", face}, {"shade", Lerp(face, ink, 0.3f)}, {"outline", ink}};
    return AddRectWith<UIImage>(parent, shape, place, Sprite::Load("kit/" + shape, palette));
}

UIImage& AddIcon(Parent parent, const std::string& icon, const Place& place)
{
    return AddRectWith<UIImage>(parent, icon, place, Sprite::Load(icon), ImageMode::Fit);
}

Text& AddText(Parent parent, const std::string& text, const Place& place, const TextFormat& format)
{
    return AddRectWith<Text>(parent, "Text", place, text, format, outlined);
}

void AddHeader(Canvas& canvas, const ShowcaseWorld& world)
{
    UIImage& ribbon = AddShape(canvas, "ribbon", gold, Place::Inside(Anchor::top, {560, 150}, {0, 30}));
    AddText(ribbon, "Showcase", Place::Fill({.left = 80, .right = 80, .bottom = 40}), {Typeface::Title, 200, 32});

    Mask& frame =
        AddRectWith<Mask>(AddShape(canvas, "card", blue, Place::Inside(Anchor::topLeft, {220, 226}, {24, 24})), "Frame",
                          Place::Fill({22, 22, 24, 28}));
    // The pattern is larger than the card and relies on the mask to end at the frame. The portrait
    // added over it has a clear background, which leaves the pattern visible around the cart.
    UIImage& pattern = AddShape(frame, "pattern", night, Place::Sized({400, 400}));
    pattern.mode = ImageMode::Tile;
    pattern.spriteScale = 0.4f;
    AddRectWith<UIImage>(frame, "Portrait", Place::Fill()).ShowCameraTarget(world.portrait);

    UIImage& dial = AddShape(canvas, "round-button", night, Place::Inside(Anchor::topRight, {170, 170}, {50, 50}));
    AddShape(dial, "round-button", green).fillMethod = FillMethod::Clockwise;
    // Child(0) is the green shape only as long as nothing is added to the dial before it. The fill
    // covers 0.68 of a turn, about 245 degrees.
    dial.Object().Child(0).Get<UIImage>().fillAmount = 0.68f;
    AddIcon(dial, "clock", Place::Sized({100, 100}));
    // Negative insets widen the rectangle from 170 to 198 units, so the topmost star is 99 from
    // the middle, 14 outside the dial's edge.
    AddRectWith<StarRing>(dial, "Stars", Place::Fill(Insets::All(-14)));
}

void AddShelf(Parent panel)
{
    auto& shelf = AddRectWith<ScrollView>(panel, "Shelf", Place::Top(150, Insets::Sides(36, 40)));
    shelf.Object().Add<Mask>();
    shelf.horizontal = true;
    shelf.vertical = false;
    // The row starts without a width and grows to the right from its left edge: eight slots of 140
    // and seven gaps of 16 make 1232 units. The mask on the shelf cuts off what lies outside.
    auto& row = AddRectWith<LinearLayout>(shelf, "Row", Place::At(Anchor::left, {0, 150}).WithPivot(Anchor::left),
                                          Flow::Row, 16.0f);
    row.fitsContent = true;
    shelf.content = row.GetRect();
    for (const char* icon : {"coin", "gem", "key", "tnt", "nitro", "skip-it", "blueprint", "map"})
        AddIcon(AddShape(row, "slot", night, Place::Sized({140, 140})), icon, Place::Sized({104, 104}));
}

Text& AddEntry(Parent field, const std::string& text)
{
    return AddRectWith<Text>(field, "Entry", Place::Fill({.left = 30, .right = 30}), text,
                             TextFormat{.size = 40, .alignment = Anchor::left}, outlined);
}

void AddFields(Parent panel)
{
    auto& row = AddRectWith<LinearLayout>(panel, "Fields", Place::Bottom(130, {.bottom = 214}), Flow::Row, 28.0f);

    auto& dropdown = AddRectWith<Dropdown>(row, "Island", Place::Sized({400, 130}));
    AddShape(dropdown, "well", night);
    dropdown.caption = AddEntry(dropdown, "");
    AddIcon(dropdown, "arrow", Place::Inside(Anchor::right, Vec2(52), {24, 0}))
        .GetTransform()
        .SetLocalEulerAngles({0, 0, -90});
    // The list hangs below the dropdown, its top 10 units under the lower edge (-310 + 300). Three
    // rows of 100 fill it exactly, so a fourth option needs more height.
    RectTransform& list = AddRect(dropdown, "List", Place::Bottom(300, {.bottom = -310}));
    dropdown.list = list.Object();
    dropdown.rows = list;
    dropdown.list->SetActive(false);
    // The return type has to be spelled out, or the lambda would return a Button by value. It
    // captures nothing, so it may be called after this function has returned.
    dropdown.buildRow = [](SceneObject& rows, const std::string& option) -> Button& {
        auto& button = AddRectWith<Button>(rows, option, Place::Top(100));
        AddEntry(AddShape(button, "button", blue), option);
        return button;
    };
    dropdown.SetOptions({"Meadow", "Desert", "Swamp"});

    auto& field = AddRectWith<TextField>(row, "Name", Place::Sized({400, 130}));
    // Cuts off a name that is longer than the field.
    field.Object().Add<Mask>();
    AddShape(field, "well", night);
    Text& hint = AddEntry(field, "Your name");
    hint.color.a = 0.5f;
    field.placeholder = hint.Object();
    field.label = AddEntry(field, "");
}

void AddControls(Parent panel)
{
    auto& row = AddRectWith<LinearLayout>(panel, "Row", Place::Bottom(140, {.bottom = 56}), Flow::Row, 36.0f);
    auto& toggle = AddRectWith<Toggle>(row, "Toggle", Place::Sized({100, 100}));
    toggle.checkMark = AddIcon(AddShape(toggle, "well", night), "check", Place::Fill()).Object();
    toggle.SetOn(true);

    auto& slider = AddRectWith<Slider>(row, "Slider", Place::Sized({280, 52}));
    slider.fill = AddShape(AddShape(slider, "pill", night), "bar", gold, Place::Fill(Insets::All(5)));
    slider.handle = AddShape(slider, "round-button", Color::white, Place::Sized({90, 90})).GetRect();
    slider.SetValue(0.6f);

    for (const float alpha : {1.0f, 0.4f}) {
        auto& button = AddRectWith<Button>(row, "Play", Place::Sized({220, 136}));
        button.Object().Add<CanvasGroup>().alpha = alpha;
        AddText(AddShape(button, "button", green), "Play", Place::Fill({.bottom = 20}), {.size = 56});
    }
}

void AddWorldLabels(SceneObject& parent)
{
    auto& text = parent.AddChildWith<WorldText>("Price", "+250", TextFormat{.size = 0.55f}, outlined);
    // Sizes and positions here are in units of the world. Both labels hover at z = -1.5, the line
    // on which BuildShowcaseWorld sets two carts, and have to move with it.
    text.GetTransform().SetPosition({-0.35f, 1.9f, -1.5f});
    text.color = gold;
    text.facesCamera = true;

    auto& coin = parent.AddChildWith<SpriteRenderer>("Coin", Sprite::Load("coin"), Vec2(0.6f));
    coin.GetTransform().SetPosition({-1.5f, 1.9f, -1.5f});
    coin.facesCamera = true;
}

} // namespace

void BuildShowcaseInterface(SceneObject& parent, const ShowcaseWorld& world)
{
    Canvas& canvas = AddCanvas(parent, "Interface");
    AddHeader(canvas, world);

    // The particles repeat the place that AddHeader gives the ribbon, so the two have to change
    // together.
    AddUIParticles(canvas, "showcase/Stars", Place::Inside(Anchor::top, {560, 150}, {0, 30}));

    UIImage& panel = AddShape(canvas, "panel", blue, Place::Bottom(680, Insets::All(16)));
    AddShelf(panel);
    AddText(panel,
            "Text wraps, in <color=green>colour</color>, <size=56>larger</size> or <b>bold</b>, and stays crisp at any "
            "size.",
            Place::Top(120, Insets::Sides(120, 190)), {.size = 38, .wraps = true});
    AddFields(panel);
    AddControls(panel);
    AddWorldLabels(parent);
}

} // namespace sawline::test

/*
 * Builds a gallery of the kit's widgets and a reward pop-up from code, takes pictures of both and
 * checks how they lay out and answer touches. BuildGallery stacks rows in a column, one Add
 * function per row, and Show turns either builder into a visible frame. The tests reach controls
 * by the names given here, such as Agree, Level and Rarity, so renaming one or changing its
 * starting value affects what they check.
 */
#include "engine/canvas/InterfaceView.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "support/Frames.h"
#include "support/Interface.h"
#include "ui/kit/Kit.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace test;
using testing::Contains;
using testing::Not;

LinearLayout& AddLine(Parent column, float height, float spacing = Space::medium)
{
    return AddRow(column, Place::Top(height), spacing);
}

void AddButtons(Parent column)
{
    LinearLayout& plain = AddLine(column, 156);
    AddButton(plain, "Claim", Place::Sized({380, 156}), {.text = "Claim", .icon = "video-ad", .tone = Tone::Gold});
    AddButton(plain, "No", Place::Sized({240, 156}), {.text = "No", .tone = Tone::Red});
    // AddBadge takes the button that AddButton returns, so the badge sits on the shop button and
    // not in the row.
    AddBadge(AddButton(plain, "Shop", Place::Sized(Sizes::iconButton), {.icon = "shop", .tone = Tone::Blue}), "3");
    AddRoundButton(plain, "Settings", Place::Sized(Vec2(144)), "settings");

    LinearLayout& priced = AddLine(column, 184);
    const Place place = Place::Sized({312, 184});
    AddPriceButton(priced, "Upgrade", place, {.price = "1.25K", .title = "Upgrade"});
    AddPriceButton(priced, "Open", place, {.currency = "gem"}).ShowPrice("300", false);
    AddPriceButton(priced, "Free", place, {.title = "Speed"}).ShowFree();
}

void AddIndicators(Parent column)
{
    LinearLayout& line = AddLine(column, 100, Space::large);
    AddCurrencyPill(line, "coin", Place::Sized(Sizes::pill)).amount.text = "12.5K";
    AddCurrencyPill(line, "gem", Place::Sized(Sizes::pill)).amount.text = "480";
    const ProgressBar bar = AddProgressBar(line, Place::Sized({320, 64}));
    bar.fill.fillAmount = 0.62f;
    bar.label.text = "62%";
}

void AddSlots(Parent column)
{
    LinearLayout& line = AddLine(column, 190, Space::small);
    int rarity = 0;
    for (const char* icon : {"key", "tnt", "nitro", "skip-it", "blueprint"}) {
        // The counter gives the five slots the tones of rarities 0 to 4, from first to last.
        UIImage& slot = AddShape(line, Shape::Slot, RarityTone(rarity++), Place::Sized(Vec2(184)));
        AddIcon(slot, icon, Place::Fill(Insets::All(Space::medium + Space::tiny)));
        AddLabel(slot, "LV.7", Place::Bottom(50, Insets::All(Space::tiny)), {TextRole::Small});
    }
}

void AddTexts(Parent column)
{
    LinearLayout& line = AddLine(column, 330);
    UIImage& dark = AddShape(line, Shape::Card, Tone::Panel, Place::Sized({480, 330}));
    AddLabel(dark, "Victory!", Place::Top(150, {.top = Space::small}),
             {.role = TextRole::Title, .finish = TextFinish::Gold});
    AddLabel(dark, "+2.5K", Place::Bottom(140, {.bottom = Space::large}),
             {.role = TextRole::Heading, .finish = TextFinish::Diamond});
    AddLabel(AddShape(line, Shape::Card, Tone::Cream, Place::Sized({480, 330})),
             "Long texts are easiest to read in ink on a cream card.", Place::Fill(Insets::All(Space::large)),
             {.role = TextRole::Paragraph, .finish = TextFinish::Ink});
}

void AddInputs(Parent column)
{
    LinearLayout& first = AddLine(column, 130, Space::huge);
    AddSwitch(first, "Music", Place::Sized(Sizes::onOffSwitch));
    // Starts ticked; the input test relies on its first tap switching it off.
    AddCheckbox(first, "Agree", Place::Sized(Vec2(100)), true);
    AddSlider(first, "Level", Place::Sized({480, 100})).SetValue(0.4f);

    LinearLayout& second = AddLine(column, 110);
    // The order matters: Epic has index 2, which the input test expects.
    AddDropdown(second, "Rarity", Place::Sized({480, 104})).SetOptions({"Common", "Rare", "Epic"});
    AddTextField(second, "Count", Place::Sized({480, 104}), "Count");
}

void AddIcons(Parent column)
{
    LinearLayout& line = AddLine(column, 90, Space::tiny);
    for (const char* icon : {"map", "inventory", "lock", "plus", "arrow-up", "star", "sound", "music", "clock", "hand"})
        AddIcon(line, icon, Place::Sized(Vec2(90)));
}

Frame BuildGallery()
{
    const Frame frame = AddFullScreen(Scenes::Root(), "Gallery", {.title = "Widget Kit"});
    LinearLayout& column = AddColumn(frame.content, Place::Fill(), Space::large);
    for (const auto add : {AddIndicators, AddButtons, AddSlots, AddInputs, AddTexts, AddIcons})
        add(column);
    return frame;
}

Frame BuildRewardPopup()
{
    const Frame frame = AddPopup(Scenes::Root(), "Reward", {.title = "New Wagon!", .size = {900, 1040}});
    UIImage& stage = AddShape(frame.content, Shape::Well, Tone::Panel, Place::Top(460));
    AddLightRays(stage, Place::Sized(Vec2(480)));
    AddIcon(stage, "saw", Place::Sized(Vec2(260)));
    // The text fills what the others leave: 460 at the top is taken by the stage and 156 at the
    // bottom is kept for the button.
    AddLabel(frame.content, "Saws now deal <color=green>+25%</color> damage to every tile.",
             Place::Fill({.top = 460, .bottom = 156}), {TextRole::Paragraph});
    AddButton(frame.content, "Collect", Place::Inside(Anchor::bottom, Sizes::button),
              {.text = "Collect", .icon = "star"});
    return frame;
}

// The build runs inside Instantiate, and the optional carries its frame out of the callback. The
// frame is made visible after that, and frames run last so that positions are settled before a
// test measures or taps.
Frame Show(Frame (*build)())
{
    std::optional<Frame> frame;
    Instantiate([&] { frame.emplace(build()); });
    frame->visibility.Enable();
    RunFrames();
    return *frame;
}

// Look at build/release/pictures/kit*.png after changing the kit, its drawings or the theme.
TEST(KitGallery, StaysOnScreenAndBehindItsPopup)
{
    // The size is set before the window and the gallery exist, so both are made for it.
    Screen::Resize({810, 1440});
    const Window window = Window::Offscreen();
    Show(BuildGallery);
    TakePicture("kit");
    const Rect screen = Screen::SafeArea();
    for (const auto& [control, point] : InterfaceView().TappableControls()) {
        // Bounds that equal their intersection with the safe area lie fully inside it; the name
        // tells which control sticks out.
        const Rect bounds = control->GetRect().ScreenBounds();
        EXPECT_EQ(bounds.Intersection(screen), bounds) << control->Object().name;
    }

    Show(BuildRewardPopup);
    TakePicture("kit-popup");
    // Both frames are in the scene, but the pop-up is on top: its button can be reached and the
    // gallery's behind it cannot.
    EXPECT_TRUE(InterfaceView().FindControl("Collect"));
    EXPECT_FALSE(InterfaceView().FindControl("Claim"));
}

TEST(KitGallery, InputsAnswerTheFinger)
{
    const SceneObject& gallery = Show(BuildGallery).object;

    Tap("Agree");
    EXPECT_FALSE(gallery.FindInChildren<Toggle>()->IsOn());

    Slider& slider = *gallery.FindInChildren<Slider>();
    // Whole steps from 1 to 15: a tap in the middle gives 1 + 14 / 2 = 8.
    slider.picksWholeNumbers = true;
    slider.SetRange(1, 15);
    Tap("Level");
    EXPECT_EQ(slider.Value(), 8);

    Tap("Rarity");
    Tap("Epic");
    EXPECT_EQ(gallery.FindInChildren<Dropdown>()->Value(), 2);
    // Rare stands only in the open list, so its absence shows that the choice has closed the list.
    EXPECT_THAT(InterfaceView().VisibleTexts(), Not(Contains("Rare")));

    const auto type = [](std::string_view text) {
        Input::FeedText(text);
        RunFrames();
    };
    Tap("Count");
    // The degree sign takes two bytes in UTF-8, and one Backspace has to remove it as a whole.
    type("12\u00b0");
    Input::FeedKey("Backspace", true);
    RunFrames();
    // The tap on another control ends the typing, so the 3 must not arrive in the field.
    Tap("No");
    type("3");
    EXPECT_EQ(gallery.FindInChildren<TextField>()->text, "12");
}

} // namespace

} // namespace sawline

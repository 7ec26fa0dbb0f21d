/*
 * Checks where rectangles, layouts and texts end up, mostly against positions worked out by hand
 * in reference pixels. Layouts settle during a frame, so those tests call RunFrames before they
 * look. Texts are measured on demand, and their tests run no frame at all. The last test covers
 * the markup parser on which the measured and drawn characters depend.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/WidgetStack.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/canvas/layout/TextFitter.h"
#include "engine/canvas/text/Text.h"
#include "engine/platform/Screen.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace sawline {
namespace {

using namespace test;

TEST(Canvas, KeepsAnchoredRectanglesInPlaceOnAnyScreen)
{
    Canvas& canvas = AddCanvas(Scenes::Root(), "Canvas");
    RectTransform& band = AddRect(canvas, "Band", Place::Top(200, {.left = 40, .right = 80, .top = 20}));
    RectTransform& corner = AddRect(band, "Corner", Place::Inside(Anchor::bottomRight, {100, 60}, {20, 10}));

    // Both are too narrow or too low for more than half scale.
    for (const Vec2& screen : {Vec2(540, 1260), Vec2(720, 960)}) {
        Screen::Resize(screen);
        RunFrames();
        // At half scale the margins 40, 80 and 20 become 20, 40 and 10, and the height of 200
        // becomes 100. As y grows upwards, the band spans screen.y - 110 to screen.y - 10.
        EXPECT_EQ(band.ScreenBounds(), (Rect{{20, screen.y - 110}, {screen.x - 40, screen.y - 10}}));
        // The position is the centre. From the right it is 40 for the band's margin, 10 for the
        // corner's own and 25 for half its width, 75 in all.
        EXPECT_EQ(Vec2(corner.Position()), screen - Vec2(75, 90));
    }

    corner.SetPosition({100, 200, 0});
    EXPECT_EQ(corner.ScreenBounds().Center(), Vec2(100, 200));
}

TEST(LinearLayout, SkipsInactiveChildrenAndFitsFromTheInsideOut)
{
    Canvas& canvas = AddCanvas(Scenes::Root(), "Canvas");
    auto& row = AddRectWith<LinearLayout>(canvas, "Row", Place::Sized({0, 100}), Flow::Row, 10.0f);
    row.fitsContent = true;
    row.padding = {.left = 5, .right = 15};
    RectTransform& first = AddRect(row, "First", Place::Sized({100, 40}));
    AddRect(row, "Hidden", Place::Sized({300, 40})).Object().SetActive(false);
    AddRect(row, "Background").ignoresLayout = true;
    Text& label = AddRectWith<Text>(row, "Label", Place::Sized({0, 40}), "Sawline");
    // Limits the label to a width of 50. The row can only be sized after this has happened, and
    // both must be done within the one frame below.
    label.Object().Add<TextFitter>(50.0f);
    RunFrames();

    // Padding 5, first child 100, spacing 10, label 50 and padding 15 make 180. The hidden child
    // and the background add neither width nor spacing.
    EXPECT_EQ(row.GetRect().Size(), Vec2(180, 100));
    // The row's left edge is at -90, so the first child's centre is at -90 + 5 + 50 = -35.
    EXPECT_EQ(first.LocalPosition(), Vec3(-35, 0, 0));
    EXPECT_EQ(label.GetRect().LocalPosition(), Vec3(50, 0, 0));
}

TEST(GridLayout, FillsRowsAndLeavesFarCellsOutOfThePicture)
{
    Canvas& canvas = AddCanvas(Scenes::Root(), "Canvas");
    auto& grid = AddRectWith<GridLayout>(canvas, "Grid", Place::Top(0), Vec2(240, 200), Vec2(40, 20));
    grid.fitsContent = true;
    for (int cell = 0; cell < 501; ++cell)
        AddRectWith<UIImage>(grid, "Cell", {});
    RunFrames();

    // Four columns of 240 with gaps of 40 fill a width of 1080, so 501 cells need 126 rows, the
    // last with a single cell. Each row takes 220, less the gap after the last one.
    EXPECT_EQ(grid.GetRect().Size().y, 126 * 220 - 20);
    // Child 5 is in the second column of the second row: x is -540 + 280 + 120, and y is 220 + 100
    // below the top.
    EXPECT_EQ(grid.Object().Child(5).GetTransform().LocalPosition(), Vec3(-140, -320, 0));
    // 44 entries are eleven rows of four, so the many cells outside the screen must not reach the
    // stack.
    EXPECT_LE(WidgetStack().Entries().size(), 44u);
}

TEST(Text, IsMeasuredAtOnceAlsoWhileHidden)
{
    Canvas& canvas = AddCanvas(Scenes::Root(), "Canvas");
    canvas.Object().SetActive(false);
    Text& text = AddRectWith<Text>(canvas, "Text", {}, "", TextFormat{.size = 40, .wraps = true});
    const Vec2 word = text.PreferredSize("saw");
    // Sizes of zero would satisfy several of the equalities below without proving anything.
    ASSERT_GT(word.x, 40);

    EXPECT_EQ(text.PreferredSize("<color=#ff0000>s</color>a<color=green>w</color>"), word);
    EXPECT_EQ(text.PreferredSize("<size=80>saw</size>"), word * 2.0f);
    EXPECT_GT(text.PreferredSize("<b>saw</b>").x, word.x);
    EXPECT_EQ(text.PreferredSize("saw\nsaw"), word * Vec2(1, 2));

    text.text = "saw saw saw";
    // A width of 2.6 words holds two words and the space between them, but not a third. At width 0
    // each of the nine letters gets its own line, and the spaces get none.
    const std::pair<float, float> linesByWidth[] = {
        {text.PreferredWidth(), 1}, {word.x * 2.6f, 2}, {word.x, 3}, {0, 9}};
    for (const auto& [width, lines] : linesByWidth) {
        text.GetRect().SetWidth(width);
        EXPECT_EQ(text.PreferredHeight(), word.y * lines) << width;
    }
}

TEST(Text, ShrinksToItsRectangleButNotBelowItsSmallestSize)
{
    Text& text = AddRectWith<Text>(Scenes::Root(), "Text", {}, "Inventory", TextFormat{.size = 80, .minSize = 40});
    const float fullWidth = text.PreferredWidth();

    text.GetRect().SetSize({fullWidth * 0.75f, 200});
    // The two bounds together demand that the text shrinks to fit but not much further than it has
    // to.
    EXPECT_LE(text.ShownSize().x, fullWidth * 0.75f);
    EXPECT_GT(text.ShownSize().x, fullWidth * 0.7f);
    text.GetRect().SetWidth(10);
    // At the smallest size, 40 of 80, the text is half as wide as before and is left to stick out
    // of the rectangle.
    EXPECT_FLOAT_EQ(text.ShownSize().x, fullWidth / 2);
}

TEST(Markup, KeepsWhatItDoesNotUnderstand)
{
    // Tags with a missing or bad value, the unknown tag, the lone bracket and the unfinished tag
    // stay as text. The closing size tag is removed even though its opening tag was not
    // understood.
    EXPECT_EQ(StripMarkup("<b>1</b> < 2 <i><size=x><color=>3</size> <b"), "1 < 2 <i><size=x><color=>3 <b");

    // The text ends in the middle of a UTF-8 sequence, and each of the two stray bytes becomes a
    // question mark. They are red because the closing tag ends only the inner colour and brings
    // back the outer one.
    const auto characters = ParseMarkup("<color=#ff0000><color=#0000ff>\u00b0</color>\xe2\x82");
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0].character, U'\u00b0');
    EXPECT_EQ(characters[1].character, U'?');
    EXPECT_EQ(characters[1].color, Color::FromHex(0xff0000));
}

} // namespace

} // namespace sawline

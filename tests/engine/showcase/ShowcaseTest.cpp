/*
 * Draws into an offscreen window and compares single pixels of the picture with colours worked out
 * by hand.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/UIImage.h"
#include "engine/platform/Window.h"
#include "engine/showcase/ShowcaseInterface.h"
#include "support/Frames.h"
#include "support/Interface.h"

#include <gtest/gtest.h>

namespace sawline {
namespace {

using namespace test;

TEST(Showcase, DrawsTheInterfaceOverTheWorld)
{
    const Window window = Window::Offscreen();
    Instantiate([] { BuildShowcaseInterface(Scenes::Root(), BuildShowcaseWorld(Scenes::Root())); });
    RunSeconds(1);

    // The same colour as blue in ShowcaseInterface.cpp, with which it has to change.
    const Pixel panelFace{0x4c, 0x80, 0xe8};
    EXPECT_EQ(TakePicture("showcase").At(30, 130), panelFace);
}

TEST(Canvas, DrawsInOrderMaskedFilledAndFaded)
{
    const Window window = Window::Offscreen();
    // The front canvas is made first, so only its higher order draws it over the back.
    UIImage& front = AddRectWith<UIImage>(AddCanvas(Scenes::Root(), "Front", 1), "Dial", Place::Sized({400, 400}));
    front.color = Color::FromHex(0xff0000);
    front.fillMethod = FillMethod::Clockwise;
    front.fillAmount = 0.25f;
    Mask& mask = AddRectWith<Mask>(AddCanvas(Scenes::Root(), "Back", 0), "Mask", Place::Sized({600, 600}));
    mask.Object().Add<CanvasGroup>().alpha = 0.6f;
    AddRectWith<UIImage>(mask, "Sheet", Place::Sized({1000, 1000}));

    const Image picture = TakePicture("canvas");
    EXPECT_EQ(picture.At(360, 570), (Pixel{255, 0, 0}));
    // The white sheet shows at the group's alpha over black: 0.6 * 255 = 153. At 100 the mask has
    // cut it off.
    EXPECT_EQ(picture.At(180, 570), (Pixel{153, 153, 153}));
    EXPECT_EQ(picture.At(100, 570), (Pixel{0, 0, 0}));
}

} // namespace

} // namespace sawline

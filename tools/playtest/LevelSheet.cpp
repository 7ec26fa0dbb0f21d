#include "playtest/LevelSheet.h"

#include "pace/Pace.h"
#include "playtest/Gestures.h"
#include "playtest/Interface.h"
#include "progression/levels/LevelNamesProvider.h"

namespace sawline::playtest {
namespace {

constexpr int columns = 5;
constexpr int gap = 6;               // pixels between the pictures
constexpr double settlingTime = 2.5; // for the camera and the opening fade
constexpr Pixel background{40, 44, 52};

// Every pixel of the half-size picture is the mean of four.
Pixel MeanOfFour(const Image& picture, int x, int y)
{
    int r = 0;
    int g = 0;
    int b = 0;
    for (const Pixel& pixel : {picture.At(2 * x, 2 * y), picture.At(2 * x + 1, 2 * y), picture.At(2 * x, 2 * y + 1),
                               picture.At(2 * x + 1, 2 * y + 1)}) {
        r += pixel.r;
        g += pixel.g;
        b += pixel.b;
    }
    return {std::uint8_t(r / 4), std::uint8_t(g / 4), std::uint8_t(b / 4)};
}

} // namespace

Image DrawLevelSheet(Session& session)
{
    const int count = int(LevelNamesProvider::LevelNames.size());
    const int rows = (count + columns - 1) / columns;
    Image sheet;
    for (int level = 1; level <= count; ++level) {
        StartAtLevel(session, level);
        session.Wait(settlingTime);
        // A request for a rating may open with a level; the picture is of the field.
        if (IsTextVisible("Later")) {
            Tap(session, "Later");
            session.Wait(settlingTime);
        }
        const Image picture = session.Screenshot();
        const int width = picture.Width() / 2;
        const int height = picture.Height() / 2;
        if (level == 1)
            sheet = Image(columns * width + (columns + 1) * gap, rows * height + (rows + 1) * gap, background);
        // The first row of levels stands at the top.
        const int left = gap + (level - 1) % columns * (width + gap);
        const int bottom = gap + (rows - 1 - (level - 1) / columns) * (height + gap);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                sheet.At(left + x, bottom + y) = MeanOfFour(picture, x, y);
        }
    }
    return sheet;
}

} // namespace sawline::playtest

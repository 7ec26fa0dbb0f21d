/*
 * Checks that Base64 and PNG data survive a round trip and that broken input gives an empty result
 * instead of wrong bytes or pixels.
 */
#include "engine/assets/Image.h"
#include "engine/assets/Base64.h"

#include <gtest/gtest.h>

namespace sawline {
namespace {

TEST(Base64, FollowsTheStandardAndRefusesOtherTexts)
{
    // The explicit length of 3 keeps the zero byte, and these three bytes encode to a text with
    // both + and /.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xfb\xff\0", 3), "+/8A"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: a length that is no multiple of four, too much padding, text after the padding, and
    // a character outside the alphabet.
    for (const char* garbage : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"})
        EXPECT_FALSE(Base64::Decode(garbage)) << garbage;
}

TEST(Image, ReadsAForeignPngWithItsLastRowAtTheBottom)
{
    // One column without alpha: red above blue.
    const auto image = Image::DecodePng(*Base64::Decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAIAAAAW4yFwAAAADUlEQVR4nGP4zwAC/wEIAAH/2ZC7NQAAAABJRU5ErkJggg=="));
    ASSERT_TRUE(image);
    // Row 0 is the bottom one, so it holds the blue pixel.
    EXPECT_EQ(image->At(0, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(image->At(0, 1), (Pixel{255, 0, 0, 255}));
}

TEST(Image, SurvivesItsPngExactlyAndRefusesADamagedOne)
{
    Image image(3, 2, {1, 2, 3, 0});
    image.At(2, 1) = {250, 128, 7, 77};
    const std::string png = image.EncodePng();
    EXPECT_EQ(Image::DecodePng(png), image);

    std::string huge = png;
    // A PNG keeps its width big-endian in bytes 16 to 19, so 3 becomes 0x7f0003, over eight
    // million columns.
    huge[17] = '\x7f';
    for (const std::string& damaged : {std::string(), std::string(64, '\0'), png.substr(0, png.size() - 24), huge})
        EXPECT_FALSE(Image::DecodePng(damaged));
}

} // namespace
} // namespace sawline

/*
 * Sends a two-coloured picture through PNG and JPEG and back, and checks that decoding gives
 * nothing for input it should refuse.
 */
#include "platform/graphics/Picture.h"

#include <gtest/gtest.h>

namespace wyldra {
namespace {

// Rows 0 to 15 are red and 16 to 31 blue, so a flipped picture is noticed; the half-transparent
// blue tests the alpha channel.
Picture RedOverBlue() {
  return Picture::Paint(16, 32, [](Vec2 uv) {
    return uv.y < 0.5f ? Color{1, 0, 0, 1} : Color{0, 0, 1, 0.5f};
  });
}

TEST(Picture, SurvivesEncoding) {
  const Picture original = RedOverBlue();
  EXPECT_EQ(Picture::Decode(original.EncodePng()).value().pixels, original.pixels);

  const Picture jpeg = Picture::Decode(original.EncodeJpeg()).value();
  ASSERT_EQ(jpeg.height, original.height);
  // JPEG is lossy, so the samples lie well inside each half and may be off by 10.
  EXPECT_NEAR(jpeg.At(8, 4).r, 255, 10);
  EXPECT_NEAR(jpeg.At(8, 28).r, 0, 10);
}

TEST(Picture, RefusesWhatIsDamagedForeignOrTooLarge) {
  // One pixel wider than the limit, in both formats; the encoders still accept it.
  const Picture wide(Picture::kMaxSide + 1, 1);
  const std::string cases[] = {"",
                               "\xff\xd8\xff",
                               "<svg width='8' height='8'></svg>",
                               RedOverBlue().EncodePng().substr(0, 45),
                               wide.EncodePng(),
                               wide.EncodeJpeg()};
  for (const std::string& bytes : cases) EXPECT_FALSE(Picture::Decode(bytes)) << &bytes - cases;
}

}  // namespace
}  // namespace wyldra

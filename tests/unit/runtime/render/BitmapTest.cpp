/*
 * Checks BitmapData decoding and the drawing of a scaled Bitmap, both on a 2x2 picture that
 * encoded() makes in memory, so no image file is needed. The PNG is compared pixel by pixel, the
 * lossy JPEG only by height and alpha, and undecodable bytes must give null.
 */
#include <gtest/gtest.h>

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace {

// A 2x2 picture: red, green / blue, half-transparent white, encoded by SDL_image.
std::vector<std::uint8_t> encoded(bool jpeg) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  // The pitch is in bytes and may include padding, so the second row starts pitch / 4 pixels in,
  // not necessarily 2.
  int row = s->pitch / 4;
  px[0] = 0xffff0000;
  px[1] = 0xff00ff00;
  px[row] = 0xff0000ff;
  px[row + 1] = 0x80ffffff;
  std::vector<std::uint8_t> out(4096);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  int ok = jpeg ? IMG_SaveJPG_RW(s, rw, 0, 100) : IMG_SavePNG_RW(s, rw, 0);
  // The write position after saving is the encoded length; a failed save gives an empty vector.
  out.resize(ok == 0 ? static_cast<std::size_t>(SDL_RWtell(rw)) : 0);
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

TEST(BitmapData, DecodesPngAndJpegAndRefusesOtherBytes) {
  auto png = rt::BitmapData::fromBytes(encoded(false));
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 2);
  EXPECT_EQ(png->getPixel32(0, 0), 0xffff0000u);
  EXPECT_EQ(png->getPixel32(1, 0), 0xff00ff00u);
  EXPECT_EQ(png->getPixel32(0, 1), 0xff0000ffu);
  EXPECT_NEAR(static_cast<int>(png->getPixel32(1, 1) >> 24), 0x80, 1);
  EXPECT_EQ(png->getPixel32(1, 1) & 0xffffff, 0xffffffu);
  // Reading outside the picture gives 0.
  EXPECT_EQ(png->getPixel32(5, 5), 0u);

  auto jpeg = rt::BitmapData::fromBytes(encoded(true));
  ASSERT_NE(jpeg, nullptr);
  EXPECT_EQ(jpeg->height(), 2);
  EXPECT_EQ(jpeg->getPixel32(0, 0) >> 24, 0xffu);  // no alpha in a JPEG

  std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  EXPECT_EQ(rt::BitmapData::fromBytes(junk), nullptr);
  EXPECT_EQ(rt::BitmapData::fromBytes({}), nullptr);
}

TEST(Bitmap, ScaledWithOrWithoutSmoothing) {
  auto data = rt::BitmapData::fromBytes(encoded(false));
  ASSERT_NE(data, nullptr);
  for (bool smooth : {false, true}) {
    auto stage = std::make_shared<rt::Stage>(40, 40);
    auto b = std::make_shared<rt::Bitmap>(data, smooth);
    b->setScaleX(10);
    b->setScaleY(10);
    stage->addChild(b);
    EXPECT_DOUBLE_EQ(b->width(), 20);
    rt::Renderer r;
    r.render(*stage);
    EXPECT_GT((r.pixel(5, 5) >> 16) & 0xff, 200u);
    // At the border of red and green: exact without smoothing, a blend with it.
    std::uint32_t edge = r.pixel(9, 2);
    // Each source pixel covers 10 screen pixels, so x = 9 is the last red column and x = 10 the
    // first green one.
    if (smooth) {
      EXPECT_GT((edge >> 8) & 0xff, 0u);
      EXPECT_LT((edge >> 16) & 0xff, 255u);
    } else {
      EXPECT_EQ(edge, 0xffff0000u);
    }
  }
}

}  // namespace

/*
 * Checks a picture control that takes its width from the slot it is given and fills it through the
 * loader. setView measures the slot and swaps its placeholder for a bitmap, setUrl and the setters
 * built on it queue a request, and answer replies to one request by its position. Replies may come
 * late, out of order or after the control is gone, and only the one still wanted may change the
 * picture.
 */
#include <gtest/gtest.h>

#include "kx/base/ui/UIImage.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "support/ScreenFixture.h"

namespace {

using namespace kxtest;

class UIImageTest : public ScreenTest {
 protected:
  UIImageTest() : ScreenTest({.fakeLoader = true}) {}
  void SetUp() override {
    // The placeholder shape is 80 by 60; its width is the size the control keeps.
    slot =
        view(
            R"({"type":"sprite","name":"pic","children":[{"type":"shape","draw":[{"rect":[0,0,80,60],"fill":"#333333"}]}]})")
            ->getChildByName("pic");
    image.setView(slot);
  }
  void answer(std::size_t i, int width) {
    auto vo = std::make_shared<LoadVO>(loader->requests[i].path);
    // The picture is twice as wide as it is high, in one plain colour.
    vo->bitmapData = std::make_shared<rt::BitmapData>(width, width / 2, 0xFF00FF00);
    loader->requests[i].rhand(vo);
  }
  rt::DisplayObjectPtr slot;
  UIImage image;
};

TEST_F(UIImageTest, TheSlotsWidthFixesThePictureWidth) {
  EXPECT_EQ(image.size(), 80);
  auto box = std::static_pointer_cast<rt::Sprite>(slot);
  ASSERT_EQ(box->numChildren(), 1);  // the placeholder gave way to the picture
  EXPECT_EQ(box->getChildAt(0), image.bitmap());
  image.setUrl("res/img/head/7.jpg");
  answer(0, 160);
  EXPECT_NE(image.bitmap()->bitmapData(), nullptr);
  // 80 / 160 = 0.5, used for both directions. The 160 by 80 picture is shown at 80 by 40, so its
  // proportions stay and the slot's height of 60 plays no part.
  EXPECT_DOUBLE_EQ(image.bitmap()->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(image.bitmap()->scaleY(), 0.5);
  EXPECT_TRUE(image.bitmap()->smoothing());
}

TEST_F(UIImageTest, OnlyTheLatestRequestIsShown) {
  image.setUrl("a.jpg");
  image.setUrl("b.jpg");
  // Requests are numbered in the order asked: 0 is a.jpg, 1 is b.jpg.
  answer(1, 40);
  auto shown = image.bitmap()->bitmapData();
  answer(0, 40);  // A arrives last
  EXPECT_EQ(image.bitmap()->bitmapData(), shown);
  EXPECT_EQ(image.url(), "b.jpg");

  image.setUrl("c.jpg");
  image.setUrl("");  // cleared: the path is kept, the late reply is not shown
  // url() still says c.jpg at this point, so comparing paths alone would let this reply through.
  answer(2, 40);
  EXPECT_EQ(image.bitmap()->bitmapData(), nullptr);
  EXPECT_EQ(image.url(), "c.jpg");
}

TEST_F(UIImageTest, SettersBuildPicturePaths) {
  // An id of -1 gives the default head and the negative item gives picture 0, so neither number
  // reaches a path.
  image.setHeadID(-1);
  image.setHeadID(12);
  image.setItem(-5);
  image.setGoodsType(3);
  // -11, -12 and -13 are mapped to pictures of their own (5010001, 5020001, 5030001), while -2
  // goes into the path as it is.
  image.setOther(-12);
  image.setOther(-11);
  image.setOther(-13);
  image.setOther(-2);
  image.setSearchIcon("s1");
  image.setWork("3_2");
  image.setVipIcon("v4");
  EXPECT_EQ(loader->paths("bitmap"),
            (std::vector<std::string>{"res/img/head/defalut.jpg", "res/img/head/12.jpg", "res/img/goods/0.jpg",
                                      "res/img/goods/3.jpg", "res/img/goods/5020001.jpg", "res/img/goods/5010001.jpg",
                                      "res/img/goods/5030001.jpg", "res/img/goods/-2.jpg", "res/img/goods/s1.jpg",
                                      "res/img/goods/3_2.jpg", "res/img/vip/v4.png"}));
  EXPECT_EQ(image.data().value().toInt(), 3);  // goodsType keeps its id
}

TEST_F(UIImageTest, WithoutASlotNothingIsAsked) {
  // A text field has no children, so there is no place for a bitmap: the size stays at -1 and
  // setUrl asks for nothing.
  image.setView(view(R"({"type":"text"})")->getChildAt(0));  // cannot hold a picture
  EXPECT_EQ(image.size(), -1);
  EXPECT_EQ(image.bitmap(), nullptr);
  image.setUrl("a.jpg");
  EXPECT_TRUE(loader->requests.empty());
}

TEST_F(UIImageTest, AReplyAfterTheControlIsGoneIsDropped) {
  {
    UIImage gone;
    gone.setView(view(R"({"type":"sprite"})")->getChildAt(0));
    gone.setUrl("a.jpg");
  }
  answer(0, 40);  // must not touch the destroyed control
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>

#include "kx/base/manage/LoaderManage.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/state/LoadingMediator.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/io/FileReader.h"
#include "support/ScreenFixture.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "support/Values.h"

using namespace kxtest;

namespace {

// The loading state on the program's own files: its art, the common texts and the archive
// come through the resource loader; only the player's record is still out.
TEST(LoadingScreen, OnTheProgramsFilesWaitingForThePlayer) {
  ScreenFixture fx(ScreenSetup::started(true));
  AppUtil::lang->add("ui", sourceFile("data/res/lang/cn/ui.txt"));
  auto m = fx.enter<LoadingMediator>();
  fx.loop.runUntilIdle();
  ASSERT_TRUE(m->view()->txt) << "the art came in";
  ASSERT_TRUE(AppUtil::db);
  EXPECT_FALSE(AppUtil::db->actor().empty());
  // ui, guide, the archive and the state's own check: four of five.
  EXPECT_EQ(m->view()->txt->text(), "数据加载中： 80%");
  EXPECT_EQ(AppUtil::getLang("@guide.guide_1_1"), "点击接受按钮");
  EXPECT_EQ(m->view()->loading->currentFrame(), 80);
  EXPECT_DOUBLE_EQ(m->view()->getChildAt(0)->scaleX(), 1.0);

  rt::HeadlessHost host(fx.loop, fx.stage);
  std::filesystem::create_directories(KX_BINARY_DIR "/screens");
  ASSERT_TRUE(host.screenshot(KX_BINARY_DIR "/screens/loading.png"));
  // The bar is gold up to 80 % of its track and dark after it.
  auto red = [&](int x, int y) { return (host.renderer().pixel(x, y) >> 16) & 0xff; };
  const int left = 222, width = 580, y = 662;
  EXPECT_GT(red(left + width * 40 / 100, y), 0xb0u);
  EXPECT_GT(red(left + width * 78 / 100, y), 0xb0u);
  EXPECT_LT(red(left + width * 82 / 100, y), 0x70u);
}

// A data tree that lacks the guide file: its failed load still counts, and its texts stay
// unresolved while the rest of the loading goes on.
TEST(LoadingScreen, AMissingGuideFileStillCountsItsStep) {
  TempDir tree;
  for (const char* file : {"data/res/lang/cn/loading.ui", "data/res/lang/cn/ui.txt", "data/xml/db.zip"}) {
    std::filesystem::create_directories((tree / file).parent_path());
    std::filesystem::copy_file(std::string(KX_SOURCE_DIR) + "/" + file, tree / file);
  }
  ScreenFixture fx(ScreenSetup::started(true));
  AppUtil::load = std::make_unique<LoaderManage>(std::make_shared<rt::FileReader>(fx.loop, tree.path().string()));
  AppUtil::lang->add("ui", sourceFile("data/res/lang/cn/ui.txt"));
  auto m = fx.enter<LoadingMediator>();
  fx.loop.runUntilIdle();
  ASSERT_TRUE(m->view()->txt) << "the art came in";
  EXPECT_EQ(m->view()->txt->text(), "数据加载中： 80%");
  EXPECT_EQ(AppUtil::getLang("@guide.guide_1_1"), "@guide.guide_1_1");
  ASSERT_TRUE(AppUtil::db);
  EXPECT_FALSE(AppUtil::db->actor().empty());
}

}  // namespace

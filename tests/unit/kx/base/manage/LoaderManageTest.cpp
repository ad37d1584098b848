/*
 * Exercises LoaderManage and KXBitmap on real files in a temporary tree. A request for something
 * not yet cached is answered from the loop, so tests ask, call run() and then look; a cached text
 * or picture is answered inside the call itself. Several tests change or delete the file between
 * two requests to tell a cached answer from a fresh read. The bitmap tests hand the loader over to
 * AppUtil::load and work through that.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/loader/KXBitmap.h"
#include "kx/base/loader/KXLoader.h"
#include "kx/base/manage/LoaderManage.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VersionUtil.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/io/FileReader.h"
#include "runtime/io/Inflate.h"
#include "support/TempDir.h"

namespace {

// A resource tree in a temporary folder, read through a loop on a manual clock.
class WithResourceTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = tree_.path();
    std::filesystem::create_directories(root_ / "data");
    reader_ = std::make_shared<rt::FileReader>(loop_, root_);
    AppUtil::version = std::make_unique<VersionUtil>();
    loader_ = std::make_unique<LoaderManage>(reader_, "data/");
  }
  void TearDown() override {
    // The loader goes before the version table; the files go later, when tree_ is destroyed with
    // the fixture.
    loader_.reset();
    AppUtil::version.reset();
  }

  void write(const std::string& path, const std::string& bytes) {
    auto file = root_ / "data" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // A PNG of one colour.
  void writePicture(const std::string& path, int w, int h) {
    auto file = root_ / "data" / path;
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
  }
  void remove(const std::string& path) { std::filesystem::remove(root_ / "data" / path); }
  void run() { loop_.runUntilIdle(); }

  rt::ManualClock clock_;
  rt::EventLoop loop_{clock_};
  // Owns the folder on disk; root_ is just a copy of its path.
  kxtest::TempDir tree_;
  std::filesystem::path root_;
  std::shared_ptr<rt::FileReader> reader_;
  std::unique_ptr<LoaderManage> loader_;
};

class LoaderManageTest : public WithResourceTree {};

TEST_F(LoaderManageTest, AddressesAreVersionedUnderThePrefix) {
  // A path with no version set gets 0; setting 4 for xml/db.zip turns its ending into ?v=4.
  EXPECT_EQ(loader_->address("res/lang/cn/goods_list.txt"), "data/res/lang/cn/goods_list.txt?v=0");
  AppUtil::version->setCdnVersion("xml/db.zip", "4");
  EXPECT_EQ(loader_->address("xml/db.zip"), "data/xml/db.zip?v=4");
}

TEST_F(LoaderManageTest, SimultaneousRequestsShareOneLoadAndLaterOnesAreAnsweredInside) {
  // The bytes are PNG despite the .jpg name, so the picture has to be recognised by its content.
  writePicture("res/img/head/1.jpg", 4, 3);
  std::vector<std::string> order;
  std::vector<LoadVOPtr> got;
  auto rhand = [&](const std::string& tag) {
    // The tag is copied because the parameter is gone by the time the loop calls back; order and
    // got are the test's locals and outlive the run.
    return [&, tag](const LoadVOPtr& vo) {
      order.push_back(tag);
      got.push_back(vo);
    };
  };
  loader_->loadBitmapData("res/img/head/1.jpg", rhand("first"));
  loader_->loadBitmapData("res/img/head/1.jpg", rhand("second"));
  EXPECT_TRUE(order.empty());  // loads answer later, from the loop
  run();
  ASSERT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(got[0], got[1]);  // one load, one resource
  ASSERT_TRUE(got[0]->bitmapData);
  EXPECT_EQ(got[0]->bitmapData->width(), 4);
  // The record carries the path as requested, without the data/ prefix or the version.
  EXPECT_EQ(got[0]->url, "res/img/head/1.jpg");

  remove("res/img/head/1.jpg");  // a new load would fail now
  loader_->loadBitmapData("res/img/head/1.jpg", rhand("third"));
  ASSERT_EQ(order.size(), 3u);  // inside the call
  EXPECT_EQ(got[2], got[0]);
}

TEST_F(LoaderManageTest, AFailureAnswersEveryWaiterAndIsNotCached) {
  int failures = 0, results = 0;
  auto fhand = [&](const LoadVOPtr& vo) {
    ++failures;
    EXPECT_TRUE(vo->data.isNone());
    EXPECT_EQ(vo->text(), "");
    EXPECT_EQ(vo->url, "res/lang/cn/missing.txt");
  };
  auto rhand = [&](const LoadVOPtr&) { ++results; };
  loader_->loadText("res/lang/cn/missing.txt", rhand, fhand);
  loader_->loadText("res/lang/cn/missing.txt", rhand, fhand);
  loader_->loadText("res/lang/cn/missing.txt", rhand);  // no failure callback: hears nothing
  run();
  // Three requests wait, but the third gave no failure callback, so two calls are counted.
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(results, 0);
  EXPECT_EQ(loader_->cache().getLoad("res/lang/cn/missing.txt"), nullptr);

  // The same path now succeeds, which it couldn't if the failure had been remembered.
  write("res/lang/cn/missing.txt", "a=1");
  loader_->loadText("res/lang/cn/missing.txt", rhand, fhand);
  run();
  EXPECT_EQ(results, 1);
}

TEST_F(LoaderManageTest, RemovedFromTheCacheLoadsAgain) {
  // The first three bytes are a UTF-8 byte order mark, which text() drops: the result starts at k.
  write("res/lang/cn/goods_list.txt", "\xEF\xBB\xBFk=old");
  std::string text;
  auto rhand = [&](const LoadVOPtr& vo) { text = vo->text(); };
  loader_->loadText("res/lang/cn/goods_list.txt", rhand);
  run();
  EXPECT_EQ(text, "k=old");
  // Changing the file isn't enough, as the cached text would still be given; the entry has to be
  // removed too.
  write("res/lang/cn/goods_list.txt", "k=new");
  ASSERT_NE(loader_->cache().removeCache("res/lang/cn/goods_list.txt"), nullptr);
  loader_->loadText("res/lang/cn/goods_list.txt", rhand);
  EXPECT_EQ(text, "k=old");  // not from the cache any more: later
  run();
  EXPECT_EQ(text, "k=new");
}

TEST_F(LoaderManageTest, ACallbackAskingAgainIsAnsweredFromTheCache) {
  write("a.txt", "x");
  int inner = 0;
  loader_->loadText("a.txt", [&](const LoadVOPtr&) {
    loader_->loadText("a.txt", [&](const LoadVOPtr&) { ++inner; });
    // Checked inside the outer callback: the result must be in the cache before the waiters are
    // called, or the inner request would still be pending here.
    EXPECT_EQ(inner, 1);
  });
  run();
  EXPECT_EQ(inner, 1);
}

TEST_F(LoaderManageTest, CompressedAndPlainLanguageFilesGiveTheSameText) {
  const std::string text = "\xEF\xBB\xBFtip=提示\nok=确定";
  // Only this copy is compressed; the byte order mark is packed along with the text, so it must be
  // dropped after inflating.
  rt::Bytes packed = rt::deflateBytes(rt::Bytes(text.begin(), text.end()));
  write("res/lang/cn/packed.txt", std::string(packed.begin(), packed.end()));
  write("res/lang/cn/plain.txt", text);
  std::vector<std::string> texts;
  auto rhand = [&](const LoadVOPtr& vo) {
    ASSERT_NE(vo->byteArray(), nullptr);
    texts.push_back(vo->text());
    texts.push_back(vo->text());  // inflated once, in place
  };
  loader_->loadByteArray("res/lang/cn/packed.txt", rhand);
  loader_->loadByteArray("res/lang/cn/plain.txt", rhand);
  run();
  // Two files, each read twice in its callback, give four texts. The second reading of the packed
  // one starts from bytes already inflated and must not try to inflate them again.
  ASSERT_EQ(texts.size(), 4u);
  for (const auto& t : texts) EXPECT_EQ(t, "tip=提示\nok=确定");
}

TEST_F(LoaderManageTest, PackagesAreNeverCachedOrShared) {
  write("res/lang/cn/demo.ui",
        R"({"kxui": 1, "stage": {"width": 100, "height": 50},
            "library": {"UI_Load": {"type": "sprite"}},
            "root": {"children": [{"name": "btnOK", "type": "sprite"}]}})");
  std::vector<LoadVOPtr> got;
  loader_->loadSWF("res/lang/cn/demo.ui", [&](const LoadVOPtr& vo) { got.push_back(vo); });
  loader_->loadSWF("res/lang/cn/demo.ui", [&](const LoadVOPtr& vo) { got.push_back(vo); });
  run();
  ASSERT_EQ(got.size(), 2u);
  ASSERT_TRUE(got[0]->loader && got[1]->loader);
  // Each request gets its own loader and its own content tree, so a screen that changes its
  // display objects doesn't alter another's.
  EXPECT_NE(got[0]->loader, got[1]->loader);
  EXPECT_NE(got[0]->loader->content, got[1]->loader->content);
  EXPECT_NE(got[0]->loader->create("UI_Load"), nullptr);
  EXPECT_EQ(got[0]->loader->create("UI_Missing"), nullptr);
  EXPECT_EQ(loader_->cache().getCahce("res/lang/cn/demo.ui"), nullptr);

  // An unfinished JSON object: the file can be read but not parsed. The failure callback still
  // gets a loader, whose error holds the reason.
  write("res/lang/cn/broken.ui", "{");
  int failed = 0;
  loader_->loadSWF("res/lang/cn/broken.ui", {}, [&](const LoadVOPtr& vo) {
    ++failed;
    EXPECT_FALSE(vo->loader->error.empty());
  });
  run();
  EXPECT_EQ(failed, 1);
}

TEST_F(LoaderManageTest, EmptyPathsAndAGoneLoaderAnswerNobody) {
  write("a.txt", "x");
  int calls = 0;
  auto count = [&](const LoadVOPtr&) { ++calls; };
  loader_->loadText("", count, count);
  loader_->loadBitmapData("", count, count);
  loader_->loadSWF("", count, count);
  loader_->loadText("a.txt", count, count);
  // The load of a.txt is still waiting here. The reader and the loop live on in the fixture, so
  // run() can finish the read with nobody left to answer.
  loader_.reset();
  run();
  EXPECT_EQ(calls, 0);
}

class KXBitmapTest : public WithResourceTree {
 protected:
  void SetUp() override {
    // The base has to run first, since it makes the loader that is moved away next. From then on
    // loader_ is null and tests go through AppUtil::load.
    WithResourceTree::SetUp();
    AppUtil::load = std::move(loader_);
    writePicture("res/img/a.png", 2, 2);
    writePicture("res/img/b.png", 5, 5);
  }
  void TearDown() override {
    // The loader must go before the base clears the version table; the base's own reset of loader_
    // then does nothing.
    AppUtil::load.reset();
    WithResourceTree::TearDown();
  }
};

TEST_F(KXBitmapTest, TheLatestUrlWinsWhicheverArrivesFirst) {
  // The first path arrives first.
  auto view = KXBitmap::create("res/img/a.png");
  // Both loads are now pending. The 2 pixel wide a.png must be ignored when it arrives, leaving
  // the 5 pixel wide b.png.
  view->setUrl("res/img/b.png");
  EXPECT_EQ(view->bitmapData(), nullptr);
  run();
  ASSERT_NE(view->bitmapData(), nullptr);
  EXPECT_EQ(view->bitmapData()->width(), 5);
  EXPECT_TRUE(view->smoothing());

  // The second path is cached and arrives at once; the first comes later and must not win.
  AppUtil::load->cache().removeCache("res/img/a.png");
  auto other = KXBitmap::create("res/img/a.png");
  other->setUrl("res/img/b.png");
  // Width 5 before run() shows that b.png came from the cache inside setUrl; the late a.png must
  // not turn it into 2.
  EXPECT_EQ(other->bitmapData()->width(), 5);
  run();
  EXPECT_EQ(other->bitmapData()->width(), 5);

  // A view destroyed while its picture loads stays empty and safe.
  AppUtil::load->cache().removeCache("res/img/a.png");
  auto gone = KXBitmap::create("res/img/a.png");
  // Destroyed and released before the loop runs, so the answer for a.png arrives when the view no
  // longer exists.
  gone->destory();
  gone.reset();
  run();
}

}  // namespace

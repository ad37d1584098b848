/*
 * Checks the two stores of LoadCache, both keyed by url: the callbacks waiting for a load and the
 * results already loaded. loadBack answers a waiting list, its third argument choosing the success
 * or the failure callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kx/base/manage/LoadCache.h"

namespace {

TEST(LoadCache, WaitersAreAnsweredInRequestOrder) {
  LoadCache cache;
  std::vector<std::string> calls;
  auto rec = [&](const std::string& tag) {
    return [&calls, tag](const LoadVOPtr& r) { calls.push_back(tag + ":" + r->url); };
  };
  cache.pushLoad("a.png", rec("r1"), rec("f1"));
  cache.pushLoad("a.png", rec("r2"), {});
  cache.pushLoad("a.png", {}, rec("f3"));
  ASSERT_NE(cache.getLoad("a.png"), nullptr);
  EXPECT_EQ(cache.getLoad("a.png")->size(), 3u);

  auto vo = std::make_shared<LoadVO>("a.png");
  // The second waiter gave no failure callback and is passed over, so three waiters give two
  // calls. The last argument keeps the list for the next loadBack.
  cache.loadBack("a.png", vo, false, false);  // kept: the list stays
  EXPECT_EQ(calls, (std::vector<std::string>{"f1:a.png", "f3:a.png"}));
  ASSERT_NE(cache.getLoad("a.png"), nullptr);

  calls.clear();
  cache.loadBack("a.png", vo, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"r1:a.png", "r2:a.png"}));
  EXPECT_EQ(cache.getLoad("a.png"), nullptr);

  calls.clear();
  cache.loadBack("a.png", vo, true);  // no list: nothing
  EXPECT_TRUE(calls.empty());
}

TEST(LoadCache, ListIsGoneBeforeTheFirstCallback) {
  LoadCache cache;
  // Starts true, so the test also fails if the callback doesn't run.
  bool sawList = true;
  cache.pushLoad("x", [&](const LoadVOPtr&) { sawList = cache.getLoad("x") != nullptr; }, {});
  cache.loadBack("x", std::make_shared<LoadVO>("x"), true);
  EXPECT_FALSE(sawList);
}

TEST(LoadCache, CacheByUrl) {
  LoadCache cache;
  EXPECT_EQ(cache.getCahce("t.txt"), nullptr);
  EXPECT_EQ(cache.removeCache("t.txt"), nullptr);
  auto vo = std::make_shared<LoadVO>("t.txt", rt::Value("hello"));
  // The key is the record's own url; no separate key is passed.
  cache.pushCache(vo);
  EXPECT_EQ(cache.getCahce("t.txt"), vo);
  EXPECT_EQ(cache.removeCache("t.txt"), vo);
  EXPECT_EQ(cache.getCahce("t.txt"), nullptr);
  EXPECT_FALSE(cache.removeLoad("t.txt").has_value());
}

}  // namespace

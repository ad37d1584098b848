/*
 * Checks the catalogue that leads from a screen's exact name to its file name and class. It is
 * static and shared by the whole test program, so both tests remove the names they add, and the
 * listing test looks only at names with its own prefix.
 */
#include <gtest/gtest.h>

#include "kx/base/ui/ScreenCatalog.h"
#include "kx/base/ui/UIBase.h"

namespace {

class UIFilmTest : public UIBase {
 public:
  static constexpr const char* NAME = "UIFilmTest";
  static constexpr const char* FILE_NAME = "film_test";
  UIFilmTest() : UIBase(FILE_NAME, NAME) {}
};

TEST(ScreenCatalog, FindsAScreenByNameWithItsClassAndFiles) {
  ScreenCatalog::add<UIFilmTest, "UIFilmTest">();
  const ScreenEntry* entry = ScreenCatalog::find("UIFilmTest");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->fileName, "film_test");
  // The entry makes the screen without the caller knowing its type; the cast proves which class
  // came out.
  auto screen = entry->cls.create();
  ASSERT_NE(std::dynamic_pointer_cast<UIFilmTest>(screen), nullptr);
  EXPECT_EQ(screen->getMediatorName(), "UIFilmTest");
  EXPECT_EQ(ScreenCatalog::find("uifilmtest"), nullptr) << "names are exact";
  EXPECT_EQ(ScreenCatalog::find("film_test"), nullptr) << "the base name is no NAME";
  ScreenCatalog::remove("UIFilmTest");
  EXPECT_EQ(ScreenCatalog::find("UIFilmTest"), nullptr);
}

TEST(ScreenCatalog, ALaterEntryReplacesAndEntriesComeByName) {
  ScreenCatalog::add({"test_b", "first", {}});
  ScreenCatalog::add({"test_a", "a", {}});
  // Same name as the first entry: its file name is replaced and no second row appears. test_a is
  // listed first although it was added later.
  ScreenCatalog::add({"test_b", "second", {}});
  std::vector<std::string> seen;
  for (const auto& e : ScreenCatalog::entries())
    if (e.name.starts_with("test_")) seen.push_back(e.name + ":" + e.fileName);
  EXPECT_EQ(seen, (std::vector<std::string>{"test_a:a", "test_b:second"}));
  ScreenCatalog::remove("test_a");
  ScreenCatalog::remove("test_b");
  ScreenCatalog::remove("test_b");  // absent: nothing
}

}  // namespace

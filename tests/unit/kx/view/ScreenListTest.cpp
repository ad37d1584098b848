#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kx/base/ui/BindCheck.h"
#include "kx/base/ui/KXMediator.h"
#include "kx/base/ui/ScreenCatalog.h"
#include "kx/base/ui/UIBase.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ScreenList.h"
#include "runtime/mvc/Facade.h"
#include "runtime/uipkg/Builder.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every screen of the catalogue against its real files: the class makes a screen of the
// entry's NAME and base name, both files are in the resource tree, and every bind entry finds
// its child in the package.
TEST(ScreenList, EveryCataloguedScreenBindsToItsOwnPackage) {
  registerScreens();
  const std::filesystem::path dir = std::filesystem::path(KX_SOURCE_DIR) / "data/res/lang/cn";
  rt::Facade facade;
  KXMediator::setFramework(&facade);
  BindCheck::Scoped strict(BindCheck::Mode::Throw);
  ASSERT_NE(ScreenCatalog::find("UIShowTip"), nullptr) << "the dialog shortcuts name it";
  for (const ScreenEntry& entry : ScreenCatalog::entries()) {
    SCOPED_TRACE(entry.name);
    ASSERT_TRUE(entry.cls.create);
    auto screen = entry.cls.create();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getMediatorName(), entry.name);
    EXPECT_EQ(screen->fileName, entry.fileName);
    EXPECT_TRUE(std::filesystem::exists(dir / (entry.fileName + ".txt"))) << "its language file";
    const std::string package = readFile(dir / (entry.fileName + ".ui"));
    ASSERT_FALSE(package.empty()) << "its UI package";
    auto parsed = rt::uipkg::parse(package);
    ASSERT_TRUE(parsed.package) << parsed.error;
    VOUtil::BoundList bound;
    EXPECT_NO_THROW(VOUtil::builder(rt::uipkg::build(*parsed.package), *screen, bound, screen->fileName));
    VOUtil::destory(bound);
  }
  KXMediator::setFramework(nullptr);
}

}  // namespace

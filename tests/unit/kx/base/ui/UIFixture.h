#pragma once
// Shared set-up for the screen toolkit's tests: a facade for binding to register with,
// language tables, and views built from small package snippets.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kx/base/ui/KXMediator.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/mvc/Facade.h"
#include "runtime/uipkg/Builder.h"

class UIFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    KXMediator::setFramework(&facade);
    AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add("ui", "\xEF\xBB\xBFtip_confirm=确定\nbtnClose=关闭\n");
    AppUtil::lang->add("goods_list", "labTitle=货品清单\nlabName=名字\n");
  }
  void TearDown() override {
    KXMediator::setFramework(nullptr);
    AppUtil::lang.reset();
  }

  // The root of a package whose root children are the given JSON nodes.
  static std::shared_ptr<rt::DisplayObjectContainer> view(const std::string& children) {
    auto parsed = rt::uipkg::parse(R"({"kxui":1,"root":{"children":[)" + children + "]}}");
    EXPECT_TRUE(parsed.package) << parsed.error;
    if (!parsed.package) return nullptr;
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
  }
  static rt::DisplayObjectPtr child(const std::shared_ptr<rt::DisplayObjectContainer>& root, const char* name) {
    return root->getChildByName(name);
  }
  static void click(const rt::DisplayObjectPtr& target) {
    rt::MouseEvent e(rt::MouseEvent::CLICK, true, 0, 0);
    target->dispatchEvent(e);
  }

  rt::Facade facade;
};

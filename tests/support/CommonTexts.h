#pragma once
// Installs the shipped common language file as the "ui" table for the duration of a test.

#include <gtest/gtest.h>

#include <memory>

#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "support/SourceTree.h"

namespace kxtest {

class WithCommonTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add("ui", sourceFile("data/res/lang/cn/ui.txt"));
  }
  void TearDown() override { AppUtil::lang.reset(); }
};

}  // namespace kxtest

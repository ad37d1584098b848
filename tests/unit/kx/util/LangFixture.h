#pragma once
// Installs the shipped common language file as the "ui" table for the duration of a test.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"

inline std::string readSourceFile(const std::string& relative) {
  std::ifstream in(std::string(KX_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class WithCommonTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add("ui", readSourceFile("data/res/lang/cn/ui.txt"));
  }
  void TearDown() override { AppUtil::lang.reset(); }
};

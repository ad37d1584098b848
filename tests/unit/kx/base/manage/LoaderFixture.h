/*
 * Gives a test real files to load without real waiting: write() and writePicture() fill the data
 * folder, the loader is asked for a path below it, and run() lets the loop deliver the answers.
 * Paths given to the helpers and to the loader are the same, since both add data/ themselves.
 */
#pragma once
// A resource tree in a temporary folder, read through a loop on a manual clock.

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "kx/base/manage/LoaderManage.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VersionUtil.h"
#include "runtime/core/EventLoop.h"
#include "runtime/io/FileReader.h"

class WithResourceTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep runs side by side apart: process 812 running Foo gets
    // kx_loader_812_Foo.
    root_ = std::filesystem::temp_directory_path() / ("kx_loader_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "data");
    reader_ = std::make_shared<rt::FileReader>(loop_, root_);
    AppUtil::version = std::make_unique<VersionUtil>();
    loader_ = std::make_unique<LoaderManage>(reader_, "data/");
  }
  void TearDown() override {
    // The loader goes first, while the version table and the files still exist.
    loader_.reset();
    AppUtil::version.reset();
    std::filesystem::remove_all(root_);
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
    // Cairo clears a new image surface, so without painting each pixel is transparent.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
  }
  void remove(const std::string& path) { std::filesystem::remove(root_ / "data" / path); }
  void run() { loop_.runUntilIdle(); }

  rt::ManualClock clock_;
  // Built on clock_, which therefore has to be declared above it.
  rt::EventLoop loop_{clock_};
  std::filesystem::path root_;
  std::shared_ptr<rt::FileReader> reader_;
  std::unique_ptr<LoaderManage> loader_;
};

#pragma once
// Reads files under a resource root, asynchronously through the event loop: the result or
// the failure always arrives in a later turn of the loop, never inside the request, so every
// caller sees one order of events whether a file is small, large or missing.
//
// Paths are relative to the root ("res/lang/cn/ui.txt"). A path that is absolute, has a ".."
// part, or leads out of the root through a link fails like a missing file; a "?" suffix
// (a version mark of an address) is ignored, since files on disk carry no versions.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/EventLoop.h"
#include "runtime/io/Inflate.h"

namespace rt {

class FileReader {
 public:
  using BytesHandler = std::function<void(Bytes bytes)>;
  using TextHandler = std::function<void(std::string text)>;
  using FailHandler = std::function<void(const std::string& error)>;
  // Puts a read on the loop. The default posts it; a test host may hold reads back and let
  // them through one at a time, in any later turn.
  using Schedule = std::function<void(const std::string& path, EventLoop::Task read)>;

  FileReader(EventLoop& loop, std::filesystem::path root);
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  // Requests still waiting when the reader goes call nothing.
  ~FileReader();

  const std::filesystem::path& root() const { return root_; }
  // An empty schedule restores the default.
  void setSchedule(Schedule schedule) { schedule_ = std::move(schedule); }

  void readBytes(std::string_view path, BytesHandler onBytes, FailHandler onFail = {});
  // The file as UTF-8 text, without a leading byte-order mark; not inflated.
  void readText(std::string_view path, TextHandler onText, FailHandler onFail = {});

  // The file a relative path names, or nothing when it would leave the root.
  std::optional<std::filesystem::path> resolve(std::string_view path) const;

 private:
  EventLoop& loop_;
  std::filesystem::path root_;
  Schedule schedule_;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace rt

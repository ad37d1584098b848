/*
 * Turns a read request into a task for the event loop, which resolves the path under the root,
 * reads the file and calls one of the two handlers. The path is checked when the task runs, not
 * when it is requested. readText() is readBytes() with a conversion in front of the handler.
 */
#include "runtime/io/FileReader.h"

#include <algorithm>
#include <system_error>

#include "runtime/io/AtomicFile.h"

namespace rt {

FileReader::FileReader(EventLoop& loop, std::filesystem::path root) : loop_(loop), root_(std::move(root)) {}

FileReader::~FileReader() = default;

std::optional<std::filesystem::path> FileReader::resolve(std::string_view path) const {
  // "ui.txt?v=3" becomes "ui.txt"; without a "?" the whole path stays.
  path = path.substr(0, path.find('?'));
  if (path.empty()) return std::nullopt;
  std::filesystem::path rel(path);
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  // Links may still point outside: compare the real locations.
  std::error_code ec;
  // The weak form accepts names that do not exist, so a missing file still resolves and fails
  // later at the read.
  std::filesystem::path realRoot = std::filesystem::weakly_canonical(root_, ec);
  if (ec) return std::nullopt;
  std::filesystem::path real = std::filesystem::weakly_canonical(realRoot / rel, ec);
  if (ec) return std::nullopt;
  // Compares whole path parts, not characters, so a root "/data/res" does not accept "/data/res2".
  auto [r, p] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
  if (r != realRoot.end()) return std::nullopt;
  return real;
}

void FileReader::readBytes(std::string_view path, BytesHandler onBytes, FailHandler onFail) {
  std::weak_ptr<char> alive = life_;
  EventLoop::Task read = [this, alive, path = std::string(path), onBytes = std::move(onBytes),
                          onFail = std::move(onFail)] {
    // life_ goes with the reader, so this test must come before any use of `this`.
    if (alive.expired()) return;
    std::optional<std::string> data;
    std::optional<std::filesystem::path> file = resolve(path);
    std::error_code ec;
    if (file && std::filesystem::is_regular_file(*file, ec)) data = readWholeFile(*file);
    if (!data) {
      if (onFail) onFail("cannot read file \"" + path + "\"");
      return;
    }
    if (onBytes) onBytes(Bytes(data->begin(), data->end()));
  };
  if (schedule_)
    schedule_(std::string(path), std::move(read));
  else
    loop_.post(std::move(read));
}

void FileReader::readText(std::string_view path, TextHandler onText, FailHandler onFail) {
  readBytes(
      path,
      [onText = std::move(onText)](Bytes b) {
        if (onText) onText(stripBom(std::string(b.begin(), b.end())));
      },
      std::move(onFail));
}

}  // namespace rt

// The local storage file: any text either reads as a store or is refused; a store that reads
// keeps every value over a write and a new read, and so does any text stored in it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/LocalStorage.h"

namespace {

// Memory-backed when the system has it: every input writes the file, and on a disk the syncs
// of an atomic write would set the pace.
std::filesystem::path scratch() {
  std::error_code ec;
  return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                       : std::filesystem::temp_directory_path();
}

std::filesystem::path storeFile() {
  static const std::filesystem::path file = [] {
    rt::setLogSink([](std::string_view) {});
    std::filesystem::path dir = scratch() / ("kx_fuzz_storage_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    static const std::filesystem::path made = dir;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    return dir / "storage.json";
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<std::map<std::string, rt::Value>> values = rt::LocalStorage::parse(text);

  const std::filesystem::path file = storeFile();
  std::filesystem::remove(file);
  {
    rt::LocalStorage store(file);
    if (values) {
      for (const auto& [key, v] : *values) {
        if (v.isBool())
          store.setBool(key, v.toBool());
        else if (v.isNumber())
          store.setInt(key, v.toInt64());
        else
          store.setText(key, v.toString());
      }
    }
    // Texts from outside (a server's name, a typed name) go into the store as they come.
    store.setText("server_name", text);
  }
  rt::LocalStorage again(file);
  if (values) {
    for (const auto& [key, v] : *values) {
      if (key == "server_name") continue;
      if (!again.has(key) || again.get(key).toString() != v.toString()) std::abort();
    }
  }
  if (!again.has("server_name")) std::abort();
  return 0;
}

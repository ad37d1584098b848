// The credential file, under a fixed key: any file content reads without fault, and a secret
// stored over it afterwards reads back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/EncryptedFileStore.h"

namespace {

// Memory-backed when the system has it: every input writes the file, and on a disk the syncs
// of an atomic write would set the pace.
std::filesystem::path scratch() {
  std::error_code ec;
  return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                       : std::filesystem::temp_directory_path();
}

struct Files {
  std::filesystem::path data;
  std::filesystem::path key;
};

// The seeds in seeds/fuzz_credentials were sealed under this key.
const Files& files() {
  static const Files f = [] {
    rt::setLogSink([](std::string_view) {});
    std::filesystem::path dir = scratch() / ("kx_fuzz_credentials_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    static const std::filesystem::path made = dir;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    Files out{dir / "credentials.dat", dir / "credentials.key"};
    if (!rt::writeFileAtomically(out.key, std::string(32, '\x5a'), 0600)) std::abort();
    return out;
  }();
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Files& f = files();
  {
    std::ofstream out(f.data, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  rt::EncryptedFileStore store(f.data, f.key);
  for (const char* key : {"user_pass", "", "other"}) (void)store.load(key);
  if (!store.store("user_pass", "pass word")) std::abort();
  std::optional<std::string> back = store.load("user_pass");
  if (!back || *back != "pass word") std::abort();
  return 0;
}

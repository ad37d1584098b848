// dbpack TABLES_DIR OUT_ZIP: packs the table sources into the client's archive. The archive
// is written beside its final name and renamed into place, so a reader never sees half of it.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "TablePack.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dbpack TABLES_DIR OUT_ZIP\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!dbpack::pack(argv[1], bytes, error)) {
    std::fprintf(stderr, "dbpack: %s\n", error.c_str());
    return 1;
  }
  std::error_code ec;
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
  std::filesystem::path tmp = out;
  tmp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    f.close();
    if (!f) {
      std::filesystem::remove(tmp, ec);
      std::fprintf(stderr, "dbpack: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  std::filesystem::rename(tmp, out, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    std::fprintf(stderr, "dbpack: cannot move the archive to %s\n", out.c_str());
    return 1;
  }
  return 0;
}

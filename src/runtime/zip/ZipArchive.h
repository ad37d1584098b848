#pragma once
// Reads a ZIP archive held in memory (libzip). Entries are inflated on request and checked
// against their stored size and checksum, so a damaged entry reads as an error, never as
// partial data.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct zip;

namespace rt {

class ZipArchive {
 public:
  // An inflated entry larger than this is refused (a damaged or hostile archive may claim anything).
  static constexpr std::size_t kDefaultMaxEntry = std::size_t{64} << 20;

  // Opens the archive in `bytes`, which must outlive it. Null, with the reason in `error`, when
  // the bytes are not a readable archive.
  static std::unique_ptr<ZipArchive> open(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // Entries in the directory's order.
  std::size_t size() const;
  std::string name(std::size_t index) const;
  // The inflated content of an entry; false, with the reason in `error`, when it cannot be read whole.
  bool read(std::size_t index, std::vector<std::uint8_t>& out, std::string* error = nullptr,
            std::size_t maxSize = kDefaultMaxEntry) const;

 private:
  struct Closer {
    void operator()(zip* z) const;
  };
  explicit ZipArchive(zip* z) : zip_(z) {}
  std::unique_ptr<zip, Closer> zip_;
};

}  // namespace rt

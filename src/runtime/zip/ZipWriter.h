#pragma once
// Builds a ZIP archive in memory (libzip), for the table packer and for tests.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace rt {

class ZipWriter {
 public:
  // Adds an entry, deflated; entries keep the order in which they are added.
  void add(std::string name, std::vector<std::uint8_t> content);
  // The archive's bytes; false, with the reason in `error`, when libzip fails.
  bool finish(std::vector<std::uint8_t>& out, std::string* error = nullptr) const;

 private:
  struct Entry {
    std::string name;
    std::vector<std::uint8_t> content;
  };
  std::list<Entry> entries_;
};

}  // namespace rt

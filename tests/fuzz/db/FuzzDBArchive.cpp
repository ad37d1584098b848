// The table store over a well-formed archive whose one table holds fuzzed contents: the first
// byte names the table, the rest is the table's AMF3 value as the packer stores it. The archive
// is built and scrambled here as the packer does, so every input gets past the archive's own
// checks and what is fuzzed is the conversion of rows into records.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "kx/util/DBScramble.h"
#include "kx/util/DBUtil.h"
#include "runtime/zip/ZipWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto& tables = DBUtil::DB();
  auto table = tables.begin();
  std::advance(table, data[0] % tables.size());
  rt::ZipWriter zip;
  zip.add(std::string(table->first), std::vector<std::uint8_t>(data + 1, data + size));
  std::vector<std::uint8_t> archive;
  if (!zip.finish(archive)) return 0;
  dbscramble::apply(archive);

  auto db = DBUtil::init(archive, [](std::string_view) {});
  for (const auto& [name, cls] : tables) db->getDictionary(name);
  for (const auto& [id, a] : db->actor()) (void)a.likeList(), (void)a.talentList();
  for (const auto& [id, q] : db->quest()) (void)q.awardItemList();
  for (const auto& [id, n] : db->ask_need()) (void)n.needList();
  for (const auto& [id, g] : db->gambling()) (void)g.prizeList();
  for (const auto& [id, w] : db->work()) (void)w.descriptionLines();
  return 0;
}

// Opens arbitrary bytes as the table archive and converts every table: the store must neither
// crash nor read out of bounds, whatever the archive holds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kx/util/DBUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  auto db = DBUtil::init(bytes, [](std::string_view) {});
  for (const auto& [name, cls] : DBUtil::DB()) db->getDictionary(name);
  for (const auto& [id, a] : db->actor()) (void)a.likeList(), (void)a.talentList();
  for (const auto& [id, q] : db->quest()) (void)q.awardItemList();
  for (const auto& [id, n] : db->ask_need()) (void)n.needList();
  for (const auto& [id, g] : db->gambling()) (void)g.prizeList();
  for (const auto& [id, w] : db->work()) (void)w.descriptionLines();
  return 0;
}

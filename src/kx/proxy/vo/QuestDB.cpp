#include "kx/proxy/vo/QuestDB.h"

std::vector<QuestDB::AwardItem> QuestDB::awardItemList() const {
  std::vector<AwardItem> out;
  const std::vector<std::string_view> entries = tabletext::split(award_items, ';');
  // Entries 0 and 1 stand for the money and diamond slots; the last is the text after the closing ";".
  for (std::size_t k = 2; k + 1 < entries.size(); ++k) {
    AwardItem award;
    award.slot = static_cast<std::int32_t>(k);
    const std::string_view entry = entries[k];
    const std::size_t comma = entry.find(',');
    award.item.item_id = tabletext::toInt(entry.substr(0, comma));
    if (comma != std::string_view::npos) award.item.count = tabletext::toInt(entry.substr(comma + 1));
    out.push_back(award);
  }
  return out;
}

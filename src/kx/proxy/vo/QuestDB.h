#pragma once
// Row of the static table "quest". A quest of the journal or the tutorial.

#include <cstdint>
#include <string>
#include <vector>

#include "kx/proxy/vo/TableText.h"
#include "runtime/core/Record.h"

struct QuestDB {
  std::int32_t quest_id = 0;
  std::string quest_name;
  std::int32_t quest_type = 0;
  std::int32_t need_level = 0;
  std::int32_t prev = 0;
  std::int32_t next = 0;
  std::string condition_name;
  std::int32_t condition_type = 0;
  std::int32_t condition_need = 0;
  std::int32_t award_money = 0;
  std::int32_t award_gold = 0;
  std::int32_t award_prestige = 0;
  std::string award_items;
  std::int32_t need_package = 0;
  std::string description;
  std::int32_t dialogue = 0;

  // One item award and the reward slot it fills.
  struct AwardItem {
    std::int32_t slot = 0;
    ItemCount item;
    bool operator==(const AwardItem&) const = default;
  };
  // The item awards: entries 2 up to the one before the last of the ";" list; entry k fills slot k.
  std::vector<AwardItem> awardItemList() const;

  static const rt::FieldTable<QuestDB>& fields() {
    static const rt::FieldTable<QuestDB> t{
        {"quest_id", &QuestDB::quest_id},
        {"quest_name", &QuestDB::quest_name},
        {"quest_type", &QuestDB::quest_type},
        {"need_level", &QuestDB::need_level},
        {"prev", &QuestDB::prev},
        {"next", &QuestDB::next},
        {"condition_name", &QuestDB::condition_name},
        {"condition_type", &QuestDB::condition_type},
        {"condition_need", &QuestDB::condition_need},
        {"award_money", &QuestDB::award_money},
        {"award_gold", &QuestDB::award_gold},
        {"award_prestige", &QuestDB::award_prestige},
        {"award_items", &QuestDB::award_items},
        {"need_package", &QuestDB::need_package},
        {"description", &QuestDB::description},
        {"dialogue", &QuestDB::dialogue},
    };
    return t;
  }
};

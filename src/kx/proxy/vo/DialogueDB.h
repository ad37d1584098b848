#pragma once
// Row of the static table "dialogue". One line of a quest's plot.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct DialogueDB {
  std::int32_t dialogue_id = 0;
  std::int32_t quest_id = 0;
  std::int32_t next_id = 0;
  std::int32_t is_start = 0;
  std::string speaker_name;
  std::int32_t speaker_image = 0;
  std::string content;

  static const rt::FieldTable<DialogueDB>& fields() {
    static const rt::FieldTable<DialogueDB> t{
        {"dialogue_id", &DialogueDB::dialogue_id},   {"quest_id", &DialogueDB::quest_id},
        {"next_id", &DialogueDB::next_id},           {"is_start", &DialogueDB::is_start},
        {"speaker_name", &DialogueDB::speaker_name}, {"speaker_image", &DialogueDB::speaker_image},
        {"content", &DialogueDB::content},
    };
    return t;
  }
};

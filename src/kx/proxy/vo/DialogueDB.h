#pragma once
// Row of the static table "dialogue". One line of a quest's plot.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define DIALOGUE_DB_FIELDS(F)    \
  F(std::int32_t, dialogue_id)   \
  F(std::int32_t, quest_id)      \
  F(std::int32_t, next_id)       \
  F(std::int32_t, is_start)      \
  F(std::string, speaker_name)   \
  F(std::int32_t, speaker_image) \
  F(std::string, content)

struct DialogueDB {
  RT_RECORD(DialogueDB, DIALOGUE_DB_FIELDS)
};

/*
 * Declares a talent kind as a flat row built from one field list.
 */
#pragma once
// Row of the static table "talent". A talent kind.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

// The name is text and the other eight columns are 32-bit integers; the order here is the order
// the macro sees.
#define TALENT_DB_FIELDS(F)           \
  F(std::int32_t, talent_id)          \
  F(std::string, talent_name)         \
  F(std::int32_t, loyalty)            \
  F(std::int32_t, music_insight)      \
  F(std::int32_t, play_insight)       \
  F(std::int32_t, show_insight)       \
  F(std::int32_t, appearance_insight) \
  F(std::int32_t, quality)            \
  F(std::int32_t, proficiency)

struct TalentDB {
  RT_RECORD(TalentDB, TALENT_DB_FIELDS)
};

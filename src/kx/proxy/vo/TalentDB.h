#pragma once
// Row of the static table "talent". A talent kind.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct TalentDB {
  std::int32_t talent_id = 0;
  std::string talent_name;
  std::int32_t loyalty = 0;
  std::int32_t music_insight = 0;
  std::int32_t play_insight = 0;
  std::int32_t show_insight = 0;
  std::int32_t appearance_insight = 0;
  std::int32_t quality = 0;
  std::int32_t proficiency = 0;

  static const rt::FieldTable<TalentDB>& fields() {
    static const rt::FieldTable<TalentDB> t{
        {"talent_id", &TalentDB::talent_id},
        {"talent_name", &TalentDB::talent_name},
        {"loyalty", &TalentDB::loyalty},
        {"music_insight", &TalentDB::music_insight},
        {"play_insight", &TalentDB::play_insight},
        {"show_insight", &TalentDB::show_insight},
        {"appearance_insight", &TalentDB::appearance_insight},
        {"quality", &TalentDB::quality},
        {"proficiency", &TalentDB::proficiency},
    };
    return t;
  }
};

#pragma once
// Row of the static table "work". One of the studio's part-time jobs.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/Record.h"

struct WorkDB {
  std::int32_t work_id = 0;
  std::string work_name;
  std::string description;
  std::int32_t work_type = 0;
  std::int32_t need_level = 0;
  std::int32_t need_hp = 0;
  std::int32_t need_time = 0;
  std::int32_t award_type = 0;
  std::int32_t award = 0;
  std::int32_t award_param = 0;
  std::int32_t award_prestige = 0;

  // The description's lines (separated by "|").
  std::vector<std::string> descriptionLines() const;

  static const rt::FieldTable<WorkDB>& fields() {
    static const rt::FieldTable<WorkDB> t{
        {"work_id", &WorkDB::work_id},
        {"work_name", &WorkDB::work_name},
        {"description", &WorkDB::description},
        {"work_type", &WorkDB::work_type},
        {"need_level", &WorkDB::need_level},
        {"need_hp", &WorkDB::need_hp},
        {"need_time", &WorkDB::need_time},
        {"award_type", &WorkDB::award_type},
        {"award", &WorkDB::award},
        {"award_param", &WorkDB::award_param},
        {"award_prestige", &WorkDB::award_prestige},
    };
    return t;
  }
};

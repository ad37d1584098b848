#pragma once
// Row of the static table "event_type". A kind of server event.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct EventTypeDB {
  std::int32_t event_type_id = 0;
  std::int32_t enabled = 0;
  std::string event_type_name;
  std::string table_name;
  std::string key_name;
  std::string time_name;
  std::int32_t del = 0;
  std::string where;
  std::string handler;

  static const rt::FieldTable<EventTypeDB>& fields() {
    static const rt::FieldTable<EventTypeDB> t{
        {"event_type_id", &EventTypeDB::event_type_id},
        {"enabled", &EventTypeDB::enabled},
        {"event_type_name", &EventTypeDB::event_type_name},
        {"table_name", &EventTypeDB::table_name},
        {"key_name", &EventTypeDB::key_name},
        {"time_name", &EventTypeDB::time_name},
        {"del", &EventTypeDB::del},
        {"where", &EventTypeDB::where},
        {"handler", &EventTypeDB::handler},
    };
    return t;
  }
};

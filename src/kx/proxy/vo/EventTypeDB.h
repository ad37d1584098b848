#pragma once
// Row of the static table "event_type". A kind of server event.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define EVENT_TYPE_DB_FIELDS(F)   \
  F(std::int32_t, event_type_id)  \
  F(std::int32_t, enabled)        \
  F(std::string, event_type_name) \
  F(std::string, table_name)      \
  F(std::string, key_name)        \
  F(std::string, time_name)       \
  F(std::int32_t, del)            \
  F(std::string, where)           \
  F(std::string, handler)

struct EventTypeDB {
  RT_RECORD(EventTypeDB, EVENT_TYPE_DB_FIELDS)
};

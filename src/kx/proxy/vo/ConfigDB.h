#pragma once
// Row of the static table "config". A configuration value.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct ConfigDB {
  std::string config_code;
  std::string config_value;
  std::string config_name;

  static const rt::FieldTable<ConfigDB>& fields() {
    static const rt::FieldTable<ConfigDB> t{
        {"config_code", &ConfigDB::config_code},
        {"config_value", &ConfigDB::config_value},
        {"config_name", &ConfigDB::config_name},
    };
    return t;
  }
};

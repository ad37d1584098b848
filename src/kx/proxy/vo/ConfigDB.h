#pragma once
// Row of the static table "config". A configuration value.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define CONFIG_DB_FIELDS(F)    \
  F(std::string, config_code)  \
  F(std::string, config_value) \
  F(std::string, config_name)

struct ConfigDB {
  RT_RECORD(ConfigDB, CONFIG_DB_FIELDS)
};

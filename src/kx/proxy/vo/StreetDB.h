#pragma once
// Row of the static table "street". A street of a city.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define STREET_DB_FIELDS(F)      \
  F(std::int32_t, street_id)     \
  F(std::string, street_name)    \
  F(std::int32_t, city_id)       \
  F(std::int32_t, population)    \
  F(double, population_increase) \
  F(double, travel_population)   \
  F(double, cpi)                 \
  F(std::string, description)

struct StreetDB {
  RT_RECORD(StreetDB, STREET_DB_FIELDS)
};

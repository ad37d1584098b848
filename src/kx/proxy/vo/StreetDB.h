#pragma once
// Row of the static table "street". A street of a city.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct StreetDB {
  std::int32_t street_id = 0;
  std::string street_name;
  std::int32_t city_id = 0;
  std::int32_t population = 0;
  double population_increase = 0;
  double travel_population = 0;
  double cpi = 0;
  std::string description;

  static const rt::FieldTable<StreetDB>& fields() {
    static const rt::FieldTable<StreetDB> t{
        {"street_id", &StreetDB::street_id},
        {"street_name", &StreetDB::street_name},
        {"city_id", &StreetDB::city_id},
        {"population", &StreetDB::population},
        {"population_increase", &StreetDB::population_increase},
        {"travel_population", &StreetDB::travel_population},
        {"cpi", &StreetDB::cpi},
        {"description", &StreetDB::description},
    };
    return t;
  }
};

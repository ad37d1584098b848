#pragma once
// One row of a server ranking. The reply carries only the fields of its ranking; the client
// sets `selectedType` on every row, and a rank of -1 marks the company's own row built here.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define RANK_DB_FIELDS(F)       \
  F(std::string, actor_name)    \
  F(std::string, company_name)  \
  F(std::int32_t, rank)         \
  F(std::int32_t, score)        \
  F(std::string, film_name)     \
  F(std::int32_t, film_score)   \
  F(double, money)              \
  F(std::int32_t, selectedType) \
  F(std::int32_t, prestige)

struct RankDB {
  RT_RECORD(RankDB, RANK_DB_FIELDS)
};

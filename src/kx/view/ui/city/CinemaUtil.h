#pragma once
// What the three cinema screens share: the street they were opened with, its cinema, the
// showings of a list reply and where a showing stands in its hour.

#include <cstdint>
#include <optional>
#include <string>

#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/FilmBroadcastSellVO.h"
#include "kx/proxy/vo/StreetBuildingDB.h"
#include "kx/proxy/vo/StreetDB.h"
#include "runtime/core/Any.h"
#include "runtime/core/Value.h"

class CinemaUtil {
 public:
  static constexpr std::int64_t SHOWING_SECONDS = 3600;
  static constexpr int CINEMA_TYPE = 1;
  static constexpr int GOODS_PICTURE = 2;  // a CD, the same for every film

  enum class Window { Over, Running, Booked };

  // The table row of the street a screen was given (a StreetDB, or a record with its
  // street_id), found by its id so that a partial record still brings the whole row.
  static std::optional<StreetDB> street(const rt::Any& data);
  // The street's cinema: its building of type 1, the lowest id when there are several.
  static std::optional<StreetBuildingDB> cinemaOf(std::int32_t streetId);
  // The name of a building by its id; empty when the table has none.
  static std::string buildingName(std::int32_t buildingId);

  // The records of a list reply as showings, in reply order.
  static VOList<FilmBroadcastSellVO> showings(const rt::Value& reply);
  // Running while 0 < r < 3600, booked from r = 3600 on, over at r <= 0 (r = end - now).
  static Window window(double remaining);
  // The seconds a schedule row shows: for a booked showing the wait until it starts.
  static std::int64_t untilStart(std::int64_t left) { return left > SHOWING_SECONDS ? left - SHOWING_SECONDS : left; }

  // Fields of the film object a showing carries.
  static std::string filmText(const FilmBroadcastSellVO& showing, std::string_view key);
  static std::int32_t filmNumber(const FilmBroadcastSellVO& showing, std::string_view key);
};

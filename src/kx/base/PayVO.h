#pragma once
// A purchase item handed to the platform adapter's buy().

#include <cstdint>
#include <string>
#include <utility>

class PayVO {
 public:
  PayVO(std::string id, std::string name, std::int32_t price, std::int32_t count, std::int32_t addCount)
      : id(std::move(id)), name(std::move(name)), price(price), count(count), addCount(addCount) {}

  std::string id;
  std::string name;
  std::int32_t price;
  std::int32_t count;
  std::int32_t addCount;
};

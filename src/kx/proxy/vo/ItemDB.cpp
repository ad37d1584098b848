#include "kx/proxy/vo/ItemDB.h"

std::int64_t ItemDB::salePrice(std::int64_t count) const {
  // In 64 bits: a typed count times a price can pass the 32-bit range.
  const std::int64_t total = static_cast<std::int64_t>(price) * count;
  if (discount > 0) return total * discount / 100;
  return total;
}

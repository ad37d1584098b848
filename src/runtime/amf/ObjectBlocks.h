#pragma once
// The blocks decoded objects live in: each object with room for its dynamic members' values
// after it, in the one allocation of its shared pointer, and freed blocks kept for the next
// reply on the same thread (up to a bound), whose pages are then still mapped.

#include <cstdint>

#include "runtime/core/Value.h"

namespace rt {

// The values to make room for when `wanted` are expected: rounded up to a size that is kept.
std::uint32_t blockRoom(std::uint32_t wanted);
// A new empty object with room for `room` values after it; `storage` is told where (null when
// `room` is 0).
ObjectPtr makeObject(std::uint32_t room, Value*& storage);

}  // namespace rt

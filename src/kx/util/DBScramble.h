#pragma once
// The byte scheme the table archive is stored in. The two key bytes are bytes of the ZIP file
// itself (the first entry's checksum) and are never changed; from the start offset on, every
// byte at the stride is combined by exclusive or with the first key byte at an even position
// and with the second at an odd one. Applying the scheme twice gives the bytes back, so the
// packer and the store share this one function. tools/dbpack/README.md describes the format.

#include <cstddef>
#include <cstdint>
#include <span>

namespace dbscramble {

inline constexpr std::size_t kKeyPos1 = 14;
inline constexpr std::size_t kKeyPos2 = 16;
inline constexpr std::size_t kStart = 32;
inline constexpr std::size_t kStride = 3;

// Scrambles or unscrambles in place; files too short to hold both keys are left as they are.
inline void apply(std::span<std::uint8_t> bytes) {
  if (bytes.size() <= kKeyPos2) return;
  const std::uint8_t key1 = bytes[kKeyPos1];
  const std::uint8_t key2 = bytes[kKeyPos2];
  for (std::size_t i = kStart; i < bytes.size(); i += kStride) bytes[i] ^= (i % 2 == 0) ? key1 : key2;
}

}  // namespace dbscramble

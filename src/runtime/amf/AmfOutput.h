/*
 * Wraps a string that belongs to the caller and writes at its end. Integers and doubles are split
 * by shifts and go out through u8, highest byte first; text goes in whole.
 */
#pragma once
// Big-endian appends to a byte string, shared by the AMF0 and AMF3 writers.

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

class AmfOutput {
 public:
  explicit AmfOutput(std::string& out) : out_(out) {}
  std::string& bytes() { return out_; }
  std::size_t size() const { return out_.size(); }

  void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void u16(std::uint16_t v) {
    u8(static_cast<std::uint8_t>(v >> 8));
    u8(static_cast<std::uint8_t>(v));
  }
  void u32(std::uint32_t v) {
    // The shifts run 24, 16, 8, 0, so 0x01020304 is appended as 01 02 03 04.
    for (int s = 24; s >= 0; s -= 8) u8(static_cast<std::uint8_t>(v >> s));
  }
  void f64(double d) {
    auto u = std::bit_cast<std::uint64_t>(d);
    for (int s = 56; s >= 0; s -= 8) u8(static_cast<std::uint8_t>(u >> s));
  }
  void raw(std::string_view s) { out_.append(s); }

 private:
  // A reference, so the string must outlive this object.
  std::string& out_;
};

}  // namespace rt

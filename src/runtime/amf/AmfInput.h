#pragma once
// A bounded big-endian reader over bytes that came from outside. Every read checks the
// remaining length first and throws AmfError with the offset instead of running past the end.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rt {

class AmfInput {
 public:
  explicit AmfInput(std::string_view bytes)
      : begin_(reinterpret_cast<const std::uint8_t*>(bytes.data())), p_(begin_), end_(begin_ + bytes.size()) {}

  std::size_t offset() const { return static_cast<std::size_t>(p_ - begin_); }
  std::size_t remaining() const { return static_cast<std::size_t>(end_ - p_); }
  bool atEnd() const { return p_ == end_; }

  std::uint8_t peekU8() const {
    need(1);
    return *p_;
  }
  std::uint8_t readU8() {
    need(1);
    return *p_++;
  }
  std::uint16_t readU16();
  std::int16_t readS16() { return static_cast<std::int16_t>(readU16()); }
  std::uint32_t readU32();
  double readDouble() {
    need(8);
    std::uint64_t u;
    std::memcpy(&u, p_, 8);
    p_ += 8;
    if constexpr (std::endian::native == std::endian::little) u = __builtin_bswap64(u);
    return std::bit_cast<double>(u);
  }
  // For loops that check the bound once for several reads: where the next byte is, and going
  // on by `n` bytes already checked to be there.
  const std::uint8_t* cursor() const { return p_; }
  void skip(std::size_t n) {
    need(n);
    p_ += n;
  }
  // Raw bytes; the view stays valid as long as the underlying data.
  std::string_view readBytes(std::size_t n);
  // UTF-8 text of n bytes; a text that is not valid UTF-8 fails the whole value.
  std::string readUtf8(std::size_t n) { return std::string(readUtf8View(n)); }
  // The same text in place; the view stays valid as long as the underlying data.
  std::string_view readUtf8View(std::size_t n);
  // Throws unless `count` items of at least `minBytes` each can still follow, so that a huge
  // count from the wire fails at once instead of after a long loop.
  void requireItems(std::uint64_t count, std::size_t minBytes) const;

  [[noreturn]] void fail(const std::string& what) const;

 private:
  void need(std::size_t n) const {
    if (n > remaining()) truncated(n);
  }
  [[noreturn]] void truncated(std::size_t n) const;
  // Pointers rather than a view and an offset: the bound check of every byte read is one
  // comparison.
  const std::uint8_t* begin_;
  const std::uint8_t* p_;
  const std::uint8_t* end_;
};

// The offset of the first byte of `s` that does not start a valid UTF-8 sequence, or npos.
std::size_t firstInvalidUtf8(std::string_view s);

}  // namespace rt

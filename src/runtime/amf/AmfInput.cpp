#include "runtime/amf/AmfInput.h"

#include "runtime/amf/AmfError.h"

namespace rt {

void AmfInput::fail(const std::string& what) const { throw AmfError(what + " at byte " + std::to_string(offset())); }

void AmfInput::truncated(std::size_t n) const {
  fail("truncated data: " + std::to_string(n) + " bytes needed, " + std::to_string(remaining()) + " left");
}

void AmfInput::requireItems(std::uint64_t count, std::size_t minBytes) const {
  if (count > remaining() / (minBytes ? minBytes : 1)) fail("count " + std::to_string(count) + " beyond the data");
}

std::uint16_t AmfInput::readU16() {
  need(2);
  const std::uint8_t* b = p_;
  p_ += 2;
  return static_cast<std::uint16_t>(b[0] << 8 | b[1]);
}

std::uint32_t AmfInput::readU32() {
  need(4);
  const std::uint8_t* b = p_;
  p_ += 4;
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

std::string_view AmfInput::readBytes(std::size_t n) {
  need(n);
  std::string_view s(reinterpret_cast<const char*>(p_), n);
  p_ += n;
  return s;
}

std::string_view AmfInput::readUtf8View(std::size_t n) {
  const std::uint8_t* start = p_;
  std::string_view raw = readBytes(n);
  std::size_t bad = firstInvalidUtf8(raw);
  if (bad != std::string_view::npos) {
    p_ = start + bad;
    fail("invalid UTF-8 in a text");
  }
  return raw;
}

namespace {

// Checks the UTF-8 sequence starting at s[i]. Returns its length when valid, otherwise a
// negative number. Overlong forms, surrogates and code points past U+10FFFF are invalid.
long sequenceAt(const unsigned char* s, std::size_t i, std::size_t n) {
  unsigned char c = s[i];
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF)
    len = 2;
  else if (c == 0xE0)
    len = 3, lo = 0xA0;
  else if (c == 0xED)
    len = 3, hi = 0x9F;
  else if (c >= 0xE1 && c <= 0xEF)
    len = 3;
  else if (c == 0xF0)
    len = 4, lo = 0x90;
  else if (c >= 0xF1 && c <= 0xF3)
    len = 4;
  else if (c == 0xF4)
    len = 4, hi = 0x8F;
  else
    return -1;
  for (std::size_t k = 1; k < len; ++k) {
    unsigned char a = k == 1 ? lo : 0x80, b = k == 1 ? hi : 0xBF;
    if (i + k >= n || s[i + k] < a || s[i + k] > b) return -static_cast<long>(k);
  }
  return static_cast<long>(len);
}

}  // namespace

std::size_t firstInvalidUtf8(std::string_view sv) {
  auto s = reinterpret_cast<const unsigned char*>(sv.data());
  std::size_t n = sv.size(), i = 0;
  while (i < n) {
    // Names and most texts are ASCII: skip them a word at a time.
    std::uint64_t word;
    if (i + 8 <= n && (std::memcpy(&word, s + i, 8), !(word & 0x8080808080808080u))) {
      i += 8;
      continue;
    }
    if (s[i] < 0x80) {
      ++i;
      continue;
    }
    long len = sequenceAt(s, i, n);
    if (len < 0) return i;
    i += static_cast<std::size_t>(len);
  }
  return std::string_view::npos;
}

}  // namespace rt

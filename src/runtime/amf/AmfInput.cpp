/*
 * Holds the larger reads of the bounded input and its failure paths. Reads check the length before
 * moving the cursor, and the failures here end in fail, which adds the current offset to the
 * message. Byte and text reads return views into the input rather than copies.
 */
#include "runtime/amf/AmfInput.h"

#include "runtime/amf/AmfError.h"

namespace rt {

void AmfInput::fail(const std::string& what) const { throw AmfError(what + " at byte " + std::to_string(offset())); }

void AmfInput::truncated(std::size_t n) const {
  fail("truncated data: " + std::to_string(n) + " bytes needed, " + std::to_string(remaining()) + " left");
}

void AmfInput::requireItems(std::uint64_t count, std::size_t minBytes) const {
  // Dividing avoids the overflow that count * minBytes could hit. With 12 bytes left and 8 per
  // item, 12 / 8 is 1, so a count of 2 fails.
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
    // Moves the cursor back to the bad sequence so that the reported offset points at it.
    p_ = start + bad;
    fail("invalid UTF-8 in a text");
  }
  return raw;
}

std::size_t firstInvalidUtf8(std::string_view sv) {
  auto s = reinterpret_cast<const unsigned char*>(sv.data());
  const std::size_t n = sv.size();
  std::size_t i = 0;
  // A continuation byte is 10xxxxxx; overlong forms, surrogates and code points past U+10FFFF
  // are told by the first continuation's range.
  auto cont = [&](std::size_t k) { return (s[k] & 0xC0) == 0x80; };
  while (i < n) {
    unsigned char c = s[i];
    if (c < 0x80) {
      // Names and most texts are ASCII: skip them a word at a time.
      std::uint64_t word;
      // The length test comes first, so the eight-byte load stays inside the text; a set high bit
      // in the word drops to single steps.
      if (i + 8 <= n && (std::memcpy(&word, s + i, 8), !(word & 0x8080808080808080u)))
        i += 8;
      else
        ++i;
      continue;
    }
    const std::size_t left = n - i;
    if (c < 0xE0) {
      // Lead bytes below 0xC2 are stray continuations or the overlong 0xC0 and 0xC1. The length is
      // tested before the continuation is read.
      if (c < 0xC2 || left < 2 || !cont(i + 1)) return i;
      i += 2;
    } else if (c < 0xF0) {
      if (left < 3 || !cont(i + 1) || !cont(i + 2)) return i;
      if ((c == 0xE0 && s[i + 1] < 0xA0) || (c == 0xED && s[i + 1] > 0x9F)) return i;
      i += 3;
    } else {
      if (c > 0xF4 || left < 4 || !cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return i;
      if ((c == 0xF0 && s[i + 1] < 0x90) || (c == 0xF4 && s[i + 1] > 0x8F)) return i;
      i += 4;
    }
  }
  return std::string_view::npos;
}

}  // namespace rt

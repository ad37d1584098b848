/*
 * Converts between plain bytes and zlib, raw deflate or gzip streams, entirely in memory.
 * Inflation gathers output chunk by chunk because its size is unknown beforehand, while deflation
 * reserves a worst-case buffer and finishes in one call. textOfBytes sits on top: it tries
 * inflation when the header fits and hands the result to stripBom.
 */
#include "runtime/io/Inflate.h"

#include <zlib.h>

#include <climits>

namespace rt {

namespace {

// zlib packs the format into this number: 15 is the largest window (32 KB), a negative value means
// no header or checksum, and adding 16 selects gzip framing.
int windowBits(DeflateFormat f) {
  switch (f) {
    case DeflateFormat::Zlib:
      return 15;
    case DeflateFormat::Raw:
      return -15;
    case DeflateFormat::Gzip:
      return 15 + 16;
  }
  return 15;
}

}  // namespace

std::optional<Bytes> inflateBytes(const std::uint8_t* data, std::size_t size, DeflateFormat format,
                                  std::size_t maxSize) {
  if (size == 0 || size > UINT_MAX) return std::nullopt;
  z_stream zs{};
  if (inflateInit2(&zs, windowBits(format)) != Z_OK) return std::nullopt;
  zs.next_in = const_cast<Bytef*>(data);
  zs.avail_in = static_cast<uInt>(size);
  Bytes out;
  std::uint8_t chunk[64 * 1024];
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    std::size_t got = sizeof chunk - zs.avail_out;
    // Tested before appending, so out never exceeds maxSize: with a limit of 100000, a second full
    // chunk of 65536 is refused.
    if (out.size() + got > maxSize) {
      rc = Z_MEM_ERROR;
      break;
    }
    out.insert(out.end(), chunk, chunk + got);
    if (rc == Z_OK && got == 0 && zs.avail_in == 0) rc = Z_BUF_ERROR;  // truncated stream
  }
  // Input left after the end marker means trailing bytes, which also count as failure.
  const bool complete = rc == Z_STREAM_END && zs.avail_in == 0;
  inflateEnd(&zs);
  if (!complete) return std::nullopt;
  return out;
}

Bytes deflateBytes(const std::uint8_t* data, std::size_t size, DeflateFormat format) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits(format), 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return {};
  // deflateBound gives the worst-case size, so a single Z_FINISH call has room to end the stream.
  Bytes out(deflateBound(&zs, static_cast<uLong>(size)));
  zs.next_in = const_cast<Bytef*>(data);
  zs.avail_in = static_cast<uInt>(size);
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  out.resize(rc == Z_STREAM_END ? zs.total_out : 0);
  deflateEnd(&zs);
  return out;
}

std::string stripBom(std::string text) {
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return text;
}

// The bytes 0x78 0x9C pass the test: the low nibble is 8, and 0x789C is 30876, or 31 * 996.
std::string textOfBytes(const Bytes& bytes) {
  // A zlib stream starts with a header whose first two bytes form a multiple of 31; plain
  // text rarely does, and a failed inflation falls back to the bytes themselves anyway.
  if (bytes.size() >= 2 && (bytes[0] & 0x0f) == Z_DEFLATED && ((bytes[0] << 8) | bytes[1]) % 31 == 0) {
    if (auto inflated = inflateBytes(bytes)) return stripBom(std::string(inflated->begin(), inflated->end()));
  }
  return stripBom(std::string(bytes.begin(), bytes.end()));
}

}  // namespace rt

#pragma once
// zlib inflation and deflation, and the text of bytes that may arrive compressed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

using Bytes = std::vector<std::uint8_t>;

enum class DeflateFormat {
  Zlib,  // RFC 1950, what a Flash ByteArray's compress() writes
  Raw,   // RFC 1951 deflate without header, as inside ZIP entries
  Gzip,
};

// The inflated bytes, or nothing when the input is not one complete stream of that format
// (trailing bytes included) or would grow past `maxSize`.
std::optional<Bytes> inflateBytes(const std::uint8_t* data, std::size_t size,
                                  DeflateFormat format = DeflateFormat::Zlib, std::size_t maxSize = 256u << 20);
inline std::optional<Bytes> inflateBytes(const Bytes& in, DeflateFormat format = DeflateFormat::Zlib) {
  return inflateBytes(in.data(), in.size(), format);
}
Bytes deflateBytes(const std::uint8_t* data, std::size_t size, DeflateFormat format = DeflateFormat::Zlib);
inline Bytes deflateBytes(const Bytes& in, DeflateFormat format = DeflateFormat::Zlib) {
  return deflateBytes(in.data(), in.size(), format);
}

// Bytes as UTF-8 text: inflated first when they are a zlib stream (else taken as they are),
// then without a leading UTF-8 byte-order mark.
std::string textOfBytes(const Bytes& bytes);
// Drops a leading UTF-8 byte-order mark.
std::string stripBom(std::string text);

}  // namespace rt

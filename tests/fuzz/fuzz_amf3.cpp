// Any bytes either decode or give an error; a decoded value re-encodes, and its encoding is
// stable from then on.

#include <cstdint>
#include <cstdlib>

#include "runtime/amf/Amf3.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  rt::AmfResult<rt::Value> v = rt::decodeAmf3(bytes);
  if (!v.ok()) return 0;
  try {
    std::string once = rt::encodeAmf3(*v);
    rt::AmfResult<rt::Value> again = rt::decodeAmf3(once);
    if (!again.ok()) std::abort();
    if (rt::encodeAmf3(*again) != once) std::abort();
    rt::releaseGraph(*again);
  } catch (const rt::AmfError&) {
    // Limits of the encoder (lengths past 2^28) are not faults of the decoder.
  }
  rt::releaseGraph(*v);
  return 0;
}

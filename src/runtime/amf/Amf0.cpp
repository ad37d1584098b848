/*
 * Wraps the AMF0 reader and writer for callers that hold one value or its complete bytes, keeping
 * no state between calls.
 */
#include "runtime/amf/Amf0.h"

#include "runtime/amf/DecodeWhole.h"

namespace rt {

AmfResult<Value> decodeAmf0(std::string_view bytes, const DecodeOptions& options) {
  return detail::decodeWhole<Amf0Reader>(bytes, options);
}

std::string encodeAmf0(const Value& v, const ExternalRegistry* externals) {
  std::string out;
  Amf0Writer w(out, externals);
  w.writeValue(v);
  return out;
}

}  // namespace rt

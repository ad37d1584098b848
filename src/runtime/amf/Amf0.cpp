#include "runtime/amf/Amf0.h"

#include "runtime/amf/Amf3.h"

namespace rt {

AmfResult<Value> decodeAmf0(std::string_view bytes, const DecodeOptions& options) {
  AmfInput in(bytes);
  Amf0Reader reader(in, options);
  try {
    Value v = reader.readValue();
    if (!in.atEnd()) {
      releaseGraph(v);
      in.fail(std::to_string(in.remaining()) + " trailing bytes");
    }
    return v;
  } catch (const AmfError& e) {
    reader.discard();
    return AmfResult<Value>::failure(e.what());
  }
}

std::string encodeAmf0(const Value& v, const ExternalRegistry* externals) {
  std::string out;
  Amf0Writer w(out, externals);
  w.writeValue(v);
  return out;
}

}  // namespace rt

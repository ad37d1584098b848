#pragma once
// Internal: decoding one value that must fill its bytes exactly, for either AMF reader. On a
// failure whatever was read so far is freed, cycles included, before the error is returned.

#include <string>
#include <string_view>

#include "runtime/amf/Amf3.h"
#include "runtime/amf/AmfError.h"
#include "runtime/amf/AmfInput.h"
#include "runtime/core/Value.h"

namespace rt::detail {

template <class Reader>
AmfResult<Value> decodeWhole(std::string_view bytes, const DecodeOptions& options) {
  AmfInput in(bytes);
  Reader reader(in, options);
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

}  // namespace rt::detail

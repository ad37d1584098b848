#pragma once
// Whole-stream entry points for AMF3 values.

#include <string>
#include <string_view>

#include "runtime/amf/Amf3Reader.h"
#include "runtime/amf/Amf3Writer.h"
#include "runtime/amf/AmfError.h"
#include "runtime/core/Value.h"

namespace rt {

// Decodes one AMF3 value that fills `bytes` exactly; trailing bytes are an error.
AmfResult<Value> decodeAmf3(std::string_view bytes, const DecodeOptions& options = {});

// Empties every container reachable from `v`, so that a graph with cycles is freed once the
// last outside reference goes. The graph is unusable afterwards.
void releaseGraph(const Value& v);

}  // namespace rt

#pragma once
// Whole-stream entry points for single AMF0 values.

#include <string>
#include <string_view>

#include "runtime/amf/Amf0Reader.h"
#include "runtime/amf/Amf0Writer.h"
#include "runtime/amf/AmfError.h"

namespace rt {

// Decodes one AMF0 value that fills `bytes` exactly.
AmfResult<Value> decodeAmf0(std::string_view bytes, const DecodeOptions& options = {});
std::string encodeAmf0(const Value& v, const ExternalRegistry* externals = nullptr);

}  // namespace rt

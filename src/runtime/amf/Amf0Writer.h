#pragma once
// AMF0 encoding of rt::Value. Values that AMF0 cannot express (byte arrays, dictionaries,
// vectors, E4X XML, externalizable objects) are switched to AMF3; the AMF3 tables last until
// reset(), matching Amf0Reader.

#include <string>
#include <unordered_map>

#include "runtime/amf/Amf0Reader.h"
#include "runtime/amf/Amf3Writer.h"
#include "runtime/amf/AmfOutput.h"

namespace rt {

class Amf0Writer {
 public:
  explicit Amf0Writer(std::string& out, const ExternalRegistry* externals = nullptr, int maxDepth = 256);

  void writeValue(const Value& v);
  void writeBody(const Value& v, BodyForm form);
  void writeSwitched(const Value& v);         // the avmplus marker and one AMF3 value
  void writeShortString(std::string_view s);  // without marker; throws past 65535 bytes
  void reset();

 private:
  bool writeReference(const void* identity);
  void writeMember(const std::string& key, const Value& v);
  void writeMembersEnd();  // the empty key and the object-end marker

  AmfOutput out_;
  const ExternalRegistry& externals_;
  Amf3Writer amf3_;
  int maxDepth_;
  int depth_ = 0;
  std::unordered_map<const void*, std::uint32_t> objects_;
};

}  // namespace rt

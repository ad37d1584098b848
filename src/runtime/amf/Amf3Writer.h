#pragma once
// AMF3 encoding of rt::Value with the reference tables of one stream: non-empty strings,
// class and member names go in the string table, traits are reused per class layout, shared
// complex values (and equal dates and XML values) are sent again by reference, and a value
// enters the table before its members, so cycles end in references.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/amf/AmfOutput.h"
#include "runtime/amf/ExternalRegistry.h"
#include "runtime/core/Value.h"

namespace rt {

class Amf3Writer {
 public:
  // `externals` null: ExternalRegistry::standard() (which writes nothing as externalizable).
  explicit Amf3Writer(std::string& out, const ExternalRegistry* externals = nullptr, int maxDepth = 256);

  // Throws AmfError for graphs nested deeper than maxDepth.
  void writeValue(const Value& v);
  void writeU29(std::uint32_t v);
  void writeString(std::string_view s);  // a string without marker, through the table
  AmfOutput& output() { return out_; }

  void reset();

 private:
  bool writeReference(const void* identity);
  void writeInt(std::int32_t i);
  void writeArray(const Array& a);
  void writeObject(const Object& o);
  void writeDictionary(const Dictionary& d);
  void writeVector(const Vector& v);

  AmfOutput out_;
  const ExternalRegistry& externals_;
  int maxDepth_;
  int depth_ = 0;
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct TraitsEntry {
    char kind;  // 'e'xternalizable, 'd'ynamic, 's'ealed
    NameList sealed;
    std::uint32_t index;
  };
  std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> strings_;
  std::unordered_map<const void*, std::uint32_t> objects_;
  std::map<std::pair<bool, std::string>, std::uint32_t> xmls_;
  std::unordered_map<std::uint64_t, std::uint32_t> dates_;  // by the bits of the time
  std::unordered_map<std::string, std::vector<TraitsEntry>, TextHash, std::equal_to<>> traits_;  // by class
  std::uint32_t traitsCount_ = 0;
  std::uint32_t objectCount_ = 0;
};

// One AMF3 value as a whole stream.
std::string encodeAmf3(const Value& v, const ExternalRegistry* externals = nullptr);

}  // namespace rt

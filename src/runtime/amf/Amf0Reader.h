#pragma once
// AMF0 decoding into rt::Value. AMF0 numbers are always doubles; anonymous and typed objects
// become dynamic objects without sealed names; ECMA arrays keep their keys in the associative
// part. The avmplus marker switches to AMF3 for one value; the AMF3 tables last until reset(),
// so the switched values of one message body share them.

#include <cstdint>
#include <vector>

#include "runtime/amf/Amf3Reader.h"
#include "runtime/amf/AmfInput.h"
#include "runtime/core/Value.h"

namespace rt {

// How a message body or header value sits in the AMF0 envelope.
enum class BodyForm {
  Amf0,       // plain AMF0 value (it may still contain switched values)
  Amf3,       // the avmplus marker and one AMF3 value
  Amf3Items,  // a strict array whose every element is switched to AMF3 (call arguments)
};

class Amf0Reader {
 public:
  Amf0Reader(AmfInput& in, const DecodeOptions& options);

  Value readValue();
  // A whole body value, telling its form.
  Value readBody(BodyForm& form);
  // Empties the AMF0 and AMF3 reference tables.
  void reset();
  // After a failure: frees whatever was read so far, cycles included.
  void discard();

 private:
  class Depth;
  std::string readShortString();
  Value readObjectMembers(Value target);
  Value readStrictArray(bool* allSwitched);
  Value readSwitched();

  AmfInput& in_;
  DecodeOptions options_;
  Amf3Reader amf3_;
  std::vector<Value> objects_;
  std::vector<bool> open_;
  std::vector<std::uint64_t> costs_;  // decoded size of each, once read
  int depth_ = 0;
};

}  // namespace rt

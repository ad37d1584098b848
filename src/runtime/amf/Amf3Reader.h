#pragma once
// AMF3 decoding into rt::Value, with the three reference tables of one stream. Complex values
// enter the object table before their members are read, so references to an enclosing value
// (cycles) resolve to the same shared object.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "runtime/amf/AmfInput.h"
#include "runtime/amf/ExternalRegistry.h"
#include "runtime/core/Value.h"

namespace rt {

struct DecodeOptions {
  const ExternalRegistry* externals = nullptr;  // null: ExternalRegistry::standard()
  int maxDepth = 256;                           // nesting of complex values
  // A reference back into a value still being read makes a cycle; shared pointers cannot
  // free such a graph by themselves (see releaseGraph). Callers that hand graphs on to code
  // that will not release them refuse cycles instead.
  bool allowCycles = true;
};

class Amf3Reader {
 public:
  Amf3Reader(AmfInput& in, const DecodeOptions& options);

  Value readValue();
  // Primitives for externalizable bodies.
  std::uint32_t readU29() {
    std::uint8_t first = in_.readU8();
    return first & 0x80 ? readU29Rest(first) : first;  // most integers, lengths and references take one byte
  }
  AmfInput& input() { return in_; }

  // Empties the reference tables (a new AMF3 stream).
  void reset();
  // After a failure: frees whatever was read so far, cycles included.
  void discard();
  // Whether any value read so far referred back into a value still being read.
  bool sawCycle() const { return sawCycle_; }

 private:
  struct Traits {
    std::string className;
    bool externalizable = false;
    bool dynamic = false;
    NameList sealed;
  };
  class Depth;
  struct NextValue;

  std::uint32_t readU29Rest(std::uint8_t first);
  std::string readString();
  std::string readStringAfterHeader(std::uint32_t header);
  Value reference(std::uint32_t index);
  std::size_t addObject(Value v);
  Value readInteger();
  Value readDate();
  Value readXml(bool document);
  Value readArray();
  Value readObject();
  Value readBytes();
  Value readDictionary();
  Value readVector(std::uint8_t marker);
  const Traits& readTraits(std::uint32_t header);

  AmfInput& in_;
  DecodeOptions options_;
  const ExternalRegistry& externals_;
  std::vector<std::string> strings_;
  std::vector<Value> objects_;
  enum class Slot : std::uint8_t { Done, Open, Pending };  // Pending: an externalizable body
  std::vector<Slot> slots_;                                // parallel to objects_
  std::deque<Traits> traits_;  // a deque: references stay valid while nested objects add traits
  // How many elements may still be reserved ahead from counts on the wire: no more in all
  // than the input has bytes, so a lying count costs at most a small multiple of the input.
  std::size_t reserveBudget_;
  std::size_t allowance(std::size_t count);
  // Texts and XML are values, so each reference to one copies it: how many bytes references
  // may still copy, a fixed floor plus a multiple of the input, so that a short stream that
  // refers to one long text over and over fails instead of exhausting memory.
  std::size_t copyBudget_;
  void copying(std::size_t bytes);
  int depth_ = 0;
  bool sawCycle_ = false;
};

}  // namespace rt

#pragma once
// AMF3 decoding into rt::Value, with the three reference tables of one stream. Complex values
// enter the object table before their members are read, so references to an enclosing value
// (cycles) resolve to the same shared object.
//
// What a stream decodes into is bounded by its size: every value, text and container counts
// what it takes, and a reference counts as much as what it refers to, since whoever copies the
// graph (records filled from a list, a dump) builds it again for every reference. A short stream
// of references to references fails instead of exhausting memory further on.

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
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
  // Counts `bytes` more of decoded size; fails past the stream's bound. For the AMF0 reader
  // around this one, whose values count against the same bound.
  void charge(std::uint64_t bytes) {
    if (bytes > sizeBudget_ - built_) tooLarge();
    built_ += bytes;
  }
  std::uint64_t built() const { return built_; }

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
    std::uint32_t shape = 0;        // where the dynamic members' shapes start
    std::uint32_t lastDynamic = 0;  // dynamic members of the last such object, to reserve for the next
    // The name bytes of the plain members an object of these traits opened with last, and the
    // shape they led to: the next object's are compared byte by byte, with no shape to follow.
    std::vector<std::uint8_t> run;
    std::uint32_t runShape = 0;
  };
  // Dynamic member names in order, as a tree of shapes: objects whose members arrive with the
  // same names in the same order end at the same shape and share its name list. Names are
  // told apart by their index in the string table, so matching costs no text comparison.
  struct Shape {
    std::uint32_t parent;
    std::uint32_t name;      // index in strings_
    std::uint32_t hint;      // the child taken last, tried first
    std::uint32_t hintName;  // its name
    bool named = false;
    NameList names;
  };
  class Depth;
  struct NextValue;

  std::uint32_t readU29Rest(std::uint8_t first);
  std::string readString() { return std::string(readStringView()); }
  std::string_view readStringView() { return readStringAfterHeader(readU29()); }
  std::string_view readStringAfterHeader(std::uint32_t header) {
    if (!(header & 1)) return stringReference(header >> 1);
    return header == 1 ? std::string_view() : newString(header >> 1);  // the empty string is never a table entry
  }
  std::string_view stringReference(std::uint32_t index) {
    if (index >= strings_.size()) badString(index);
    charge(strings_[index].size());
    return strings_[index];
  }
  std::string_view newString(std::uint32_t length);
  // A member name as its index in the string table; kNone for the empty name that ends them.
  std::uint32_t readKey() {
    std::uint8_t first = in_.readU8();
    // Most names are references of one byte to a name read before.
    if (!(first & 0x81) && first >> 1 < strings_.size()) return first >> 1;
    return readKeyRest(first);
  }
  std::uint32_t readKeyRest(std::uint8_t first);
  // Failures, kept out of the functions that read every value.
  [[noreturn]] void badString(std::uint32_t index) const;
  [[noreturn]] void unknownMarker(std::uint8_t marker) const;
  [[noreturn]] void unknownClass(const std::string& name) const;
  std::uint32_t newShape(std::uint32_t parent, std::uint32_t name);
  std::uint32_t nextShape(std::uint32_t shape, std::uint32_t name) {
    const Shape& s = shapes_[shape];
    return s.hintName == name ? s.hint : otherShape(shape, name);
  }
  std::uint32_t otherShape(std::uint32_t shape, std::uint32_t name);
  const NameList& shapeNames(std::uint32_t shape);
  Value reference(std::uint32_t index);
  template <class P>
  std::size_t addObject(const P& p);
  void done(std::size_t slot, std::uint64_t start);
  [[noreturn]] void tooLarge() const;
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  // Members and elements: integers, doubles and texts read in the loop that reads them, the
  // other kinds by readComplex.
  Value readMember();
  Value readComplex(std::uint8_t marker);
  Value readDate();
  Value readXml(bool document);
  Value readArray();
  Value readObject();
  void readDynamicMembers(Traits& traits, MemberList& members, Value* storage, std::uint32_t room);
  struct PlainRun {
    const std::uint8_t* p;
    Value* out;
    std::uint32_t shape;
  };
  // Integer and double members from `p`, whose longest form the input holds up to `last`, into
  // `out` while there is room before `end`; stops at the first member of another kind.
  struct ExpectedRun {
    const std::uint8_t* p;
    Value* out;
    std::uint32_t matched;  // of the names expected
  };
  // The same along the name bytes `keys` of `count`, for as long as the input has them.
  [[gnu::noinline]] static ExpectedRun readExpectedMembers(const std::uint8_t* p, const std::uint8_t* last, Value* out,
                                                           Value* end, const std::uint8_t* keys, std::uint32_t count);
  std::uint32_t openingRun(Traits& traits, const std::uint8_t*& p, const std::uint8_t* last, Value*& out, Value* end);
  [[gnu::noinline]] PlainRun readPlainMembers(const std::uint8_t* p, const std::uint8_t* last, Value* out, Value* end,
                                              std::uint32_t shape);
  Value readBytes();
  Value readDictionary();
  Value readVector(std::uint8_t marker);
  Traits& readTraits(std::uint32_t header) {
    // Most objects refer to traits read before.
    if (!(header & 2) && header >> 2 < traitsAt_.size()) return *traitsAt_[header >> 2];
    return readTraitsRest(header);
  }
  Traits& readTraitsRest(std::uint32_t header);

  AmfInput& in_;
  DecodeOptions options_;
  const ExternalRegistry& externals_;
  std::vector<std::string_view> strings_;  // texts of the input, which outlives the reader
  std::vector<Value> objects_;
  enum class Slot : std::uint8_t { Done, Open, Pending };  // Pending: an externalizable body
  std::vector<Slot> slots_;                                // parallel to objects_
  std::vector<std::uint64_t> costs_;                       // parallel to objects_: decoded size, once done
  std::deque<Traits> traits_;      // a deque: references stay valid while nested objects add traits
  std::vector<Traits*> traitsAt_;  // by index, for a reference in a few instructions
  std::vector<Shape> shapes_;
  std::unordered_map<std::uint64_t, std::uint32_t> transitions_;  // (shape, name) to shape
  // How many elements may still be reserved ahead from counts on the wire: no more in all
  // than the input has bytes, so a lying count costs at most a small multiple of the input.
  std::size_t reserveBudget_;
  std::size_t allowance(std::size_t count);
  // The decoded size allowed: a fixed floor plus a multiple of the input. Texts are values, so
  // each reference to one copies it and counts its length.
  std::uint64_t sizeBudget_;
  std::uint64_t built_ = 0;
  int depth_ = 0;
  bool sawCycle_ = false;
};

}  // namespace rt

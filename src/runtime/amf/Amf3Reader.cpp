#include "runtime/amf/Amf3Reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

#include "runtime/amf/Amf3.h"
#include "runtime/amf/AmfError.h"
#include "runtime/amf/ObjectBlocks.h"

namespace rt {

namespace {

enum Marker : std::uint8_t {
  kUndefined = 0x00,
  kNull = 0x01,
  kFalse = 0x02,
  kTrue = 0x03,
  kInteger = 0x04,
  kDouble = 0x05,
  kString = 0x06,
  kXmlDoc = 0x07,
  kDate = 0x08,
  kArray = 0x09,
  kObject = 0x0A,
  kXml = 0x0B,
  kByteArray = 0x0C,
  kVectorInt = 0x0D,
  kVectorUint = 0x0E,
  kVectorDouble = 0x0F,
  kVectorObject = 0x10,
  kDictionary = 0x11,
};

// Decoded replies take about ten times their bytes; the bound leaves room for texts that
// references copy and for small streams of odd shape.
constexpr std::uint64_t kSizeFloor = std::uint64_t{32} << 20;
constexpr std::uint64_t kSizeFactor = 32;
// What a container takes besides its elements (the shared pointer's block included).
constexpr std::uint64_t kNodeCost = 128;
// The longest integer or double with its marker.
constexpr std::size_t kPlainBytes = 9;

// An integer or a double at `p`, marker first, whose bytes the caller has checked are there:
// passed to `take`, and its length returned; 0 for a value of any other kind.
template <class Take>
[[gnu::always_inline]] inline std::size_t readPlain(const std::uint8_t* p, Take&& take) {
  if (p[0] == kInteger) {
    std::uint32_t u = p[1] & 0x7Fu;
    std::size_t length = 2;
    if (p[1] & 0x80) {
      u = u << 7 | (p[2] & 0x7Fu);
      ++length;
      if (p[2] & 0x80) {
        u = u << 7 | (p[3] & 0x7Fu);
        ++length;
        if (p[3] & 0x80) {
          u = u << 8 | p[4];
          ++length;
        }
      }
    }
    take(static_cast<int>(static_cast<std::int32_t>(u << 3) >> 3));  // sign-extends the 29 bits
    return length;
  }
  if (p[0] == kDouble) {
    std::uint64_t u;
    std::memcpy(&u, p + 1, 8);
    if constexpr (std::endian::native == std::endian::little) u = __builtin_bswap64(u);
    take(std::bit_cast<double>(u));
    return 9;
  }
  return 0;
}

// Whether `p` holds a member named by a one-byte reference with an integer or a double, as
// far as its first two bytes tell.
bool plainMemberAt(const std::uint8_t* p) { return !(p[0] & 0x81) && (p[1] == kInteger || p[1] == kDouble); }

}  // namespace

// Converts to the next value read, so that a member is built from it in place rather than
// moved in from a temporary.
struct Amf3Reader::NextValue {
  Amf3Reader& reader;
  operator Value() const { return reader.readMember(); }
};

class Amf3Reader::Depth {
 public:
  explicit Depth(Amf3Reader& r) : r_(r) {
    if (++r_.depth_ > r_.options_.maxDepth) r_.in_.fail("nesting too deep");
  }
  ~Depth() { --r_.depth_; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;

 private:
  Amf3Reader& r_;
};

Amf3Reader::Amf3Reader(AmfInput& in, const DecodeOptions& options)
    : in_(in),
      options_(options),
      externals_(options.externals ? *options.externals : ExternalRegistry::standard()),
      reserveBudget_(in.remaining()),
      sizeBudget_(kSizeFloor + kSizeFactor * in.remaining()) {}

void Amf3Reader::tooLarge() const {
  in_.fail("decodes to more than " + std::to_string(sizeBudget_) + " bytes, past the bound for its size");
}

std::size_t Amf3Reader::allowance(std::size_t count) {
  std::size_t n = std::min(count, reserveBudget_);
  reserveBudget_ -= n;
  return n;
}

void Amf3Reader::reset() {
  strings_.clear();
  objects_.clear();
  slots_.clear();
  costs_.clear();
  traits_.clear();
  traitsAt_.clear();
  shapes_.clear();
  transitions_.clear();
}

void Amf3Reader::discard() {
  for (const Value& v : objects_) releaseGraph(v);
  reset();
}

std::uint32_t Amf3Reader::readU29Rest(std::uint8_t first) {
  std::uint32_t v = first & 0x7F;
  for (int i = 1; i < 3; ++i) {
    std::uint8_t b = in_.readU8();
    v = v << 7 | (b & 0x7F);
    if (!(b & 0x80)) return v;
  }
  return v << 8 | in_.readU8();
}

std::string_view Amf3Reader::newString(std::uint32_t length) {
  strings_.push_back(in_.readUtf8View(length));
  charge(length);
  return strings_.back();
}

void Amf3Reader::unknownMarker(std::uint8_t marker) const { in_.fail("unknown AMF3 marker " + std::to_string(marker)); }

void Amf3Reader::unknownClass(const std::string& name) const {
  in_.fail("unknown externalizable class \"" + name + "\"");
}

void Amf3Reader::badString(std::uint32_t index) const {
  in_.fail("string reference " + std::to_string(index) + " out of range");
}

std::uint32_t Amf3Reader::readKeyRest(std::uint8_t first) {
  std::uint32_t header = first & 0x80 ? readU29Rest(first) : first;
  if (!(header & 1)) {
    if (header >> 1 >= strings_.size()) badString(header >> 1);
    return header >> 1;
  }
  if (header == 1) return kNone;
  strings_.push_back(in_.readUtf8View(header >> 1));
  return static_cast<std::uint32_t>(strings_.size() - 1);
}

std::uint32_t Amf3Reader::newShape(std::uint32_t parent, std::uint32_t name) {
  shapes_.push_back(Shape{parent, name, kNone, kNone});
  return static_cast<std::uint32_t>(shapes_.size() - 1);
}

std::uint32_t Amf3Reader::otherShape(std::uint32_t shape, std::uint32_t name) {
  // Each new shape follows a member read, so there are never more than the input has bytes.
  auto [it, fresh] = transitions_.try_emplace(std::uint64_t{shape} << 32 | name, 0);
  if (fresh) it->second = newShape(shape, name);
  shapes_[shape].hint = it->second;
  shapes_[shape].hintName = name;
  return it->second;
}

const NameList& Amf3Reader::shapeNames(std::uint32_t shape) {
  if (!shapes_[shape].named) {
    // Built once per shape that an object ends at, from as many members as that object read.
    std::vector<std::uint32_t> path;
    for (std::uint32_t s = shape; shapes_[s].name != kNone; s = shapes_[s].parent) path.push_back(shapes_[s].name);
    std::vector<std::string> names;
    names.reserve(path.size());
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      charge(sizeof(std::string) + strings_[*it].size());
      names.emplace_back(strings_[*it]);
    }
    shapes_[shape].names = NameList(std::move(names));
    shapes_[shape].named = true;
  }
  return shapes_[shape].names;
}

// Takes the shared pointer, which the caller keeps and returns: the value is made once in the
// table rather than moved in and copied out.
template <class P>
std::size_t Amf3Reader::addObject(const P& p) {
  objects_.emplace_back(p);
  slots_.push_back(Slot::Open);
  costs_.push_back(0);
  return objects_.size() - 1;
}

// The value in `slot` is complete; everything counted since `start` is its size.
void Amf3Reader::done(std::size_t slot, std::uint64_t start) {
  slots_[slot] = Slot::Done;
  costs_[slot] = built_ - start;
}

Value Amf3Reader::reference(std::uint32_t index) {
  if (index >= objects_.size()) in_.fail("object reference " + std::to_string(index) + " out of range");
  if (slots_[index] == Slot::Pending) in_.fail("reference into an externalizable object being read");
  if (slots_[index] == Slot::Open) {
    if (!options_.allowCycles) in_.fail("cyclic reference");
    sawCycle_ = true;
  }
  charge(costs_[index]);
  return objects_[index];
}

// Inlined into the loops that read members and elements, whose values are mostly of these kinds.
[[gnu::always_inline]] inline Value Amf3Reader::readMember() {
  std::uint8_t marker = in_.readU8();
  // Record members are mostly integers, doubles and texts: test for them first, which
  // predicts better than the jump table of the full switch.
  if (marker == kInteger) {
    std::uint32_t u = readU29();
    return Value(static_cast<int>(static_cast<std::int32_t>(u << 3) >> 3));  // sign-extends the 29 bits
  }
  if (marker == kDouble) return in_.readDouble();
  if (marker == kString) return readStringView();
  return readComplex(marker);
}

Value Amf3Reader::readValue() { return readMember(); }

Value Amf3Reader::readComplex(std::uint8_t marker) {
  switch (marker) {
    case kUndefined:
      return {};
    case kNull:
      return Value::null();
    case kFalse:
      return false;
    case kTrue:
      return true;
    case kXmlDoc:
      return readXml(true);
    case kDate:
      return readDate();
    case kArray:
      return readArray();
    case kObject:
      return readObject();
    case kXml:
      return readXml(false);
    case kByteArray:
      return readBytes();
    case kVectorInt:
    case kVectorUint:
    case kVectorDouble:
    case kVectorObject:
      return readVector(marker);
    case kDictionary:
      return readDictionary();
    default:
      unknownMarker(marker);
  }
}

Value Amf3Reader::readDate() {
  std::uint32_t header = readU29();
  if (!(header & 1)) return reference(header >> 1);
  Value v(Date{in_.readDouble()});
  slots_.push_back(Slot::Done);
  costs_.push_back(0);
  objects_.push_back(v);
  return v;
}

Value Amf3Reader::readXml(bool document) {
  std::uint32_t header = readU29();
  if (!(header & 1)) return reference(header >> 1);
  Value v(Xml{in_.readUtf8(header >> 1), document});
  charge(kNodeCost + (header >> 1));
  slots_.push_back(Slot::Done);
  costs_.push_back(kNodeCost + (header >> 1));
  objects_.push_back(v);
  return v;
}

Value Amf3Reader::readBytes() {
  std::uint32_t header = readU29();
  if (!(header & 1)) return reference(header >> 1);
  std::string_view raw = in_.readBytes(header >> 1);
  charge(kNodeCost + raw.size());
  auto b = std::make_shared<ByteArray>();
  b->bytes.assign(raw.begin(), raw.end());
  Value v(std::move(b));
  slots_.push_back(Slot::Done);
  costs_.push_back(kNodeCost + raw.size());
  objects_.push_back(v);
  return v;
}

Value Amf3Reader::readArray() {
  std::uint32_t header = readU29();
  if (!(header & 1)) return reference(header >> 1);
  Depth depth(*this);
  std::uint64_t start = built_;
  charge(kNodeCost);
  std::uint32_t denseCount = header >> 1;
  auto a = std::make_shared<Array>();
  Array& array = *a;
  std::size_t slot = addObject(a);
  while (true) {
    std::string_view key = readStringView();
    if (key.empty()) break;
    charge(sizeof(std::string) + sizeof(Value));
    Value v = readMember();
    array.assoc.emplace_back(key, std::move(v));
  }
  in_.requireItems(denseCount, 1);
  // Values are counted by their containers, as a whole where the count comes first.
  charge(std::uint64_t{denseCount} * sizeof(Value));
  array.dense.reserve(allowance(denseCount));
  for (std::uint32_t i = 0; i < denseCount; ++i) array.dense.emplace_back(NextValue{*this});
  done(slot, start);
  return Value(std::move(a));
}

Amf3Reader::Traits& Amf3Reader::readTraitsRest(std::uint32_t header) {
  if (!(header & 2)) {
    std::uint32_t index = header >> 2;
    if (index >= traits_.size()) in_.fail("traits reference " + std::to_string(index) + " out of range");
    return traits_[index];
  }
  Traits t;
  t.externalizable = header & 4;
  t.dynamic = header & 8;
  std::uint32_t sealedCount = header >> 4;
  t.className = readString();
  if (!t.externalizable) {
    in_.requireItems(sealedCount, 2);  // each name takes a byte, each member's value another
    std::vector<std::string> sealed;
    sealed.reserve(allowance(sealedCount));
    for (std::uint32_t i = 0; i < sealedCount; ++i) sealed.push_back(readString());
    t.sealed = std::move(sealed);
  }
  if (t.dynamic) t.shape = newShape(kNone, kNone);
  traits_.push_back(std::move(t));
  traitsAt_.push_back(&traits_.back());
  return traits_.back();
}

Value Amf3Reader::readObject() {
  std::uint32_t header = readU29();
  if (!(header & 1)) return reference(header >> 1);
  Depth depth(*this);
  std::uint64_t start = built_;
  charge(kNodeCost);
  Traits& traits = readTraits(header);
  if (traits.externalizable) {
    const ExternalRegistry::Reader* reader = externals_.reader(traits.className);
    if (!reader) unknownClass(traits.className);
    std::size_t slot = objects_.size();
    objects_.emplace_back();
    slots_.push_back(Slot::Pending);
    costs_.push_back(0);
    Value v = (*reader)(*this);
    objects_[slot] = v;
    done(slot, start);
    return v;
  }
  // Room for as many members as the last object of these traits had, in the object's block.
  std::uint32_t room = traits.dynamic ? blockRoom(traits.lastDynamic) : 0;
  Value* storage = nullptr;
  ObjectPtr o = makeObject(room, storage);
  Object& object = *o;
  if (!traits.className.empty()) object.className = traits.className;
  object.dynamic = traits.dynamic;
  object.sealedNames = traits.sealed;
  std::size_t slot = addObject(o);
  std::size_t sealedCount = traits.sealed.size();
  charge(sealedCount * sizeof(Value));
  object.sealedValues.reserve(std::min<std::size_t>(sealedCount, 64));
  for (std::size_t i = 0; i < sealedCount; ++i) {
    // Integers and doubles while the input surely holds them, as for dynamic members.
    if (std::size_t left = in_.remaining(); left >= kPlainBytes) {
      const std::uint8_t* p = in_.cursor();
      const std::uint8_t* const last = p + (left - kPlainBytes);
      while (i < sealedCount && p <= last) {
        std::size_t length = readPlain(p, [&](auto v) { object.sealedValues.emplace_back(v); });
        if (!length) break;
        p += length;
        ++i;
      }
      in_.skip(static_cast<std::size_t>(p - in_.cursor()));
      if (i == sealedCount) break;
    }
    object.sealedValues.emplace_back(NextValue{*this});
  }
  if (object.dynamic) readDynamicMembers(traits, object.dynamicMembers, storage, room);
  done(slot, start);
  return Value(std::move(o));
}

Amf3Reader::ExpectedRun Amf3Reader::readExpectedMembers(const std::uint8_t* p, const std::uint8_t* last, Value* out,
                                                        Value* end, const std::uint8_t* keys, std::uint32_t count) {
  const std::uint8_t* const stop = keys + std::min<std::size_t>(count, static_cast<std::size_t>(end - out));
  const std::uint8_t* k = keys;
  while (k != stop && p <= last && p[0] == *k) {
    std::size_t length = readPlain(p + 1, [&](auto v) { ::new (out) Value(v); });
    if (!length) break;
    ++out;
    ++k;
    p += 1 + length;
  }
  return {p, out, static_cast<std::uint32_t>(k - keys)};
}

// The plain members an object opens with, most often named as the last object of its traits
// had them; the run is taken again where it ends elsewhere.
std::uint32_t Amf3Reader::openingRun(Traits& traits, const std::uint8_t*& p, const std::uint8_t* last, Value*& out,
                                     Value* end) {
  std::uint32_t shape = traits.shape;
  const auto expected = static_cast<std::uint32_t>(traits.run.size());
  if (expected) {
    ExpectedRun run = readExpectedMembers(p, last, out, end, traits.run.data(), expected);
    p = run.p;
    out = run.out;
    if (run.matched == expected) {
      shape = traits.runShape;
    } else {
      for (std::uint32_t i = 0; i < run.matched; ++i) shape = nextShape(shape, traits.run[i] >> 1);
    }
  }
  PlainRun rest{p, out, shape};
  if (p <= last && out != end && plainMemberAt(p)) rest = readPlainMembers(p, last, out, end, shape);
  p = rest.p;
  out = rest.out;
  if (rest.shape != traits.runShape) {
    traits.run.clear();
    for (std::uint32_t s = rest.shape; s != traits.shape; s = shapes_[s].parent)
      traits.run.push_back(static_cast<std::uint8_t>(shapes_[s].name << 1));
    std::reverse(traits.run.begin(), traits.run.end());
    traits.runShape = rest.shape;
  }
  return rest.shape;
}

// Kept out of line and apart from the reader's state, so that the loop keeps what it reads and
// writes in registers: the values it stores could otherwise alias the lists it consults.
Amf3Reader::PlainRun Amf3Reader::readPlainMembers(const std::uint8_t* p, const std::uint8_t* last, Value* out,
                                                  Value* end, std::uint32_t shape) {
  const Shape* shapes = shapes_.data();
  const std::size_t names = strings_.size();
  while (p <= last && out != end) {
    const std::uint8_t key = p[0];
    if ((key & 0x81) || std::size_t{key} >> 1 >= names) break;
    std::size_t length = readPlain(p + 1, [&](auto v) { ::new (out) Value(v); });
    if (!length) break;
    ++out;
    p += 1 + length;
    const std::uint32_t name = key >> 1;
    if (shapes[shape].hintName == name) {
      shape = shapes[shape].hint;
    } else {
      shape = otherShape(shape, name);
      shapes = shapes_.data();
    }
  }
  return {p, out, shape};
}

void Amf3Reader::readDynamicMembers(Traits& traits, MemberList& members, Value* storage, std::uint32_t room) {
  members.values_ = storage;
  members.capacity_ = room;
  // The values read are the list's members only once their names are known: until then the
  // list shows none (a failure part way frees a graph whose every list is whole), and this
  // guard destroys those read if reading fails.
  struct Reading {
    MemberList& list;
    std::uint32_t count = 0;
    ~Reading() { std::destroy_n(list.values_, count); }
    void grow() {
      list.size_ = count;
      list.relocate(std::max<std::size_t>(8, 2 * std::size_t{list.capacity_}));
      list.size_ = 0;
    }
  } reading{members};
  auto add = [&](auto&& value) {
    if (reading.count == members.capacity_) reading.grow();
    ::new (members.values_ + reading.count) Value(std::forward<decltype(value)>(value));
    ++reading.count;
  };
  std::uint32_t shape = traits.shape;
  bool opening = true;
  while (true) {
    // Members named by a one-byte reference with an integer or a double, most of a record's,
    // read while the input surely holds the longest of them: one bound check for many.
    if (std::size_t left = in_.remaining();
        left >= kPlainBytes + 1 && reading.count < members.capacity_ && plainMemberAt(in_.cursor())) {
      const std::uint8_t* p = in_.cursor();
      const std::uint8_t* q = p;
      const std::uint8_t* const last = p + (left - kPlainBytes - 1);
      Value* out = members.values_ + reading.count;
      Value* const end = members.values_ + members.capacity_;
      if (opening)
        shape = openingRun(traits, q, last, out, end);
      else {
        PlainRun run = readPlainMembers(q, last, out, end, shape);
        q = run.p;
        out = run.out;
        shape = run.shape;
      }
      reading.count = static_cast<std::uint32_t>(out - members.values_);
      in_.skip(static_cast<std::size_t>(q - p));
    }
    opening = false;
    std::uint32_t key = readKey();
    if (key == kNone) break;
    shape = nextShape(shape, key);
    add(NextValue{*this});
  }
  charge(std::uint64_t{std::max(reading.count, room)} * sizeof(Value));
  traits.lastDynamic = reading.count;
  if (reading.count) {
    members.names_ = shapeNames(shape);
    members.size_ = std::exchange(reading.count, 0);
  }
}

Value Amf3Reader::readDictionary() {
  std::uint32_t header = readU29();
  if (!(header & 1)) return reference(header >> 1);
  Depth depth(*this);
  std::uint64_t start = built_;
  charge(kNodeCost);
  std::uint32_t count = header >> 1;
  auto d = std::make_shared<Dictionary>();
  Dictionary& dict = *d;
  std::size_t slot = addObject(d);
  dict.weakKeys = in_.readU8() != 0;
  in_.requireItems(count, 2);
  charge(std::uint64_t{count} * 2 * sizeof(Value));
  dict.entries.reserve(allowance(count));
  for (std::uint32_t i = 0; i < count; ++i) {
    Value key = readMember();
    Value v = readMember();
    dict.entries.emplace_back(std::move(key), std::move(v));
  }
  done(slot, start);
  return objects_[slot];
}

Value Amf3Reader::readVector(std::uint8_t marker) {
  std::uint32_t header = readU29();
  if (!(header & 1)) return reference(header >> 1);
  Depth depth(*this);
  std::uint64_t start = built_;
  charge(kNodeCost);
  std::uint32_t count = header >> 1;
  auto vec = std::make_shared<Vector>();
  Vector& v = *vec;
  std::size_t slot = addObject(vec);
  v.fixed = in_.readU8() != 0;
  v.items.reserve(allowance(std::min<std::size_t>(count, in_.remaining())));
  switch (marker) {
    case kVectorInt:
      v.kind = Vector::Kind::Int;
      in_.requireItems(count, 4);
      for (std::uint32_t i = 0; i < count; ++i)
        v.items.emplace_back(static_cast<int>(static_cast<std::int32_t>(in_.readU32())));
      break;
    case kVectorUint:
      v.kind = Vector::Kind::Uint;
      in_.requireItems(count, 4);
      for (std::uint32_t i = 0; i < count; ++i) v.items.emplace_back(static_cast<std::int64_t>(in_.readU32()));
      break;
    case kVectorDouble:
      v.kind = Vector::Kind::Double;
      in_.requireItems(count, 8);
      for (std::uint32_t i = 0; i < count; ++i) v.items.emplace_back(in_.readDouble());
      break;
    default:
      v.kind = Vector::Kind::Object;
      v.typeName = readString();
      in_.requireItems(count, 1);
      for (std::uint32_t i = 0; i < count; ++i) v.items.emplace_back(NextValue{*this});
      break;
  }
  charge(std::uint64_t{count} * sizeof(Value));
  done(slot, start);
  return objects_[slot];
}

}  // namespace rt

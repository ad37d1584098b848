/*
 * Turns AMF0 bytes into rt::Value by recursive descent on the marker byte. readValue dispatches,
 * the container readers call it again for their contents, and marker 0x11 hands one value to the
 * inner AMF3 reader on the same input. objects_, open_ and costs_ run in parallel, one entry per
 * object or array in the order they begin, so a 0x07 reference indexes them directly. Decoded size
 * is counted in the AMF3 reader alone, so both formats draw on one budget.
 */
#include "runtime/amf/Amf0Reader.h"

#include "runtime/amf/Amf3.h"
#include "runtime/amf/AmfError.h"

namespace rt {

class Amf0Reader::Depth {
 public:
  explicit Depth(Amf0Reader& r) : r_(r) {
    if (++r_.depth_ > r_.options_.maxDepth) r_.in_.fail("nesting too deep");
  }
  ~Depth() { --r_.depth_; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;

 private:
  Amf0Reader& r_;
};

Amf0Reader::Amf0Reader(AmfInput& in, const DecodeOptions& options) : in_(in), options_(options), amf3_(in, options) {}

// What a container takes besides its members, as the AMF3 reader counts it.
constexpr std::uint64_t kNodeCost = 128;

// The three lists are cleared together because they share indices; numbering restarts at 0. The
// size counted so far is kept, so the budget spans resets.
void Amf0Reader::reset() {
  objects_.clear();
  open_.clear();
  costs_.clear();
  amf3_.reset();
}

std::string Amf0Reader::readShortString() {
  std::string s = in_.readUtf8(in_.readU16());
  amf3_.charge(s.size());
  return s;
}

// The graphs are released before reset() drops the table, which holds the handles needed to reach
// and break cycles.
void Amf0Reader::discard() {
  for (const Value& v : objects_) releaseGraph(v);
  amf3_.discard();
  reset();
}

Value Amf0Reader::readSwitched() {
  // Both readers count nesting separately; keep the sum within the limit.
  Depth depth(*this);
  return amf3_.readValue();
}

// The target enters the table before its members are read, so that nested containers get later
// indices and a member can refer back to it. Its cost is what the counter gained meanwhile: one
// number under the key "a" makes 128 + 1 + sizeof(std::string) + sizeof(Value).
Value Amf0Reader::readObjectMembers(Value target) {
  Depth depth(*this);
  std::uint64_t start = amf3_.built();
  amf3_.charge(kNodeCost);
  std::size_t slot = objects_.size();
  objects_.push_back(target);
  open_.push_back(true);
  costs_.push_back(0);
  while (true) {
    std::string key = readShortString();
    // An empty key ends the members only when the end marker follows it.
    if (key.empty() && in_.peekU8() == 0x09) {
      in_.readU8();
      break;
    }
    amf3_.charge(sizeof(std::string));
    Value v = readValue();
    if (Object* o = target.asObject())
      o->dynamicMembers.emplace_back(key, std::move(v));
    else
      target.asArray()->assoc.emplace_back(std::move(key), std::move(v));
  }
  open_[slot] = false;
  costs_[slot] = amf3_.built() - start;
  return target;
}

Value Amf0Reader::readStrictArray(bool* allSwitched) {
  Depth depth(*this);
  std::uint64_t start = amf3_.built();
  amf3_.charge(kNodeCost);
  std::uint32_t count = in_.readU32();
  in_.requireItems(count, 1);
  auto a = std::make_shared<Array>();
  Array& array = *a;
  Value v(std::move(a));
  std::size_t slot = objects_.size();
  objects_.push_back(v);
  open_.push_back(true);
  costs_.push_back(0);
  // An empty array does not count as switched, and a single plain element clears the flag for
  // good.
  bool switched = count > 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (in_.peekU8() == 0x11) {
      in_.readU8();
      amf3_.charge(sizeof(Value));  // AMF3 values are counted by their containers
      array.dense.push_back(readSwitched());
    } else {
      switched = false;
      array.dense.push_back(readValue());
    }
  }
  open_[slot] = false;
  costs_[slot] = amf3_.built() - start;
  if (allSwitched) *allSwitched = switched;
  return v;
}

Value Amf0Reader::readValue() {
  amf3_.charge(sizeof(Value));
  std::uint8_t marker = in_.readU8();
  switch (marker) {
    case 0x00:
      return in_.readDouble();
    case 0x01:
      return in_.readU8() != 0;
    case 0x02:
      return readShortString();
    case 0x03:
      return readObjectMembers(Value::object());
    case 0x05:
      return Value::null();
    case 0x06:
      return {};
    case 0x07: {
      std::uint16_t index = in_.readU16();
      if (index >= objects_.size()) in_.fail("reference " + std::to_string(index) + " out of range");
      // An entry still open is an ancestor of this reference, so returning it closes a cycle; its
      // cost is still 0 then.
      if (open_[index] && !options_.allowCycles) in_.fail("cyclic reference");
      // Whoever copies the graph builds what it refers to again.
      amf3_.charge(costs_[index]);
      return objects_[index];
    }
    case 0x08: {
      in_.readU32();  // the count is advisory; the end marker ends the list
      return readObjectMembers(Value::array());
    }
    case 0x0A:
      return readStrictArray(nullptr);
    case 0x0B: {
      double ms = in_.readDouble();
      in_.readS16();  // time zone: ignored, the time is UTC
      return Date{ms};
    }
    case 0x0C: {
      std::string s = in_.readUtf8(in_.readU32());
      amf3_.charge(s.size());
      return s;
    }
    case 0x0D:
      return {};  // unsupported: the sender had nothing to send
    case 0x0F: {
      std::string s = in_.readUtf8(in_.readU32());
      amf3_.charge(kNodeCost + s.size());
      return Xml{std::move(s), true};
    }
    case 0x10: {
      std::string className = readShortString();
      return readObjectMembers(Value::object(std::move(className)));
    }
    case 0x11:
      return readSwitched();
    default:
      in_.fail("unsupported AMF0 marker " + std::to_string(marker));
  }
}

// Takes the marker itself for the two forms it must tell apart, since readStrictArray starts at
// the count. An array of two elements both marked 0x11 gives Amf3Items; if one is plain, the form
// is Amf0.
Value Amf0Reader::readBody(BodyForm& form) {
  std::uint8_t marker = in_.peekU8();
  if (marker == 0x11) {
    in_.readU8();
    form = BodyForm::Amf3;
    return readSwitched();
  }
  if (marker == 0x0A) {
    in_.readU8();
    bool switched = false;
    Value v = readStrictArray(&switched);
    form = switched ? BodyForm::Amf3Items : BodyForm::Amf0;
    return v;
  }
  form = BodyForm::Amf0;
  return readValue();
}

}  // namespace rt

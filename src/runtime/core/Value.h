#pragma once
// Dynamic values: everything an AMF3 reply can carry, with the loose conversions that
// game records rely on (a 32-bit field cuts the fraction, an unparsable text gives 0).
// Complex values (arrays, objects, byte arrays, dictionaries, vectors) are shared by
// reference, as in the Flash runtime, so a graph decoded from the wire keeps its identity.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/core/NameList.h"

namespace rt {

class Value;

struct Undefined {
  bool operator==(const Undefined&) const = default;
};
struct Null {
  bool operator==(const Null&) const = default;
};

// A date in milliseconds since the Unix epoch (UTC).
struct Date {
  double ms = 0;
  bool operator==(const Date&) const = default;
};

struct Xml {
  std::string text;
  bool document = false;  // legacy XMLDocument rather than E4X XML
  bool operator==(const Xml&) const = default;
};

using Members = std::vector<std::pair<std::string, Value>>;

// An object's dynamic members in wire order: their values, and their names in a list that
// objects with the same members share, like the sealed names of one class.
class MemberList {
 public:
  template <class V>
  struct Ref {
    const std::string& first;
    V& second;
  };
  template <class V>
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Ref<V>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Ref<V>;

    Iterator(const MemberList& list, std::size_t i) : list_(&list), i_(i) {}
    Ref<V> operator*() const;
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const Iterator& o) const { return i_ == o.i_; }

   private:
    const MemberList* list_;
    std::size_t i_;
  };

  MemberList() = default;
  // As many values as names, the n-th value the n-th name's.
  MemberList(NameList names, std::vector<Value> values);
  MemberList(const MemberList& other);
  MemberList(MemberList&& other) noexcept;
  MemberList& operator=(const MemberList& other);
  MemberList& operator=(MemberList&& other) noexcept;
  ~MemberList();

  std::size_t size() const { return size_; }
  bool empty() const { return size() == 0; }
  const NameList& names() const { return names_; }
  const std::string& name(std::size_t i) const { return names_[i]; }
  Value& value(std::size_t i);
  const Value& value(std::size_t i) const;

  void emplace_back(std::string_view name, Value v);
  void clear();

  Iterator<Value> begin() { return {*this, 0}; }
  Iterator<Value> end() { return {*this, size()}; }
  Iterator<const Value> begin() const { return {*this, 0}; }
  Iterator<const Value> end() const { return {*this, size()}; }

 private:
  friend class Amf3Reader;  // fills the values where the decoded object's block has room for them

  // Moves the values into storage of its own, for `capacity` of them.
  void relocate(std::size_t capacity);
  void release();

  NameList names_;
  Value* values_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
  // Whether values_ was allocated by this list; otherwise it lies in the owning object's block
  // and goes with it.
  bool owned_ = false;
};

struct Array {
  std::vector<Value> dense;
  Members assoc;  // string keys in wire order
};

// An object's members: first the sealed ones of its class, whose names are shared by every
// object decoded with the same traits (a reply of thousands of records keeps one copy of
// them), then the dynamic ones in wire order.
struct Object {
  // User-provided, so that make_shared does not zero the whole object before constructing it.
  Object();

  std::string className;  // empty for anonymous objects
  bool dynamic = true;
  NameList sealedNames;
  std::vector<Value> sealedValues;  // by position in sealedNames; a sealed member exists once it has one
  MemberList dynamicMembers;

  std::size_t size() const;
  std::size_t sealedCount() const;
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  // Replaces a member; a sealed name gets its slot, any other name is appended as dynamic.
  void set(std::string_view key, Value v);
  void clear();  // drops every member, keeping the traits
  // Visits (name, value) of every member, sealed ones first.
  template <class F>
  void forEach(F&& f) const;
};

struct ByteArray {
  std::vector<std::uint8_t> bytes;
};

struct Dictionary {
  bool weakKeys = false;
  std::vector<std::pair<Value, Value>> entries;
};

struct Vector {
  enum class Kind { Int, Uint, Double, Object };
  Kind kind = Kind::Object;
  bool fixed = false;
  std::string typeName;  // object vectors only
  std::vector<Value> items;
};

using ArrayPtr = std::shared_ptr<Array>;
using ObjectPtr = std::shared_ptr<Object>;
using ByteArrayPtr = std::shared_ptr<ByteArray>;
using DictionaryPtr = std::shared_ptr<Dictionary>;
using VectorPtr = std::shared_ptr<Vector>;

class Value {
 public:
  enum class Type { Undefined, Null, Bool, Int, Double, String, Date, Xml, Array, Object, Bytes, Dict, Vector };

  Value() = default;
  Value(Null) : v_(Null{}) {}
  Value(bool b) : v_(b) {}
  Value(int i) : v_(std::int32_t{i}) {}
  Value(std::int64_t i);  // kept as an integer when it fits 32 bits, else a double
  Value(unsigned i) : Value(static_cast<std::int64_t>(i)) {}
  Value(double d) : v_(d) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::in_place_type<std::string>, s) {}
  Value(Date d) : v_(d) {}
  Value(Xml x) : v_(std::make_shared<const Xml>(std::move(x))) {}
  Value(ArrayPtr a) : v_(std::move(a)) {}
  Value(ObjectPtr o) : v_(std::move(o)) {}
  Value(ByteArrayPtr b) : v_(std::move(b)) {}
  Value(DictionaryPtr d) : v_(std::move(d)) {}
  Value(VectorPtr v) : v_(std::move(v)) {}

  static Value null() { return Value(Null{}); }
  static Value array(std::vector<Value> dense = {});
  static Value object(std::string className = {});  // an empty dynamic object

  Type type() const { return static_cast<Type>(v_.index()); }
  bool isUndefined() const { return type() == Type::Undefined; }
  bool isNull() const { return type() == Type::Null; }
  bool isNone() const { return isUndefined() || isNull(); }  // undefined or null
  bool isBool() const { return type() == Type::Bool; }
  bool isInt() const { return type() == Type::Int; }
  bool isDouble() const { return type() == Type::Double; }
  bool isNumber() const { return isInt() || isDouble(); }
  bool isString() const { return type() == Type::String; }
  bool isDate() const { return type() == Type::Date; }
  bool isXml() const { return type() == Type::Xml; }
  bool isArray() const { return type() == Type::Array; }
  bool isObject() const { return type() == Type::Object; }
  bool isBytes() const { return type() == Type::Bytes; }
  bool isDict() const { return type() == Type::Dict; }
  bool isVector() const { return type() == Type::Vector; }
  // Arrays, objects and dictionaries: anything that maps keys to values.
  bool isMap() const { return isArray() || isObject() || isDict(); }

  // Loose conversions, as a script runtime does them.
  bool toBool() const;
  double toNumber() const;     // texts parse as decimal numbers; anything unparsable gives 0
  std::int32_t toInt() const;  // truncates towards zero; NaN, infinities and overflow wrap like ToInt32
  std::uint32_t toUint() const;
  std::int64_t toInt64() const;  // truncates; out-of-range gives 0
  std::string toString() const;  // numbers as "101" or "3.5", never "101.0"; none gives ""

  // Typed access; each returns a null pointer when the value is of another type.
  const std::string* asString() const { return std::get_if<std::string>(&v_); }
  Array* asArray() const;
  Object* asObject() const;
  ByteArray* asBytes() const;
  Dictionary* asDict() const;
  Vector* asVector() const;
  const Date* asDate() const { return std::get_if<Date>(&v_); }
  const Xml* asXml() const {
    auto p = std::get_if<std::shared_ptr<const Xml>>(&v_);
    return p ? p->get() : nullptr;
  }

  // Member access by key on arrays (associative part, or dense index for numeric keys),
  // objects and dictionaries (text keys). Returns undefined when absent.
  Value get(std::string_view key) const;
  Value at(std::size_t index) const;  // dense element of an array or vector, else undefined
  bool has(std::string_view key) const;
  // Sets a member; on an array a numeric key within or just past the dense part goes there.
  void set(std::string_view key, Value v);
  void push(Value v);  // appends to an array or vector

  // The number of elements of an array (dense plus associative), object, dictionary or vector.
  std::size_t size() const;
  // Visits every key and value: dense elements with their index as key, then the associative
  // part or members in order. Dictionaries give their keys' text forms.
  template <class F>
  void forEach(F&& f) const;
  // The values in order, as forEach visits them.
  std::vector<Value> values() const;

  // Identity for shared complex values, equality of content for plain ones.
  bool same(const Value& other) const;

  // Deep equality of content (cycles are not followed twice).
  bool operator==(const Value& other) const;

 private:
  // XML, rare, is held apart so that every other value takes 40 bytes rather than 48.
  std::variant<Undefined, Null, bool, std::int32_t, double, std::string, Date, std::shared_ptr<const Xml>, ArrayPtr,
               ObjectPtr, ByteArrayPtr, DictionaryPtr, VectorPtr>
      v_;
};

// The text form of a number: integers without a fraction, others with the shortest digits
// that read back to the same double ("3.5", "0.1", "1e+21").
std::string numberToString(double d);
// Parses a decimal number the way a script runtime's Number() does: white space trimmed,
// optional sign, digits with a point and exponent, "0x" hex; anything else gives NaN.
double parseNumber(std::string_view s);

inline Value& MemberList::value(std::size_t i) { return values_[i]; }
inline const Value& MemberList::value(std::size_t i) const { return values_[i]; }
inline void MemberList::emplace_back(std::string_view name, Value v) {
  if (size_ == capacity_) relocate(capacity_ ? 2 * std::size_t{capacity_} : 4);
  ::new (values_ + size_) Value(std::move(v));
  ++size_;
  names_.push_back(name);
}
template <class V>
MemberList::Ref<V> MemberList::Iterator<V>::operator*() const {
  return {list_->name(i_), const_cast<V&>(list_->value(i_))};
}

inline Object::Object() {}
inline std::size_t Object::sealedCount() const { return std::min(sealedNames.size(), sealedValues.size()); }
inline std::size_t Object::size() const { return sealedCount() + dynamicMembers.size(); }

template <class F>
void Object::forEach(F&& f) const {
  for (std::size_t i = 0, n = sealedCount(); i < n; ++i) f(sealedNames[i], sealedValues[i]);
  for (std::size_t i = 0, n = dynamicMembers.size(); i < n; ++i) f(dynamicMembers.name(i), dynamicMembers.value(i));
}

template <class F>
void Value::forEach(F&& f) const {
  switch (type()) {
    case Type::Array: {
      const Array& a = *std::get<ArrayPtr>(v_);
      for (std::size_t i = 0; i < a.dense.size(); ++i) f(std::to_string(i), a.dense[i]);
      for (const auto& [k, v] : a.assoc) f(k, v);
      break;
    }
    case Type::Object:
      std::get<ObjectPtr>(v_)->forEach(f);
      break;
    case Type::Dict:
      for (const auto& [k, v] : std::get<DictionaryPtr>(v_)->entries) f(k.toString(), v);
      break;
    case Type::Vector: {
      const Vector& vec = *std::get<VectorPtr>(v_);
      for (std::size_t i = 0; i < vec.items.size(); ++i) f(std::to_string(i), vec.items[i]);
      break;
    }
    default:
      break;
  }
}

}  // namespace rt

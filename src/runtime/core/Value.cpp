/*
 * Carries dynamic values through storage, conversion, member access and comparison. Arrays,
 * objects, byte arrays, dictionaries and vectors sit behind shared pointers, so a change made
 * through one Value shows in every copy of it. Access by key tests which container the value holds
 * and works on it directly; for an object it goes on to the sealed slots and then to the member
 * list, which manages raw storage by hand. Conversions build on one another: the integer forms go
 * through the double form, which parses texts. Equality walks both graphs together and remembers
 * the pairs of containers it has met.
 */
#include "runtime/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>

namespace rt {

namespace {

// Accepts just the plain spelling of an index: "7" passes, while "07", "-1" and "" do not and so
// remain ordinary text keys. At most nine digits are taken, so the result is at most 999999999 and
// cannot overflow even a 32-bit size. On failure out is left unset, so callers must test the
// result before they read it.
bool parseIndex(std::string_view key, std::size_t& out) {
  if (key.empty() || key.size() > 9) return false;
  if (key.size() > 1 && key[0] == '0') return false;
  std::size_t n = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  out = n;
  return true;
}

std::string_view trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// The list is still empty when relocate runs, so that call only allocates. The values are then
// constructed in raw memory, which plain assignment could not do, and size_ is set last because it
// states how many constructed values there are to destroy.
MemberList::MemberList(NameList names, std::vector<Value> values) : names_(std::move(names)) {
  relocate(values.size());
  std::uninitialized_move(values.begin(), values.end(), values_);
  size_ = static_cast<std::uint32_t>(values.size());
}

// The copy shares the name list but gets storage of its own with room for exactly the values
// present, wherever the source kept them.
MemberList::MemberList(const MemberList& other) : names_(other.names_) {
  relocate(other.size_);
  std::uninitialized_copy_n(other.values_, other.size_, values_);
  size_ = other.size_;
}

// The member defaults describe an empty list, so the assignment has nothing to destroy before it
// takes over the other's contents.
MemberList::MemberList(MemberList&& other) noexcept { *this = std::move(other); }

MemberList& MemberList::operator=(const MemberList& other) {
  // The copy is complete before the old values are released, so a copy that throws leaves this
  // list as it was.
  if (this != &other) *this = MemberList(other);
  return *this;
}

MemberList& MemberList::operator=(MemberList&& other) noexcept {
  if (this == &other) return *this;
  release();
  names_ = std::move(other.names_);
  other.names_ = NameList();
  // Storage that the other list allocated changes hands as a pointer, without touching a single
  // value. The other is left with a null pointer and zero counts, so its destructor frees nothing.
  if (other.owned_) {
    values_ = std::exchange(other.values_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    owned_ = std::exchange(other.owned_, false);
  } else {
    // The other's values lie in its object's block, which may go before this list does.
    values_ = nullptr;
    size_ = capacity_ = 0;
    owned_ = false;
    relocate(other.size_);
    std::uninitialized_move_n(other.values_, other.size_, values_);
    size_ = other.size_;
    // Values that have been moved from still need their destructors run. Setting the other's size
    // to 0 afterwards keeps its own release from destroying them again; the memory itself stays
    // with the block it lies in.
    std::destroy_n(other.values_, other.size_);
    other.size_ = 0;
  }
  return *this;
}

MemberList::~MemberList() { release(); }

// The capacity must be at least size_, since all present values are moved over. A capacity of 0
// changes nothing. Pointers and references to the values are invalid afterwards.
void MemberList::relocate(std::size_t capacity) {
  if (capacity == 0) return;
  auto* fresh = static_cast<Value*>(::operator new(capacity * sizeof(Value)));
  std::uninitialized_move_n(values_, size_, fresh);
  std::destroy_n(values_, size_);
  // The old memory is freed only if this list allocated it. Values lying inside an object's block
  // are destroyed one by one, but their memory goes with that block.
  if (owned_) ::operator delete(values_);
  values_ = fresh;
  capacity_ = static_cast<std::uint32_t>(capacity);
  owned_ = true;
}

void MemberList::release() {
  std::destroy_n(values_, size_);
  if (owned_) ::operator delete(values_);
  values_ = nullptr;
  size_ = capacity_ = 0;
  owned_ = false;
}

// Unlike release, this keeps the storage and its capacity for values added later. Names and values
// are dropped together, since the n-th name must belong to the n-th value.
void MemberList::clear() {
  names_ = NameList();
  std::destroy_n(values_, size_);
  size_ = 0;
}

// The const cast only lets both forms share one search, which changes nothing.
const Value* Object::find(std::string_view key) const { return const_cast<Object*>(this)->find(key); }

// A linear search in which the first match wins, so a sealed member hides a dynamic one of the
// same name. Sealed names that have no value yet are not found. The returned pointer lasts only
// until the member storage is next resized or cleared.
Value* Object::find(std::string_view key) {
  for (std::size_t i = 0, n = sealedCount(); i < n; ++i)
    if (sealedNames[i] == key) return &sealedValues[i];
  const NameList& names = dynamicMembers.names();
  for (std::size_t i = 0, n = dynamicMembers.size(); i < n; ++i)
    if (names[i] == key) return &dynamicMembers.value(i);
  return nullptr;
}

void Object::set(std::string_view key, Value v) {
  if (Value* slot = find(key)) {
    *slot = std::move(v);
    return;
  }
  // The name may be a sealed one whose slot does not exist yet, which find does not report.
  // Without this pass it would be added as a dynamic member.
  for (std::size_t i = sealedValues.size(); i < sealedNames.size(); ++i)
    if (sealedNames[i] == key) {
      // Slots before this one come into being as undefined members. With sealed names a, b, c and
      // no values, setting c makes the size 3, with a and b undefined.
      sealedValues.resize(i + 1);
      sealedValues[i] = std::move(v);
      return;
    }
  dynamicMembers.emplace_back(key, std::move(v));
}

// The sealed names stay, so setting one of them again fills its sealed slot rather than adding a
// dynamic member.
void Object::clear() {
  sealedValues.clear();
  dynamicMembers.clear();
}

// 2147483647 stays an integer while 2147483648 becomes a double. Beyond 2^53 a double cannot hold
// every integer, so large values may be rounded.
Value::Value(std::int64_t i) {
  if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
    v_ = static_cast<std::int32_t>(i);
  else
    v_ = static_cast<double>(i);
}

Value Value::array(std::vector<Value> dense) {
  auto a = std::make_shared<Array>();
  a->dense = std::move(dense);
  return Value(std::move(a));
}

Value Value::object(std::string className) {
  auto o = std::make_shared<Object>();
  o->className = std::move(className);
  return Value(std::move(o));
}

std::string numberToString(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Negative zero also compares equal to 0 and so loses its sign here.
  if (d == 0) return "0";
  // The script runtime's rule: the shortest digits that read back, written out in full for
  // exponents from -7 to 20 and in exponent form ("1e-7", "1.5e+300") beyond.
  char buf[64];
  // The sign is left out here and added again below, so the digit handling sees only a magnitude.
  // 1234.5 gives "1.2345e+03", from which come the digits "12345", k = 5 and n = 4.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific);
  std::string sci(buf, end);
  std::size_t e = sci.find('e');
  std::string digits = sci.substr(0, e);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  const int k = static_cast<int>(digits.size());
  const int n = std::stoi(sci.substr(e + 1)) + 1;  // the point's place after the first digit
  std::string out = d < 0 ? "-" : "";
  // A whole number: its digits are padded with zeros up to the point. 1500 has digits "15" and n =
  // 4, so two zeros follow.
  if (k <= n && n <= 21) {
    out += digits + std::string(std::size_t(n - k), '0');
  } else if (0 < n && n <= 21) {
    // The point falls among the digits: "12345" with n = 4 becomes "1234.5".
    out += digits.substr(0, std::size_t(n)) + "." + digits.substr(std::size_t(n));
  } else if (-6 < n && n <= 0) {
    // The point lies before the digits: 0.00015 has digits "15" and n = -3, so three zeros go
    // between them and the point.
    out += "0." + std::string(std::size_t(-n), '0') + digits;
  } else {
    out += digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    out += n - 1 >= 0 ? "e+" : "e-";
    // The exponent is written without leading zeros: 1e-7 has n = -6, which the range above
    // excludes, and comes out as "1e-7".
    out += std::to_string(std::abs(n - 1));
  }
  return out;
}

double parseNumber(std::string_view s) {
  s = trim(s);
  if (s.empty()) return 0;  // Number("") is 0
  bool neg = false;
  std::string_view body = s;
  if (body.front() == '+' || body.front() == '-') {
    neg = body.front() == '-';
    body.remove_prefix(1);
  }
  if (body == "Infinity")
    return neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  // Hex is taken only without a sign, so "0x1F" is 31 but "-0x1F" falls through to the decimal
  // scan and gives NaN. A bare "0x" ends the same way.
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X') && s.front() != '-' && s.front() != '+') {
    double n = 0;
    for (char c : body.substr(2)) {
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        return std::numeric_limits<double>::quiet_NaN();
      n = n * 16 + d;
    }
    return n;
  }
  // Only plain decimal syntax: digits, one point, an optional exponent.
  std::size_t i = 0, digits = 0;
  while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
  }
  // At least one digit is needed on either side of the point: "5." and ".5" pass, "." does not.
  if (digits == 0) return std::numeric_limits<double>::quiet_NaN();
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < body.size() && body[j] >= '0' && body[j] <= '9') ++j, ++expDigits;
    if (expDigits == 0) return std::numeric_limits<double>::quiet_NaN();
    i = j;
  }
  // Anything left over makes the whole text invalid, so "12px" is NaN rather than 12. The scan has
  // to come before strtod, which would accept a leading number and also forms such as "inf" and
  // "nan".
  if (i != body.size()) return std::numeric_limits<double>::quiet_NaN();
  // strtod needs a terminating null, which a string view does not promise.
  std::string copy(body);
  double d = std::strtod(copy.c_str(), nullptr);
  return neg ? -d : d;
}

bool Value::toBool() const {
  switch (type()) {
    case Type::Undefined:
    case Type::Null:
      return false;
    case Type::Bool:
      return std::get<bool>(v_);
    case Type::Int:
      return std::get<std::int32_t>(v_) != 0;
    case Type::Double: {
      double d = std::get<double>(v_);
      return d != 0 && !std::isnan(d);
    }
    case Type::String:
      // Only the length counts, so "0" and "false" are both true.
      return !std::get<std::string>(v_).empty();
    default:
      return true;
  }
}

double Value::toNumber() const {
  switch (type()) {
    case Type::Undefined:
      return std::numeric_limits<double>::quiet_NaN();
    case Type::Null:
      return 0;
    case Type::Bool:
      return std::get<bool>(v_) ? 1 : 0;
    case Type::Int:
      return std::get<std::int32_t>(v_);
    case Type::Double:
      return std::get<double>(v_);
    case Type::String:
      return parseNumber(std::get<std::string>(v_));
    case Type::Date:
      return std::get<Date>(v_).ms;
    // Containers and XML have no numeric form. The NaN they give becomes 0 in toInt and toInt64.
    default:
      return std::numeric_limits<double>::quiet_NaN();
  }
}

std::int32_t Value::toInt() const {
  if (isInt()) return std::get<std::int32_t>(v_);
  double d = toNumber();
  if (std::isnan(d) || std::isinf(d)) return 0;
  d = std::trunc(d);
  // ToInt32: modulo 2^32, then into the signed range.
  double m = std::fmod(d, 4294967296.0);
  // fmod keeps the sign of its first operand, so negative remainders are shifted into the unsigned
  // range before the cast. 3000000000 becomes -1294967296, and -1.5, cut to -1, passes through
  // 4294967295 and returns as -1.
  if (m < 0) m += 4294967296.0;
  auto u = static_cast<std::uint32_t>(m);
  return static_cast<std::int32_t>(u);
}

// Keeps the same 32 bits, so -1 reads as 4294967295.
std::uint32_t Value::toUint() const { return static_cast<std::uint32_t>(toInt()); }

std::int64_t Value::toInt64() const {
  if (isInt()) return std::get<std::int32_t>(v_);
  double d = toNumber();
  if (std::isnan(d) || std::isinf(d)) return 0;
  d = std::trunc(d);
  // The bounds are 2^63 and -2^63. Casting a double outside them is undefined in C++, so the test
  // must come first; -2^63 itself still fits.
  if (d >= 9.2233720368547758e18 || d < -9.2233720368547758e18) return 0;
  return static_cast<std::int64_t>(d);
}

std::string Value::toString() const {
  switch (type()) {
    case Type::Undefined:
    case Type::Null:
      return {};
    case Type::Bool:
      return std::get<bool>(v_) ? "true" : "false";
    case Type::Int:
      return std::to_string(std::get<std::int32_t>(v_));
    case Type::Double:
      return numberToString(std::get<double>(v_));
    case Type::String:
      return std::get<std::string>(v_);
    case Type::Date:
      return numberToString(std::get<Date>(v_).ms);
    case Type::Xml:
      return asXml()->text;
    case Type::Array: {
      // As a script runtime joins an array: elements by commas.
      std::string out;
      const Array& a = *std::get<ArrayPtr>(v_);
      for (std::size_t i = 0; i < a.dense.size(); ++i) {
        if (i) out += ',';
        // An array directly inside another adds no text but keeps its comma: [1, [2], 3] gives
        // "1,,3". An array that holds itself therefore does not recurse here. The associative part
        // is not included.
        if (!a.dense[i].isArray()) out += a.dense[i].toString();
      }
      return out;
    }
    case Type::Object:
      return "[object Object]";
    case Type::Bytes: {
      const auto& b = std::get<ByteArrayPtr>(v_)->bytes;
      // The bytes are copied unchanged, with no decoding, so the text may contain nulls.
      return std::string(b.begin(), b.end());
    }
    case Type::Dict:
      return "[object Dictionary]";
    case Type::Vector: {
      std::string out;
      const Vector& vec = *std::get<VectorPtr>(v_);
      for (std::size_t i = 0; i < vec.items.size(); ++i) {
        if (i) out += ',';
        out += vec.items[i].toString();
      }
      return out;
    }
  }
  return {};
}

// This and the accessors below give write access even through a const Value, since the content is
// shared and not part of the value itself. The pointer owns nothing and is good only while some
// Value or shared pointer still holds the content.
Array* Value::asArray() const {
  auto p = std::get_if<ArrayPtr>(&v_);
  return p ? p->get() : nullptr;
}
Object* Value::asObject() const {
  auto p = std::get_if<ObjectPtr>(&v_);
  return p ? p->get() : nullptr;
}
ByteArray* Value::asBytes() const {
  auto p = std::get_if<ByteArrayPtr>(&v_);
  return p ? p->get() : nullptr;
}
Dictionary* Value::asDict() const {
  auto p = std::get_if<DictionaryPtr>(&v_);
  return p ? p->get() : nullptr;
}
Vector* Value::asVector() const {
  auto p = std::get_if<VectorPtr>(&v_);
  return p ? p->get() : nullptr;
}

Value Value::get(std::string_view key) const {
  if (Array* a = asArray()) {
    std::size_t idx;
    // A numeric key past the dense end is still looked up in the associative part, where set may
    // have put it.
    if (parseIndex(key, idx) && idx < a->dense.size()) return a->dense[idx];
    for (const auto& [k, v] : a->assoc)
      if (k == key) return v;
    return {};
  }
  if (Object* o = asObject()) {
    const Value* v = o->find(key);
    return v ? *v : Value();
  }
  if (Dictionary* d = asDict()) {
    // A number key matches by its text form, so the key 5 is found as "5". Keys of other types are
    // passed over, and the first match in entry order wins.
    for (const auto& [k, v] : d->entries)
      if ((k.isString() || k.isNumber()) && k.toString() == key) return v;
    return {};
  }
  if (Vector* vec = asVector()) {
    std::size_t idx;
    if (parseIndex(key, idx) && idx < vec->items.size()) return vec->items[idx];
  }
  return {};
}

Value Value::at(std::size_t index) const {
  if (Array* a = asArray()) return index < a->dense.size() ? a->dense[index] : Value();
  if (Vector* v = asVector()) return index < v->items.size() ? v->items[index] : Value();
  return {};
}

// Tells a member that holds undefined from one that is absent, which get cannot, as it returns
// undefined for both.
bool Value::has(std::string_view key) const {
  if (Array* a = asArray()) {
    std::size_t idx;
    if (parseIndex(key, idx) && idx < a->dense.size()) return true;
    for (const auto& [k, v] : a->assoc)
      if (k == key) return true;
    return false;
  }
  if (Object* o = asObject()) return o->find(key) != nullptr;
  if (Dictionary* d = asDict()) {
    for (const auto& [k, v] : d->entries)
      if ((k.isString() || k.isNumber()) && k.toString() == key) return true;
    return false;
  }
  if (Vector* vec = asVector()) {
    std::size_t idx;
    return parseIndex(key, idx) && idx < vec->items.size();
  }
  return false;
}

void Value::set(std::string_view key, Value v) {
  if (Array* a = asArray()) {
    std::size_t idx;
    // An index equal to the size appends. With three dense elements, "3" extends the dense part,
    // while "7" becomes an associative key, so the dense part never gets gaps.
    if (parseIndex(key, idx) && idx <= a->dense.size()) {
      if (idx == a->dense.size())
        a->dense.push_back(std::move(v));
      else
        a->dense[idx] = std::move(v);
      return;
    }
    for (auto& [k, old] : a->assoc)
      if (k == key) {
        old = std::move(v);
        return;
      }
    a->assoc.emplace_back(std::string(key), std::move(v));
    return;
  }
  if (Object* o = asObject()) {
    o->set(key, std::move(v));
    return;
  }
  if (Dictionary* d = asDict()) {
    for (auto& [k, old] : d->entries)
      if (k.isString() && *k.asString() == key) {
        old = std::move(v);
        return;
      }
    d->entries.emplace_back(Value(key), std::move(v));
  }
}

void Value::push(Value v) {
  if (Array* a = asArray())
    a->dense.push_back(std::move(v));
  else if (Vector* vec = asVector())
    vec->items.push_back(std::move(v));
}

// Texts and byte arrays count as 0 here, whatever their length.
std::size_t Value::size() const {
  if (Array* a = asArray()) return a->dense.size() + a->assoc.size();
  if (Object* o = asObject()) return o->size();
  if (Dictionary* d = asDict()) return d->entries.size();
  if (Vector* v = asVector()) return v->items.size();
  return 0;
}

std::vector<Value> Value::values() const {
  std::vector<Value> out;
  out.reserve(size());
  forEach([&](const std::string&, const Value& v) { out.push_back(v); });
  return out;
}

bool Value::same(const Value& other) const {
  if (type() != other.type()) return false;
  switch (type()) {
    case Type::Array:
      return asArray() == other.asArray();
    case Type::Object:
      return asObject() == other.asObject();
    case Type::Bytes:
      return asBytes() == other.asBytes();
    case Type::Dict:
      return asDict() == other.asDict();
    case Type::Vector:
      return asVector() == other.asVector();
    default:
      // Equal types are already established, so this compares plain values, and XML, by content.
      return *this == other;
  }
}

namespace {

using Seen = std::set<std::pair<const void*, const void*>>;

// Declared ahead because the helpers below and deepEqual call each other.
bool deepEqual(const Value& a, const Value& b, Seen& seen);

// Order matters: the same members in another order are not equal.
bool membersEqual(const Members& x, const Members& y, Seen& seen) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (x[i].first != y[i].first || !deepEqual(x[i].second, y[i].second, seen)) return false;
  return true;
}

bool membersEqual(const MemberList& x, const MemberList& y, Seen& seen) {
  if (x.size() != y.size()) return false;
  // One shared name list proves the names equal, so comparing their texts can be skipped for every
  // member.
  bool sameNames = x.names().sharedWith(y.names());
  for (std::size_t i = 0; i < x.size(); ++i)
    if ((!sameNames && x.name(i) != y.name(i)) || !deepEqual(x.value(i), y.value(i), seen)) return false;
  return true;
}

bool listEqual(const std::vector<Value>& x, const std::vector<Value>& y, Seen& seen) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!deepEqual(x[i], y[i], seen)) return false;
  return true;
}

bool deepEqual(const Value& a, const Value& b, Seen& seen) {
  if (a.type() != b.type()) return false;
  using T = Value::Type;
  // Returns whether the pair still has to be compared. A pair met before counts as equal: either
  // it is still being compared further up, as in a cycle, or it was found equal, since the first
  // difference ends the whole comparison.
  auto visit = [&](const void* p, const void* q) {
    if (p == q) return false;  // identical: equal, no need to descend
    return seen.insert({p, q}).second;
  };
  switch (a.type()) {
    case T::Undefined:
    case T::Null:
      return true;
    case T::Bool:
      return a.toBool() == b.toBool();
    case T::Int:
    case T::Double:
      // The types were matched above, so the integer 1 and the double 1.0 are already unequal. NaN
      // differs from itself here, though a container holding NaN equals itself through the pointer
      // test.
      return a.toNumber() == b.toNumber();
    case T::String:
      return *a.asString() == *b.asString();
    case T::Date:
      return *a.asDate() == *b.asDate();
    case T::Xml:
      return *a.asXml() == *b.asXml();
    case T::Array: {
      Array *x = a.asArray(), *y = b.asArray();
      if (!visit(x, y)) return true;
      return listEqual(x->dense, y->dense, seen) && membersEqual(x->assoc, y->assoc, seen);
    }
    case T::Object: {
      Object *x = a.asObject(), *y = b.asObject();
      if (!visit(x, y)) return true;
      // Sealed names must agree even where they have no value yet, and both objects must have
      // equally many filled slots before the loop below may index them in step.
      if (x->className != y->className || x->dynamic != y->dynamic || !(x->sealedNames == y->sealedNames) ||
          x->sealedCount() != y->sealedCount())
        return false;
      // Only values that have a name are members.
      for (std::size_t i = 0, n = x->sealedCount(); i < n; ++i)
        if (!deepEqual(x->sealedValues[i], y->sealedValues[i], seen)) return false;
      return membersEqual(x->dynamicMembers, y->dynamicMembers, seen);
    }
    case T::Bytes:
      // Bytes hold no values and cannot form a cycle, so they need no entry among the seen pairs.
      return a.asBytes()->bytes == b.asBytes()->bytes;
    case T::Dict: {
      Dictionary *x = a.asDict(), *y = b.asDict();
      if (!visit(x, y)) return true;
      if (x->weakKeys != y->weakKeys || x->entries.size() != y->entries.size()) return false;
      for (std::size_t i = 0; i < x->entries.size(); ++i)
        if (!deepEqual(x->entries[i].first, y->entries[i].first, seen) ||
            !deepEqual(x->entries[i].second, y->entries[i].second, seen))
          return false;
      return true;
    }
    case T::Vector: {
      Vector *x = a.asVector(), *y = b.asVector();
      if (!visit(x, y)) return true;
      return x->kind == y->kind && x->fixed == y->fixed && x->typeName == y->typeName &&
             listEqual(x->items, y->items, seen);
    }
  }
  return false;
}

}  // namespace

bool Value::operator==(const Value& other) const {
  // Each comparison starts with an empty set, because pairs that were equal once may have changed
  // since.
  Seen seen;
  return deepEqual(*this, other, seen);
}

}  // namespace rt

/*
 * Turns a Value graph into AMF3 bytes on one output. writeValue emits a type marker, then either
 * finishes a simple value itself or hands a container to its own method, which calls back into
 * writeValue for the contents. Containers, byte arrays, dates and XML values draw their indexes
 * from the single counter objectCount_, whichever map remembers them, while strings and traits are
 * numbered separately. The tables carry over from one writeValue call to the next until reset, so
 * later bytes may refer to earlier ones.
 */
#include "runtime/amf/Amf3Writer.h"

#include <algorithm>
#include <bit>

#include "runtime/amf/AmfError.h"

namespace rt {

namespace {

constexpr std::int32_t kU29Min = -(1 << 28);
constexpr std::int32_t kU29Max = (1 << 28) - 1;
constexpr std::uint32_t kU29Limit = 1u << 29;

}  // namespace

// Only a reference to the registry is kept, so one passed in must outlive the writer.
Amf3Writer::Amf3Writer(std::string& out, const ExternalRegistry* externals, int maxDepth)
    : out_(out), externals_(externals ? *externals : ExternalRegistry::standard()), maxDepth_(maxDepth) {}

// Maps and counters go back together, since indexes must restart at zero for a reader whose tables
// are empty. strings_ needs no counter: its size is the next index.
void Amf3Writer::reset() {
  strings_.clear();
  objects_.clear();
  xmls_.clear();
  dates_.clear();
  traits_.clear();
  traitsCount_ = 0;
  objectCount_ = 0;
}

// Seven bits go in each byte, highest first, with the top bit set while more follow; a fourth byte
// carries eight full bits. So 300 becomes 0x82 0x2C: 300 >> 7 is 2, and its low seven bits are
// 0x2C.
void Amf3Writer::writeU29(std::uint32_t v) {
  if (v >= kU29Limit) throw AmfError("value too large for U29");
  if (v < 0x80) {
    out_.u8(static_cast<std::uint8_t>(v));
  } else if (v < 0x4000) {
    out_.u8(static_cast<std::uint8_t>(v >> 7 | 0x80));
    out_.u8(static_cast<std::uint8_t>(v & 0x7F));
  } else if (v < 0x200000) {
    out_.u8(static_cast<std::uint8_t>(v >> 14 | 0x80));
    out_.u8(static_cast<std::uint8_t>((v >> 7 & 0x7F) | 0x80));
    out_.u8(static_cast<std::uint8_t>(v & 0x7F));
  } else {
    out_.u8(static_cast<std::uint8_t>(v >> 22 | 0x80));
    out_.u8(static_cast<std::uint8_t>((v >> 15 & 0x7F) | 0x80));
    out_.u8(static_cast<std::uint8_t>((v >> 8 & 0x7F) | 0x80));
    out_.u8(static_cast<std::uint8_t>(v & 0xFF));
  }
}

void Amf3Writer::writeString(std::string_view s) {
  if (s.empty()) {
    out_.u8(0x01);
    return;
  }
  auto it = strings_.find(s);
  if (it != strings_.end()) {
    writeU29(it->second << 1);
    return;
  }
  // The length shares its U29 with the low bit that marks an inline string, which leaves 28 bits
  // for it. Checking before the emplace means a refused string takes no index.
  if (s.size() >= kU29Limit >> 1) throw AmfError("string too long");
  auto index = static_cast<std::uint32_t>(strings_.size());
  strings_.emplace(std::string(s), index);
  writeU29(static_cast<std::uint32_t>(s.size()) << 1 | 1);
  out_.raw(s);
}

// True means the value was sent before and its index is now written, so the caller is finished;
// false means it must write the value inline. Identity is the address: values have to stay alive
// until reset, or a new one at a reused address would pass for a repeat.
bool Amf3Writer::writeReference(const void* identity) {
  auto [it, added] = objects_.emplace(identity, objectCount_);
  if (!added) {
    writeU29(it->second << 1);
    return true;
  }
  ++objectCount_;
  return false;
}

void Amf3Writer::writeInt(std::int32_t i) {
  // Integers outside the signed 29-bit range go as doubles, which hold any 32-bit integer exactly.
  if (i < kU29Min || i > kU29Max) {
    out_.u8(0x05);
    out_.f64(i);
    return;
  }
  out_.u8(0x04);
  // The mask keeps the low 29 bits of the two's complement form: -1 becomes 0x1FFFFFFF, sent as
  // four 0xFF bytes.
  writeU29(static_cast<std::uint32_t>(i) & (kU29Limit - 1));
}

void Amf3Writer::writeValue(const Value& v) {
  using T = Value::Type;
  switch (v.type()) {
    case T::Undefined:
      out_.u8(0x00);
      return;
    case T::Null:
      out_.u8(0x01);
      return;
    case T::Bool:
      out_.u8(v.toBool() ? 0x03 : 0x02);
      return;
    case T::Int:
      writeInt(v.toInt());
      return;
    case T::Double:
      out_.u8(0x05);
      out_.f64(v.toNumber());
      return;
    case T::String:
      out_.u8(0x06);
      writeString(*v.asString());
      return;
    case T::Date: {
      out_.u8(0x08);
      double ms = v.asDate()->ms;
      // With the bits as key, a NaN time can match its repeat, which comparing doubles would never
      // do.
      auto [it, added] = dates_.emplace(std::bit_cast<std::uint64_t>(ms), objectCount_);
      if (!added) {
        writeU29(it->second << 1);
        return;
      }
      ++objectCount_;
      out_.u8(0x01);
      out_.f64(ms);
      return;
    }
    case T::Xml: {
      const Xml& x = *v.asXml();
      out_.u8(x.document ? 0x07 : 0x0B);
      // The flag is part of the key, so one text sent as both kinds gets two entries.
      auto [it, added] = xmls_.emplace(std::make_pair(x.document, x.text), objectCount_);
      if (!added) {
        writeU29(it->second << 1);
        return;
      }
      ++objectCount_;
      if (x.text.size() >= kU29Limit >> 1) throw AmfError("XML too long");
      writeU29(static_cast<std::uint32_t>(x.text.size()) << 1 | 1);
      out_.raw(x.text);
      return;
    }
    case T::Bytes: {
      out_.u8(0x0C);
      const ByteArray* b = v.asBytes();
      if (writeReference(b)) return;
      if (b->bytes.size() >= kU29Limit >> 1) throw AmfError("byte array too long");
      writeU29(static_cast<std::uint32_t>(b->bytes.size()) << 1 | 1);
      out_.raw(std::string_view(reinterpret_cast<const char*>(b->bytes.data()), b->bytes.size()));
      return;
    }
    default:
      break;
  }
  // Only containers reach this count; simple values have returned above.
  if (++depth_ > maxDepth_) {
    // The exception skips the decrement in the enclosing calls, so the count is cleared here.
    depth_ = 0;
    throw AmfError("nesting too deep to encode");
  }
  switch (v.type()) {
    case T::Array:
      writeArray(*v.asArray());
      break;
    case T::Object:
      writeObject(*v.asObject());
      break;
    case T::Dict:
      writeDictionary(*v.asDict());
      break;
    case T::Vector:
      writeVector(*v.asVector());
      break;
    default:
      break;
  }
  --depth_;
}

void Amf3Writer::writeArray(const Array& a) {
  out_.u8(0x09);
  if (writeReference(&a)) return;
  writeU29(static_cast<std::uint32_t>(a.dense.size()) << 1 | 1);
  for (const auto& [k, val] : a.assoc) {
    if (k.empty()) continue;  // an empty key would end the list
    writeString(k);
    writeValue(val);
  }
  // Needed even when no named entries were written, because the dense items follow this end mark.
  out_.u8(0x01);
  for (const Value& item : a.dense) writeValue(item);
}

void Amf3Writer::writeObject(const Object& o) {
  out_.u8(0x0A);
  if (writeReference(&o)) return;
  const ExternalRegistry::Writer* external = o.className.empty() ? nullptr : externals_.writer(o.className);
  auto isSealed = [&](const std::string& k) {
    return std::find(o.sealedNames.begin(), o.sealedNames.end(), k) != o.sealedNames.end();
  };
  // A dynamic member that repeats a sealed name is left out, as that name already has its place
  // among the sealed values.
  auto sendsDynamic = [&](const std::string& k) { return !k.empty() && (o.sealedNames.empty() || !isSealed(k)); };
  // Members that code added to a sealed object go as dynamic ones rather than being lost.
  const bool dynamic = o.dynamic || std::any_of(o.dynamicMembers.begin(), o.dynamicMembers.end(),
                                                [&](const auto& m) { return sendsDynamic(m.first); });
  // The traits' identity: class, kind and sealed names.
  char kind = external ? 'e' : dynamic ? 'd' : 's';
  auto byClass = traits_.find(o.className);
  if (byClass == traits_.end()) byClass = traits_.emplace(o.className, std::vector<TraitsEntry>{}).first;
  const TraitsEntry* known = nullptr;
  // Sealed names must match in order too, because their values are sent by position without names.
  for (const TraitsEntry& t : byClass->second)
    if (t.kind == kind && (external || t.sealed == o.sealedNames)) known = &t;
  if (known) {
    // Low bits 01 mean an inline object with known traits: index 3 gives 3 << 2 | 1, or 13.
    writeU29(known->index << 2 | 1);
  } else {
    byClass->second.push_back({kind, external ? NameList{} : o.sealedNames, traitsCount_++});
    if (external) {
      writeU29(0x07);
    } else {
      // Two sealed names on a dynamic object give 2 << 4 | 8 | 3, or 0x2B.
      writeU29(static_cast<std::uint32_t>(o.sealedNames.size()) << 4 | (dynamic ? 0x08 : 0) | 0x03);
    }
    writeString(o.className);
    if (!external)
      for (const std::string& n : o.sealedNames) writeString(n);
  }
  // The registered writer receives this same writer, so values nested in its body share the
  // tables.
  if (external) {
    (*external)(*this, o);
    return;
  }
  for (std::size_t i = 0; i < o.sealedNames.size(); ++i) {
    // Each sealed name needs exactly one value to keep positions aligned, so a name without any
    // gets a default Value.
    const Value* m = i < o.sealedValues.size() ? &o.sealedValues[i] : o.find(o.sealedNames[i]);
    writeValue(m ? *m : Value());
  }
  if (!dynamic) return;
  for (const auto& [k, val] : o.dynamicMembers) {
    if (!sendsDynamic(k)) continue;
    writeString(k);
    writeValue(val);
  }
  out_.u8(0x01);
}

void Amf3Writer::writeDictionary(const Dictionary& d) {
  out_.u8(0x11);
  if (writeReference(&d)) return;
  writeU29(static_cast<std::uint32_t>(d.entries.size()) << 1 | 1);
  out_.u8(d.weakKeys ? 1 : 0);
  for (const auto& [k, val] : d.entries) {
    writeValue(k);
    writeValue(val);
  }
}

void Amf3Writer::writeVector(const Vector& v) {
  static constexpr std::uint8_t markers[] = {0x0D, 0x0E, 0x0F, 0x10};
  // The array is indexed by the number behind Vector::Kind and must keep to that enum's order.
  out_.u8(markers[static_cast<int>(v.kind)]);
  if (writeReference(&v)) return;
  writeU29(static_cast<std::uint32_t>(v.items.size()) << 1 | 1);
  out_.u8(v.fixed ? 1 : 0);
  // Numeric items go out at fixed width without markers; only the Object kind sends a type name
  // and full values.
  switch (v.kind) {
    case Vector::Kind::Int:
      for (const Value& item : v.items) out_.u32(static_cast<std::uint32_t>(item.toInt()));
      break;
    case Vector::Kind::Uint:
      for (const Value& item : v.items) out_.u32(item.toUint());
      break;
    case Vector::Kind::Double:
      for (const Value& item : v.items) out_.f64(item.toNumber());
      break;
    case Vector::Kind::Object:
      writeString(v.typeName);
      for (const Value& item : v.items) writeValue(item);
      break;
  }
}

// A fresh writer per call starts with empty tables, so the result refers to nothing outside
// itself.
std::string encodeAmf3(const Value& v, const ExternalRegistry* externals) {
  std::string out;
  Amf3Writer w(out, externals);
  w.writeValue(v);
  return out;
}

}  // namespace rt

/*
 * Writes rt::Value as AMF0, appending to the caller's string. writeValue picks the marker by type
 * and recurses into containers; whatever breaks out of its switch goes to the AMF3 writer behind
 * marker 0x11. objects_ numbers arrays and objects in the order they begin, the order in which
 * Amf0Reader fills its table, so both sides must reset at the same points.
 */
#include "runtime/amf/Amf0Writer.h"

#include "runtime/amf/AmfError.h"

namespace rt {

Amf0Writer::Amf0Writer(std::string& out, const ExternalRegistry* externals, int maxDepth)
    : out_(out),
      externals_(externals ? *externals : ExternalRegistry::standard()),
      amf3_(out, externals, maxDepth),
      maxDepth_(maxDepth) {}

void Amf0Writer::reset() {
  objects_.clear();
  amf3_.reset();
}

void Amf0Writer::writeShortString(std::string_view s) {
  if (s.size() > 0xFFFF) throw AmfError("text too long for a short string");
  out_.u16(static_cast<std::uint16_t>(s.size()));
  out_.raw(s);
}

void Amf0Writer::writeSwitched(const Value& v) {
  out_.u8(0x11);
  amf3_.writeValue(v);
}

// Registers a container before its contents are written, so a cycle comes out as a reference. An
// index must fit 16 bits: the container numbered 65536 is written in full each time it recurs, and
// emplace then leaves its old entry alone.
bool Amf0Writer::writeReference(const void* identity) {
  auto it = objects_.find(identity);
  if (it != objects_.end() && it->second <= 0xFFFF) {
    out_.u8(0x07);
    out_.u16(static_cast<std::uint16_t>(it->second));
    return true;
  }
  objects_.emplace(identity, static_cast<std::uint32_t>(objects_.size()));
  return false;
}

void Amf0Writer::writeMember(const std::string& key, const Value& v) {
  writeShortString(key);
  writeValue(v);
}

void Amf0Writer::writeMembersEnd() {
  out_.u16(0);
  out_.u8(0x09);
}

void Amf0Writer::writeValue(const Value& v) {
  using T = Value::Type;
  switch (v.type()) {
    case T::Undefined:
      out_.u8(0x06);
      return;
    case T::Null:
      out_.u8(0x05);
      return;
    case T::Bool:
      out_.u8(0x01);
      out_.u8(v.toBool() ? 1 : 0);
      return;
    case T::Int:
    case T::Double:
      out_.u8(0x00);
      out_.f64(v.toNumber());
      return;
    case T::String: {
      const std::string& s = *v.asString();
      if (s.size() <= 0xFFFF) {
        out_.u8(0x02);
        writeShortString(s);
      } else {
        out_.u8(0x0C);
        out_.u32(static_cast<std::uint32_t>(s.size()));
        out_.raw(s);
      }
      return;
    }
    // Dates take no entry in objects_, since the reader gives them none; an extra one would shift
    // every later reference.
    case T::Date:
      out_.u8(0x0B);
      out_.f64(v.asDate()->ms);
      out_.u16(0);
      return;
    case T::Xml:
      if (!v.asXml()->document) break;
      out_.u8(0x0F);
      out_.u32(static_cast<std::uint32_t>(v.asXml()->text.size()));
      out_.raw(v.asXml()->text);
      return;
    case T::Array:
    case T::Object: {
      const Object* o = v.asObject();
      // Checked before the depth and the table are touched, because an externalizable object is
      // numbered by the AMF3 writer instead.
      if (o && !o->className.empty() && externals_.writer(o->className)) break;
      if (++depth_ > maxDepth_) {
        // The throw skips the decrements of all enclosing calls, so the count is cleared here for
        // the next use of the writer.
        depth_ = 0;
        throw AmfError("nesting too deep to encode");
      }
      if (const Array* a = v.asArray()) {
        if (!writeReference(a)) {
          // Only an array without named keys can be a strict array. Dense {5, 6} with "k" = 7
          // becomes an ECMA array of count 3 with the keys "0", "1" and "k".
          if (a->assoc.empty()) {
            out_.u8(0x0A);
            out_.u32(static_cast<std::uint32_t>(a->dense.size()));
            for (const Value& item : a->dense) writeValue(item);
          } else {
            out_.u8(0x08);
            out_.u32(static_cast<std::uint32_t>(a->dense.size() + a->assoc.size()));
            for (std::size_t i = 0; i < a->dense.size(); ++i) writeMember(std::to_string(i), a->dense[i]);
            for (const auto& [k, x] : a->assoc) writeMember(k, x);
            writeMembersEnd();
          }
        }
      } else if (!writeReference(o)) {
        if (o->className.empty()) {
          out_.u8(0x03);
        } else {
          out_.u8(0x10);
          writeShortString(o->className);
        }
        o->forEach([&](const std::string& k, const Value& x) { writeMember(k, x); });
        writeMembersEnd();
      }
      --depth_;
      return;
    }
    default:
      break;
  }
  writeSwitched(v);
}

void Amf0Writer::writeBody(const Value& v, BodyForm form) {
  switch (form) {
    case BodyForm::Amf0:
      writeValue(v);
      return;
    case BodyForm::Amf3:
      writeSwitched(v);
      return;
    case BodyForm::Amf3Items: {
      std::vector<Value> items = v.isArray() ? v.asArray()->dense : std::vector<Value>{v};
      // The outer array takes an index although its items go through the AMF3 tables, because
      // readStrictArray gives it one too.
      if (v.isArray()) objects_.emplace(v.asArray(), static_cast<std::uint32_t>(objects_.size()));
      out_.u8(0x0A);
      out_.u32(static_cast<std::uint32_t>(items.size()));
      for (const Value& item : items) writeSwitched(item);
      return;
    }
  }
}

}  // namespace rt

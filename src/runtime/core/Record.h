#pragma once
// Field tables for plain records. C++ has no reflection, so a record type lists its fields
// once, in a list macro of F(type, member) entries (one line each, continued by backslashes),
// and RT_RECORD makes both the members and the table (key = member name, in list order) from
// it; generic code then copies dynamic values into the record by key:
//
//   #define FILM_VO_FIELDS(F) F(std::int32_t, film_sn) F(std::string, name)
//   struct FilmVO {
//     RT_RECORD(FilmVO, FILM_VO_FIELDS)
//     int other() const;  // anything else the record has
//   };
//
// A record that extends another lists only its own fields; the base's come first in its table:
// RT_RECORD_EXTENDS(FilmSellVO, FILM_VO_FIELDS, FILM_SELL_VO_FIELDS). The lists hold plain
// lines only: a "//" comment in one would swallow the line after it.
//
// Supported member types: bool, int32, int64, double, std::string and rt::Value (kept as is).
// Members start value-initialised (0, false, empty). Types written in other ways can still
// declare a FieldTable by hand.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/core/Value.h"

namespace rt {

template <class T>
struct Field {
  using Member =
      std::variant<bool T::*, std::int32_t T::*, std::int64_t T::*, double T::*, std::string T::*, Value T::*>;
  std::string_view key;
  Member member;

  // Stores `v` into the record's member, converted to the member's type.
  void assign(T& record, const Value& v) const {
    std::visit(
        [&](auto ptr) {
          using M = std::remove_reference_t<decltype(record.*ptr)>;
          if constexpr (std::is_same_v<M, bool>)
            record.*ptr = v.toBool();
          else if constexpr (std::is_same_v<M, std::int32_t>)
            record.*ptr = v.toInt();
          else if constexpr (std::is_same_v<M, std::int64_t>)
            record.*ptr = v.toInt64();
          else if constexpr (std::is_same_v<M, double>)
            record.*ptr = v.isNone() ? 0.0 : v.toNumber();
          else if constexpr (std::is_same_v<M, std::string>)
            record.*ptr = v.toString();
          else
            record.*ptr = v;
        },
        member);
  }

  // The member as a dynamic value.
  Value read(const T& record) const {
    return std::visit([&](auto ptr) { return Value(record.*ptr); }, member);
  }
};

template <class T>
class FieldTable {
 public:
  FieldTable(std::initializer_list<Field<T>> fields) : fields_(fields) {}

  const Field<T>* find(std::string_view key) const {
    for (const auto& f : fields_)
      if (f.key == key) return &f;
    return nullptr;
  }
  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }
  std::size_t size() const { return fields_.size(); }

 private:
  std::vector<Field<T>> fields_;
};

// Which field each name of a list goes to. Records of one reply share their name lists, so a
// list of thousands of records looks its names up once. The list is held, so that no other
// list can take over its identity.
template <class T>
class FieldMap {
 public:
  const std::vector<const Field<T>*>& of(const NameList& names) {
    if (!names.sharedWith(names_) || fields_.size() != names.size()) {
      names_ = names;
      fields_.clear();
      for (const std::string& n : names) fields_.push_back(T::fields().find(n));
    }
    return fields_;
  }

 private:
  NameList names_;
  std::vector<const Field<T>*> fields_;
};

// Copies every key of `source` that the record declares; other keys are ignored and fields
// without a key keep their values.
template <class T>
void copyFields(const Value& source, T& record) {
  if (const Object* o = source.asObject()) {
    thread_local FieldMap<T> sealed, dynamic;
    const auto& s = sealed.of(o->sealedNames);
    for (std::size_t i = 0, n = o->sealedCount(); i < n; ++i)
      if (s[i]) s[i]->assign(record, o->sealedValues[i]);
    const auto& d = dynamic.of(o->dynamicMembers.names());
    for (std::size_t i = 0, n = o->dynamicMembers.size(); i < n; ++i)
      if (d[i]) d[i]->assign(record, o->dynamicMembers.value(i));
    return;
  }
  const FieldTable<T>& table = T::fields();
  source.forEach([&](const std::string& key, const Value& v) {
    if (const Field<T>* f = table.find(key)) f->assign(record, v);
  });
}

// The record as an anonymous object with its fields in table order.
template <class T>
Value toValue(const T& record) {
  Value out = Value::object();
  for (const auto& f : T::fields()) out.set(f.key, f.read(record));
  return out;
}

}  // namespace rt

#define RT_RECORD_MEMBER(type, member) type member{};
#define RT_RECORD_ENTRY(type, member) {#member, &Self::member},
#define RT_RECORD_EXTENDS(T, BASE_FIELDS, FIELDS)                                                 \
  FIELDS(RT_RECORD_MEMBER)                                                                        \
  static const ::rt::FieldTable<T>& fields() {                                                    \
    using Self = T;                                                                               \
    static const ::rt::FieldTable<T> table{BASE_FIELDS(RT_RECORD_ENTRY) FIELDS(RT_RECORD_ENTRY)}; \
    return table;                                                                                 \
  }
#define RT_RECORD_NO_BASE(F)
#define RT_RECORD(T, FIELDS) RT_RECORD_EXTENDS(T, RT_RECORD_NO_BASE, FIELDS)

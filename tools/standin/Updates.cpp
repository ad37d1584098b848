/*
 * Combines changes into one update block, so that several steps of a call can add theirs without
 * losing what earlier ones put there. addToUpdate wraps a record under its key and hands it to
 * mergeUpdate, which picks the merging rule by key.
 */
#include "standin/Updates.h"

#include <string>

#include "standin/StateFile.h"

namespace standin {

namespace {

bool isRecordList(const std::string& key) { return key != "update_player" && key != "update_op"; }

rt::Value asList(const rt::Value& v) {
  // An array with named members counts as one record and is wrapped, not taken as a list.
  if (v.isArray() && v.asArray()->assoc.empty()) return v;
  return rt::Value::array({v});
}

}  // namespace

void mergeUpdate(rt::Value& into, const rt::Value& block) {
  if (!block.isMap()) return;
  if (!into.isMap()) into = rt::Value::object();
  block.forEach([&](const std::string& key, const rt::Value& v) {
    rt::Value old = into.get(key);
    if (old.isUndefined()) {
      into.set(key, isRecordList(key) ? asList(v) : v);
    } else if (isRecordList(key)) {
      // Named, so the lists outlive the loops over them.
      const rt::Value before = asList(old), added = asList(v);
      // A fresh list is built, older records first: A joined with [B, C] gives [A, B, C]. A record
      // added twice stays twice.
      rt::Value joined = rt::Value::array();
      for (const rt::Value& x : before.asArray()->dense) joined.push(x);
      for (const rt::Value& x : added.asArray()->dense) joined.push(x);
      into.set(key, joined);
    } else if (old.isMap() && v.isMap()) {
      rt::Value merged = rt::Value::object();
      old.forEach([&](const std::string& k, const rt::Value& x) { merged.set(k, x); });
      v.forEach([&](const std::string& k, const rt::Value& x) { merged.set(k, x); });
      into.set(key, merged);
    } else {
      into.set(key, v);
    }
  });
}

void addToUpdate(rt::Value& cmd, const char* key, const nlohmann::json& record) {
  rt::Value one = rt::Value::object();
  one.set(key, jsonToValue(record));
  mergeUpdate(cmd, one);
}

}  // namespace standin

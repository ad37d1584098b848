/*
 * Decodes single AMF3 values and takes apart value graphs whose cycles would keep their shared
 * containers alive. Both readers call releaseGraph from discard() after a failed decode, once per
 * table entry.
 */
#include "runtime/amf/Amf3.h"

#include <unordered_set>

#include "runtime/amf/DecodeWhole.h"

namespace rt {

AmfResult<Value> decodeAmf3(std::string_view bytes, const DecodeOptions& options) {
  return detail::decodeWhole<Amf3Reader>(bytes, options);
}

void releaseGraph(const Value& root) {
  // Collect first, then clear: clearing while walking would drop what is still to be visited.
  std::unordered_set<const void*> seen;
  // Holds a handle to each container found, so none is destroyed while others are being cleared.
  std::vector<Value> containers;
  // An explicit stack keeps a deeply nested graph from exhausting the call stack.
  std::vector<Value> stack{root};
  auto push = [&](const Value& v) {
    if (v.isArray() || v.isObject() || v.isDict() || v.isVector()) stack.push_back(v);
  };
  while (!stack.empty()) {
    Value v = std::move(stack.back());
    stack.pop_back();
    const void* id = v.isArray()    ? static_cast<const void*>(v.asArray())
                     : v.isObject() ? static_cast<const void*>(v.asObject())
                     : v.isDict()   ? static_cast<const void*>(v.asDict())
                     : v.isVector() ? static_cast<const void*>(v.asVector())
                                    : nullptr;
    // Identity is the container's address, so shared containers are visited once and a cycle ends:
    // with A holding B and B holding A, the second visit to A stops here.
    if (!id || !seen.insert(id).second) continue;
    containers.push_back(v);
    if (Array* a = v.asArray()) {
      for (const Value& x : a->dense) push(x);
      for (const auto& [k, x] : a->assoc) push(x);
    } else if (Object* o = v.asObject()) {
      o->forEach([&](const std::string&, const Value& x) { push(x); });
    } else if (Dictionary* d = v.asDict()) {
      for (const auto& [k, x] : d->entries) {
        push(k);
        push(x);
      }
    } else if (Vector* vec = v.asVector()) {
      for (const Value& x : vec->items) push(x);
    }
  }
  for (const Value& v : containers) {
    if (Array* a = v.asArray()) {
      a->dense.clear();
      a->assoc.clear();
    } else if (Object* o = v.asObject()) {
      o->clear();
    } else if (Dictionary* d = v.asDict()) {
      d->entries.clear();
    } else if (Vector* vec = v.asVector()) {
      vec->items.clear();
    }
  }
}

}  // namespace rt

/*
 * Keeps a reader and an optional writer per class name, and hands out pointers to them, null when
 * there is none. The standard set is built once and shared.
 */
#include "runtime/amf/ExternalRegistry.h"

#include "runtime/amf/Amf3Reader.h"

namespace rt {

void ExternalRegistry::add(const std::string& className, Reader reader, Writer writer) {
  // Adding a name again replaces both functions, so an omitted writer clears an earlier one.
  entries_[className] = Entry{std::move(reader), std::move(writer)};
}

const ExternalRegistry::Reader* ExternalRegistry::reader(std::string_view className) const {
  auto it = entries_.find(className);
  // An empty function counts as absent. The pointer leads into the map entry and stays valid while
  // other names are added.
  return it != entries_.end() && it->second.reader ? &it->second.reader : nullptr;
}

const ExternalRegistry::Writer* ExternalRegistry::writer(std::string_view className) const {
  auto it = entries_.find(className);
  return it != entries_.end() && it->second.writer ? &it->second.writer : nullptr;
}

const ExternalRegistry& ExternalRegistry::standard() {
  static const ExternalRegistry registry = [] {
    ExternalRegistry r;
    auto content = [](Amf3Reader& in) { return in.readValue(); };
    r.add("flex.messaging.io.ArrayCollection", content);
    r.add("flex.messaging.io.ObjectProxy", content);
    r.add("mx.collections.ArrayCollection", content);
    r.add("mx.utils.ObjectProxy", content);
    return r;
  }();
  return registry;
}

}  // namespace rt

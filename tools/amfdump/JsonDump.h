#pragma once
// Readable JSON for decoded AMF: {"t": type, ...} per value, keys in wire order. A value met
// again while inside itself prints as {"t":"ref","to": its path}.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "runtime/amf/Packet.h"
#include "runtime/core/Value.h"

namespace amfdump {

// Prints one value found at a JSON Pointer path.
using Render = std::function<nlohmann::ordered_json(const rt::Value& v, const std::string& path)>;
// Prints objects of classes the caller knows better (an externalizable class's body, say);
// nothing leaves the object to the usual form. `render` prints the values inside it.
using ObjectHook = std::function<std::optional<nlohmann::ordered_json>(const rt::Object& o, const std::string& path,
                                                                       const Render& render)>;

nlohmann::ordered_json valueJson(const rt::Value& v, const ObjectHook& hook = {});
nlohmann::ordered_json packetJson(const rt::Packet& p, const ObjectHook& hook = {});

}  // namespace amfdump

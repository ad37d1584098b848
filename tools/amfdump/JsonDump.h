#pragma once
// Readable JSON for decoded AMF: {"t": type, ...} per value, keys in wire order. A value met
// again while inside itself prints as {"t":"ref","to": its path}.

#include <nlohmann/json.hpp>

#include "runtime/amf/Packet.h"
#include "runtime/core/Value.h"

namespace amfdump {

nlohmann::ordered_json valueJson(const rt::Value& v);
nlohmann::ordered_json packetJson(const rt::Packet& p);

}  // namespace amfdump

#pragma once
// The remoting packet: an AMF0 envelope of headers and messages whose bodies carry AMF0 or,
// switched, AMF3 values. Each header and message body starts with empty reference tables.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/amf/Amf0Reader.h"
#include "runtime/amf/AmfError.h"
#include "runtime/amf/ExternalRegistry.h"
#include "runtime/core/Value.h"

namespace rt {

constexpr std::uint32_t kUnknownLength = 0xFFFFFFFF;

struct PacketHeader {
  std::string name;
  bool mustUnderstand = false;
  std::uint32_t length = 0;  // as read; when writing, kUnknownLength stays, anything else is measured
  Value value;
  BodyForm form = BodyForm::Amf0;
};

struct PacketMessage {
  std::string target;        // "Service.method", or "/1/onResult" in a reply
  std::string response;      // "/1" in a request
  std::uint32_t length = 0;  // as for PacketHeader
  Value body;
  BodyForm form = BodyForm::Amf0;
};

struct Packet {
  std::uint16_t version = 3;
  std::vector<PacketHeader> headers;
  std::vector<PacketMessage> messages;
};

// A known length must match the bytes its value takes; trailing bytes are an error.
AmfResult<Packet> readPacket(std::string_view bytes, const DecodeOptions& options = {});
std::string writePacket(const Packet& packet, const ExternalRegistry* externals = nullptr);

}  // namespace rt

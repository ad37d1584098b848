#pragma once
// The call and reply packets of a remoting client: one message per call, its arguments a
// strict array of AMF3 values, answered at "<response>/onResult" or "<response>/onStatus".

#include <string>
#include <string_view>
#include <vector>

#include "runtime/amf/Amf3Reader.h"
#include "runtime/amf/AmfError.h"
#include "runtime/amf/Packet.h"
#include "runtime/core/Value.h"

namespace rt {

std::string encodeCall(std::string_view target, const std::vector<Value>& args, std::string_view response = "/1");

struct RemotingReply {
  bool status = false;  // true: "/onStatus", a fault; false: "/onResult"
  Value body;
};

// Finds the answer to `response` in a reply packet.
AmfResult<RemotingReply> decodeReply(std::string_view bytes, std::string_view response = "/1",
                                     const DecodeOptions& options = {});

// The server side: a reply packet answering `response`.
std::string encodeReply(std::string_view response, const Value& body, bool status = false);

}  // namespace rt

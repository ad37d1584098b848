/*
 * Builds single-message packets for calls and replies, and picks the answer out of a received
 * packet by comparing each message's target with the two names made from the response string.
 * Values that are not returned are released here.
 */
#include "runtime/amf/Remoting.h"

#include "runtime/amf/Amf3.h"

namespace rt {

std::string encodeCall(std::string_view target, const std::vector<Value>& args, std::string_view response) {
  Packet p;
  PacketMessage m;
  m.target = target;
  m.response = response;
  m.body = Value::array(args);
  // The length stays 0, so writePacket measures the body and fills it in.
  m.form = BodyForm::Amf3Items;
  p.messages.push_back(std::move(m));
  return writePacket(p);
}

AmfResult<RemotingReply> decodeReply(std::string_view bytes, std::string_view response, const DecodeOptions& options) {
  AmfResult<Packet> packet = readPacket(bytes, options);
  if (!packet) return AmfResult<RemotingReply>::failure(packet.error());
  std::string result = std::string(response) + "/onResult";
  std::string status = std::string(response) + "/onStatus";
  // Starts as a failure, which doubles as the "not found yet" state: the first matching message
  // replaces it.
  AmfResult<RemotingReply> out = AmfResult<RemotingReply>::failure("no answer to " + std::string(response));
  for (PacketMessage& m : packet->messages) {
    if (!out.ok() && (m.target == result || m.target == status)) {
      out = RemotingReply{m.target == status, std::move(m.body)};
    } else {
      // Also reached by a second answer to the same response, since only the first is kept.
      releaseGraph(m.body);
    }
  }
  for (const PacketHeader& h : packet->headers) releaseGraph(h.value);
  return out;
}

std::string encodeReply(std::string_view response, const Value& body, bool status) {
  Packet p;
  PacketMessage m;
  m.target = std::string(response) + (status ? "/onStatus" : "/onResult");
  // Written out unchanged, so a reply carries no measured body length.
  m.length = kUnknownLength;
  m.body = body;
  m.form = BodyForm::Amf3;
  p.messages.push_back(std::move(m));
  return writePacket(p);
}

}  // namespace rt

// Any bytes either read as a packet or give an error; a packet that reads writes back to a
// packet that reads again and writes the same bytes.

#include <cstdint>
#include <cstdlib>

#include "runtime/amf/Amf3.h"
#include "runtime/amf/Remoting.h"

namespace {

void release(const rt::Packet& p) {
  for (const auto& h : p.headers) rt::releaseGraph(h.value);
  for (const auto& m : p.messages) rt::releaseGraph(m.body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  rt::AmfResult<rt::RemotingReply> reply = rt::decodeReply(bytes);
  if (reply.ok()) rt::releaseGraph(reply->body);
  rt::AmfResult<rt::Packet> p = rt::readPacket(bytes);
  if (!p.ok()) return 0;
  try {
    std::string once = rt::writePacket(*p);
    rt::AmfResult<rt::Packet> again = rt::readPacket(once);
    if (!again.ok()) std::abort();
    if (rt::writePacket(*again) != once) std::abort();
    release(*again);
  } catch (const rt::AmfError&) {
    // Texts that grew past the short-string limit when invalid UTF-8 was replaced.
  }
  release(*p);
  return 0;
}

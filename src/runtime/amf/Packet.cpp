/*
 * Reads and writes whole packets: version, counted headers, then counted messages. Each part's
 * value goes through one AMF0 reader or writer that is reset first, and its length field is
 * checked when reading and filled in afterwards when writing. Reading either hands over a complete
 * packet or releases every value decoded so far.
 */
#include "runtime/amf/Packet.h"

#include "runtime/amf/Amf0Writer.h"
#include "runtime/amf/Amf3.h"

namespace rt {

namespace {

Value readPart(AmfInput& in, Amf0Reader& reader, std::uint32_t length, BodyForm& form) {
  reader.reset();
  std::size_t start = in.offset();
  // Checked before decoding, so a length larger than the input is reported as such. kUnknownLength
  // skips this check and the one after the value.
  if (length != kUnknownLength && length > in.remaining())
    in.fail("length " + std::to_string(length) + " beyond the data");
  Value v = reader.readBody(form);
  if (length != kUnknownLength && in.offset() - start != length) {
    // The value is not in the packet yet, so the catch in readPacket would not reach it there.
    releaseGraph(v);
    in.fail("length " + std::to_string(length) + " does not match its value");
  }
  return v;
}

void writeLengthAndBody(AmfOutput& out, Amf0Writer& writer, std::uint32_t length, const Value& v, BodyForm form) {
  writer.reset();
  std::size_t lengthAt = out.size();
  // A placeholder of four bytes, overwritten once the body's size is known; kUnknownLength is
  // final as it stands.
  out.u32(length == kUnknownLength ? kUnknownLength : 0);
  std::size_t start = out.size();
  writer.writeBody(v, form);
  if (length != kUnknownLength) {
    auto n = static_cast<std::uint32_t>(out.size() - start);
    std::string& b = out.bytes();
    // Indexes the string afresh because writing the body may have moved its storage. A body of 300
    // bytes, 0x12C, is patched in as 00 00 01 2C.
    for (int i = 0; i < 4; ++i) b[lengthAt + i] = static_cast<char>(n >> (24 - 8 * i));
  }
}

}  // namespace

AmfResult<Packet> readPacket(std::string_view bytes, const DecodeOptions& options) {
  Packet p;
  AmfInput in(bytes);
  Amf0Reader reader(in, options);
  try {
    p.version = in.readU16();
    std::uint16_t headerCount = in.readU16();
    // A header takes at least 8 bytes: 2 for the name's length, 1 for the flag, 4 for the length
    // and 1 for the value. A message has a second text instead of the flag, hence 9 below.
    in.requireItems(headerCount, 8);
    for (std::uint16_t i = 0; i < headerCount; ++i) {
      PacketHeader h;
      h.name = in.readUtf8(in.readU16());
      h.mustUnderstand = in.readU8() != 0;
      h.length = in.readU32();
      h.value = readPart(in, reader, h.length, h.form);
      p.headers.push_back(std::move(h));
    }
    std::uint16_t messageCount = in.readU16();
    in.requireItems(messageCount, 9);
    for (std::uint16_t i = 0; i < messageCount; ++i) {
      PacketMessage m;
      m.target = in.readUtf8(in.readU16());
      m.response = in.readUtf8(in.readU16());
      m.length = in.readU32();
      m.body = readPart(in, reader, m.length, m.form);
      p.messages.push_back(std::move(m));
    }
    if (!in.atEnd()) in.fail(std::to_string(in.remaining()) + " trailing bytes");
    return p;
  } catch (const AmfError& e) {
    // The reader drops what it was still building; the loops then release the parts that had
    // already been completed and moved into the packet.
    reader.discard();
    for (const auto& h : p.headers) releaseGraph(h.value);
    for (const auto& m : p.messages) releaseGraph(m.body);
    return AmfResult<Packet>::failure(e.what());
  }
}

std::string writePacket(const Packet& packet, const ExternalRegistry* externals) {
  std::string out;
  AmfOutput o(out);
  Amf0Writer writer(out, externals);
  o.u16(packet.version);
  o.u16(static_cast<std::uint16_t>(packet.headers.size()));
  for (const PacketHeader& h : packet.headers) {
    writer.writeShortString(h.name);
    o.u8(h.mustUnderstand ? 1 : 0);
    writeLengthAndBody(o, writer, h.length, h.value, h.form);
  }
  o.u16(static_cast<std::uint16_t>(packet.messages.size()));
  for (const PacketMessage& m : packet.messages) {
    writer.writeShortString(m.target);
    writer.writeShortString(m.response);
    writeLengthAndBody(o, writer, m.length, m.body, m.form);
  }
  return out;
}

}  // namespace rt

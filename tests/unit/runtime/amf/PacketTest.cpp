// The remoting envelope: what a call looks like on the wire, how replies are found, and
// packets that lie about their lengths or counts.

#include <gtest/gtest.h>

#include "runtime/amf/Remoting.h"
#include "support/Bytes.h"

namespace rt {
namespace {

using kxtest::bytes;

TEST(Remoting, CallIsOneMessageWithSwitchedArguments) {
  std::string enc = encodeCall("Vr_film.make_film", {Value(3), Value("片名")});
  AmfResult<Packet> p = readPacket(enc);
  ASSERT_TRUE(p.ok()) << p.error();
  EXPECT_EQ(p->version, 3);
  ASSERT_EQ(p->messages.size(), 1u);
  const PacketMessage& m = p->messages[0];
  EXPECT_EQ(m.target, "Vr_film.make_film");
  EXPECT_EQ(m.response, "/1");
  EXPECT_EQ(m.form, BodyForm::Amf3Items);
  // The bytes that are not body: version, header count and message count at 2 each, the 17-byte
  // target and 2-byte response with a 2-byte length before each, and the 4-byte length field.
  // Another target name changes the 17.
  EXPECT_EQ(m.length, enc.size() - 2 - 2 - 2 - (2 + 17) - (2 + 2) - 4);
  EXPECT_EQ(m.body, Value::array({Value(3), Value("片名")}));
  // The arguments are AMF3: an int keeps its AMF3 integer marker after the switch.
  EXPECT_NE(enc.find(bytes({0x11, 0x04, 0x03})), std::string::npos);
}

TEST(Remoting, ReplyIsFoundByItsResponseAddress) {
  Value body = Value::object();
  body.set("errno", 0);
  AmfResult<RemotingReply> r = decodeReply(encodeReply("/1", body));
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_FALSE(r->status);
  EXPECT_EQ(r->body, body);

  // The third argument makes the reply a fault. Decoding it still succeeds: ok() tells that the
  // packet could be read, and status tells that the call failed.
  AmfResult<RemotingReply> fault = decodeReply(encodeReply("/1", "boom", true));
  ASSERT_TRUE(fault.ok()) << fault.error();
  EXPECT_TRUE(fault->status);

  // The packet is well formed, but its one message answers /2, so a search for /1 has to end in an
  // error.
  AmfResult<RemotingReply> other = decodeReply(encodeReply("/2", body), "/1");
  EXPECT_FALSE(other.ok());
}

TEST(Remoting, MalformedPacketsAreErrorValues) {
  std::string good = encodeReply("/1", Value("hello"));
  // The body of this call is 8 bytes: array marker, 4-byte count, switch marker, integer marker
  // and the value 1. The low byte of the length before it is therefore ninth from the end, and
  // goes from 8 to 7.
  std::string lengthTooShort = encodeCall("A.b", {Value(1)});
  lengthTooShort[lengthTooShort.size() - 9] -= 1;  // low byte of the message's length field
  struct Case {
    const char* name;
    std::string in;
  };
  const Case cases[] = {
      {"empty", ""},
      {"truncated header count", bytes({0x00, 0x03, 0x00})},
      {"huge header count", bytes({0x00, 0x03, 0xFF, 0xFF, 0x00, 0x00})},
      {"huge message count", bytes({0x00, 0x03, 0x00, 0x00, 0xFF, 0xFF})},
      {"target longer than the data", bytes({0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x40, 'a'})},
      {"length beyond the data",
       bytes({0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x05})},
      {"length not matching its body", lengthTooShort},
      {"truncated body", good.substr(0, good.size() - 2)},
      {"trailing bytes", good + "x"},
      {"AMF0 reference out of range",
       bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00, 0x00})},
      {"unsupported AMF0 marker",
       bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x04})},
      {"huge strict array", bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                   0x0A, 0xFF, 0xFF, 0xFF, 0xFF})},
  };
  for (const Case& c : cases) {
    AmfResult<Packet> p = readPacket(c.in);
    EXPECT_FALSE(p.ok()) << c.name;
    // A packet that cannot be read must also come out of decodeReply as an error value.
    EXPECT_FALSE(decodeReply(c.in).ok()) << c.name;
  }
  // Two of the cases are made from this packet, so it must be readable itself or their failures
  // would prove nothing.
  EXPECT_TRUE(readPacket(good).ok());
}

TEST(Remoting, EachBodyStartsWithFreshTables) {
  // Two messages each sending the same text: the second must not be a reference into the first.
  Packet p;
  for (const char* target : {"/1/onResult", "/2/onResult"}) {
    PacketMessage m;
    m.target = target;
    m.body = Value("same text");
    m.form = BodyForm::Amf3;
    p.messages.push_back(m);
  }
  std::string enc = writePacket(p);
  // The second message is the one to read: a text sent there as a reference would have no table
  // entry to point to.
  AmfResult<RemotingReply> second = decodeReply(enc, "/2");
  ASSERT_TRUE(second.ok()) << second.error();
  EXPECT_EQ(second->body.toString(), "same text");
}

}  // namespace
}  // namespace rt

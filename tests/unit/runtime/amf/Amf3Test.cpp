// Hand-made AMF3 streams: the encodings the corpus does not pin down, and bad input, which
// must give an error value and never a crash, a hang or a huge allocation.

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "runtime/amf/Amf0.h"
#include "runtime/amf/Amf3.h"
#include "support/Bytes.h"

namespace rt {
namespace {

using kxtest::bytes;

TEST(Amf3, IntegersOutsideTwentyNineBitsTravelAsDoubles) {
  struct Case {
    std::int64_t value;
    bool asInt;
  };
  for (Case c : {Case{0, true}, Case{127, true}, Case{128, true}, Case{16383, true}, Case{16384, true},
                 Case{268435455, true}, Case{-268435456, true}, Case{-1, true}, Case{268435456, false},
                 Case{-268435457, false}, Case{2147483647, false}, Case{4294967295LL, false}}) {
    std::string enc = encodeAmf3(Value(c.value));
    EXPECT_EQ(enc[0] == 0x04, c.asInt) << c.value;
    AmfResult<Value> back = decodeAmf3(enc);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back->toNumber(), static_cast<double>(c.value)) << c.value;
    EXPECT_EQ(back->isInt(), c.asInt) << c.value;
  }
}

TEST(Amf3, RoundTripKeepsStructureAndIdentity) {
  Value shared = Value::object("kx.Record");
  shared.asObject()->dynamic = false;
  shared.asObject()->sealedNames = {"id", "name"};
  shared.set("id", 7);
  shared.set("name", "张三");
  auto dict = std::make_shared<Dictionary>();
  dict->entries.emplace_back(shared, "by object");
  dict->entries.emplace_back(Value(1), "by int");
  auto vec = std::make_shared<Vector>();
  vec->kind = Vector::Kind::Object;
  vec->typeName = "kx.Record";
  vec->items = {shared, Value::null()};
  Value root = Value::array({shared, shared, Value(dict), Value(vec), Date{1.5e12}, Xml{"<a/>", false}});
  root.set("key", "value");
  root.set("nan", std::nan(""));

  AmfResult<Value> back = decodeAmf3(encodeAmf3(root));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back->at(0), shared);
  EXPECT_TRUE(back->at(0).same(back->at(1)));
  EXPECT_TRUE(back->at(0).same(back->at(2).asDict()->entries[0].first));
  EXPECT_TRUE(back->at(0).same(back->at(3).at(0)));
  EXPECT_EQ(back->get("key").toString(), "value");
  EXPECT_TRUE(std::isnan(back->get("nan").toNumber()));
  EXPECT_EQ(back->at(4), Value(Date{1.5e12}));
}

TEST(Amf3, ObjectsOfOneClassShareTraitsButNotChanges) {
  auto record = [](std::vector<std::string> sealed) {
    Value v = Value::object("kx.Record");
    v.asObject()->dynamic = false;
    v.asObject()->sealedNames = std::move(sealed);
    for (const std::string& n : v.asObject()->sealedNames) v.asObject()->set(n, 1);
    return v;
  };
  // Equal lists built apart, then a longer list of the same class.
  Value root = Value::array({record({"id"}), record({"id"}), record({"id", "name"})});
  std::string enc = encodeAmf3(root);
  AmfResult<Value> back = decodeAmf3(enc);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(*back, root);
  // Decoded lists are shared; the traits written for them must be the same bytes.
  EXPECT_EQ(encodeAmf3(*back), enc);
  back->at(0).asObject()->sealedNames = {"other"};
  EXPECT_EQ(back->at(1).asObject()->sealedNames, std::vector<std::string>{"id"});
  EXPECT_EQ(back->at(2).asObject()->sealedNames, (std::vector<std::string>{"id", "name"}));
}

TEST(Amf3, ObjectsBuiltByCodeSendEveryMemberTheyShow) {
  auto sealed = [](std::vector<std::string> names) {
    Value v = Value::object("kx.Record");
    v.asObject()->dynamic = false;
    v.asObject()->sealedNames = std::move(names);
    return v;
  };
  // A member added to a sealed object travels as a dynamic one rather than being dropped.
  Value added = sealed({"id"});
  added.set("id", 1);
  added.set("extra", "x");
  // Sealed members never given a value travel as undefined, the only way the format has.
  Value partial = sealed({"id", "name", "level"});
  partial.set("id", 2);
  // A sealed name first set as a dynamic member is sent once, in its sealed place.
  Value late = Value::object("kx.Record");
  late.set("name", "n");
  late.set("other", 3);
  late.asObject()->sealedNames = {"name"};

  AmfResult<Value> back = decodeAmf3(encodeAmf3(Value::array({added, partial, late})));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back->at(0).get("id").toInt(), 1);
  EXPECT_EQ(back->at(0).get("extra").toString(), "x");
  EXPECT_EQ(back->at(0).asObject()->sealedNames, std::vector<std::string>{"id"});
  EXPECT_EQ(back->at(1).size(), 3u);
  EXPECT_EQ(back->at(1).get("id").toInt(), 2);
  EXPECT_TRUE(back->at(1).has("level"));
  EXPECT_TRUE(back->at(1).get("level").isUndefined());
  EXPECT_EQ(back->at(2).size(), 2u);
  EXPECT_EQ(back->at(2).asObject()->sealedValues, std::vector<Value>{"n"});
  EXPECT_EQ(back->at(2).get("other").toInt(), 3);
}

TEST(Amf3, EqualityComparesTheMembersObjectsShow) {
  auto make = [](std::vector<Value> sealedValues) {
    Value v = Value::object("kx.Record");
    v.asObject()->sealedNames = {"id", "name"};
    v.asObject()->sealedValues = std::move(sealedValues);
    return v;
  };
  // Values past the last sealed name belong to no member.
  EXPECT_EQ(make({1, "a", 99}), make({1, "a"}));
  EXPECT_EQ(make({1, "a", 99}), make({1, "a", 98}));
  // A missing member differs from one that is undefined.
  EXPECT_NE(make({1}), make({1, Value()}));
  EXPECT_NE(make({1, "a"}), make({1, "b"}));
}

TEST(Amf3, CyclesDecodeToOneGraphAndCanBeRefused) {
  Value root = Value::object();
  Value child = Value::object();
  child.set("parent", root);
  root.set("child", child);
  std::string enc = encodeAmf3(root);
  releaseGraph(root);

  AmfResult<Value> back = decodeAmf3(enc);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_TRUE(back->get("child").get("parent").same(*back));
  releaseGraph(*back);

  DecodeOptions strict;
  strict.allowCycles = false;
  AmfResult<Value> refused = decodeAmf3(enc, strict);
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.error().find("cyclic"), std::string::npos) << refused.error();
}

TEST(Amf3, TextsMustBeValidUtf8) {
  struct Case {
    std::string in;
    bool valid;
  };
  for (const Case& c : {Case{"ok", true}, Case{"\xe4\xb8\xad", true}, Case{"\xf0\x9f\x98\x80", true},
                        Case{"a\xe4\xb8", false},         // cut mid-character
                        Case{"\xe4\xb8x", false},         // a broken start
                        Case{"\xc0\xaf", false},          // overlong
                        Case{"\xed\xa0\x80", false},      // surrogate
                        Case{"\xf4\x90\x80\x80", false},  // past U+10FFFF
                        Case{"\xff", false},
                        // the edges of each length's range
                        Case{"\xc2\x80\xdf\xbf", true}, Case{"\xc1\xbf", false}, Case{"\xe0\xa0\x80", true},
                        Case{"\xe0\x9f\xbf", false}, Case{"\xed\x9f\xbf", true}, Case{"\xee\x80\x80", true},
                        Case{"\xf0\x90\x80\x80", true}, Case{"\xf0\x8f\xbf\xbf", false}, Case{"\xf4\x8f\xbf\xbf", true},
                        Case{"\xf5\x80\x80\x80", false}, Case{"\xf0\x9f\x98", false},
                        Case{"\xe4\xb8\xad"
                             "abcdefgh\x80",
                             false},
                        Case{"abcdefgh\xe4\xb8\xad", true}}) {
    std::string enc = bytes({0x06, static_cast<int>(c.in.size() * 2 + 1)}) + c.in;
    AmfResult<Value> v = decodeAmf3(enc);
    EXPECT_EQ(v.ok(), c.valid) << c.in;
    if (c.valid)
      EXPECT_EQ(v->toString(), c.in);
    else
      EXPECT_NE(v.error().find("invalid UTF-8"), std::string::npos) << v.error();
  }
  // XML is text too.
  std::string xml = bytes({0x0B, 0x05}) + "a\xff";
  EXPECT_FALSE(decodeAmf3(xml).ok());
}

TEST(Amf3, MalformedInputIsAnErrorValue) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += bytes({0x09, 0x03, 0x01});  // arrays of one array...
  struct Case {
    const char* name;
    std::string in;
  };
  const Case cases[] = {
      {"empty", ""},
      {"unknown marker", bytes({0x12})},
      {"truncated integer", bytes({0x04, 0x81})},
      {"truncated double", bytes({0x05, 0x40, 0x09})},
      {"string longer than the data", bytes({0x06, 0x0B, 'a'})},
      {"string reference out of range", bytes({0x06, 0x00})},
      {"object reference out of range", bytes({0x09, 0x02})},
      {"traits reference out of range", bytes({0x0A, 0x01})},
      {"huge dense count", bytes({0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
      {"huge sealed count", bytes({0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01})},
      {"huge vector", bytes({0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x00})},
      {"huge dictionary", bytes({0x11, 0xFF, 0xFF, 0xFF, 0xFF, 0x00})},
      {"byte array beyond the data", bytes({0x0C, 0x09, 1, 2})},
      {"unterminated dynamic object", bytes({0x0A, 0x0B, 0x01, 0x03, 'k', 0x04, 0x01})},
      {"unknown externalizable", bytes({0x0A, 0x07, 0x07, 'a', '.', 'B'})},
      {"reference into externalizable body",
       bytes({0x0A, 0x07, 0x43}) + "flex.messaging.io.ArrayCollection" + bytes({0x0A, 0x00})},
      {"nesting too deep", deep},
      {"trailing bytes", bytes({0x01, 0x01})},
      {"missing dense items", bytes({0x09, 0x07, 0x01, 0x04, 0x01})},
  };
  for (const Case& c : cases) {
    AmfResult<Value> v = decodeAmf3(c.in);
    EXPECT_FALSE(v.ok()) << c.name;
    EXPECT_FALSE(v.error().empty()) << c.name;
  }
}

TEST(Amf3, ReferencesMayNotMultiplyTextsWithoutBound) {
  // A long text sent once and then referenced over and over: every reference is a copy, so a
  // small stream could otherwise ask for gigabytes.
  auto repeated = [](std::size_t length, std::uint32_t copies, bool xml) {
    std::string s = bytes({0x09});
    std::uint32_t h = copies << 1 | 1;
    s += bytes({0x80 | static_cast<int>(h >> 14 & 0x7F), 0x80 | static_cast<int>(h >> 7 & 0x7F),
                static_cast<int>(h & 0x7F), 0x01});
    std::uint32_t l = static_cast<std::uint32_t>(length) << 1 | 1;
    s += bytes({xml ? 0x0B : 0x06, 0x80 | static_cast<int>(l >> 22), 0x80 | static_cast<int>(l >> 15 & 0x7F),
                0x80 | static_cast<int>(l >> 8 & 0x7F), static_cast<int>(l & 0xFF)});
    s += std::string(length, 'a');
    for (std::uint32_t i = 1; i < copies; ++i) s += bytes({xml ? 0x0B : 0x06, xml ? 0x02 : 0x00});
    return s;
  };
  for (bool xml : {false, true}) {
    AmfResult<Value> huge = decodeAmf3(repeated(std::size_t{1} << 20, 20000, xml));
    EXPECT_FALSE(huge.ok()) << "xml " << xml;
    AmfResult<Value> fair = decodeAmf3(repeated(1000, 20000, xml));
    ASSERT_TRUE(fair.ok()) << fair.error();
    EXPECT_EQ(fair->at(19999).toString(), std::string(1000, 'a'));
  }
}

TEST(Amf3, AnonymousObjectsWithTheSameMembersShareTheirNames) {
  auto record = [](int id) {
    Value film = Value::object();
    film.set("film_sn", id);
    film.set("film_name", "片" + std::to_string(id));
    Value r = Value::object();
    r.set("broadcast_sn", id);
    r.set("gain", id * 10);
    r.set("film", film);
    return r;
  };
  Value other = Value::object();
  other.set("gain", 1);
  other.set("broadcast_sn", 2);
  AmfResult<Value> back = decodeAmf3(encodeAmf3(Value::array({record(1), record(2), other, record(3)})));
  ASSERT_TRUE(back.ok()) << back.error();
  auto names = [&](std::size_t i, const char* member = nullptr) -> const NameList& {
    Value v = member ? back->at(i).get(member) : back->at(i);
    return v.asObject()->dynamicMembers.names();
  };
  // Records and the films inside them alternate on the wire; each kind keeps one list.
  EXPECT_TRUE(names(0).sharedWith(names(1)));
  EXPECT_TRUE(names(0).sharedWith(names(3)));
  EXPECT_TRUE(names(0, "film").sharedWith(names(3, "film")));
  EXPECT_EQ(names(0), (std::vector<std::string>{"broadcast_sn", "gain", "film"}));
  EXPECT_EQ(names(2), (std::vector<std::string>{"gain", "broadcast_sn"}));
  EXPECT_EQ(back->at(3).get("film").get("film_name").toString(), "片3");

  // A member added to one record is its own.
  back->at(1).set("company_name", "光明");
  back->at(1).set("gain", 99);
  EXPECT_EQ(back->at(1).get("company_name").toString(), "光明");
  EXPECT_FALSE(back->at(0).has("company_name"));
  EXPECT_FALSE(back->at(3).has("company_name"));
  EXPECT_EQ(back->at(0).get("gain").toInt(), 10);
  EXPECT_EQ(back->at(1).size(), 4u);
}

TEST(Amf3, AnonymousObjectsKeepEveryMemberWhateverTheCountsBefore) {
  // Each object is sized from the one before it of the same traits: more members, fewer, none
  // and far more must all come back whole, also from blocks that an earlier reply freed.
  const int counts[] = {24, 24, 3, 0, 30, 1, 300, 2, 5, 24};
  auto make = [&](int offset) {
    std::vector<Value> records;
    for (int n : counts) {
      Value r = Value::object();
      for (int i = 0; i < n; ++i) {
        // Integers of every encoded length and sign, doubles and texts.
        const Value plain[] = {offset + n * 1000 + i, -1 - offset,  (1 << 28) - 1 - offset,
                               -(1 << 28) + offset,   0.5 + offset, 1e300};
        r.set("m" + std::to_string(i), i % 2 ? Value("text " + std::to_string(offset + n + i)) : plain[i / 2 % 6]);
      }
      records.push_back(r);
    }
    return records;
  };
  std::vector<Value> records = make(0);
  Value list = Value::array(records);
  std::string enc = encodeAmf3(list);
  for (int reply = 0; reply < 2; ++reply) {
    AmfResult<Value> back = decodeAmf3(enc);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, list) << "reply " << reply;
  }

  // Members taken from a decoded object outlive it, and one grown past its room keeps them all.
  AmfResult<Value> back = decodeAmf3(enc);
  ASSERT_TRUE(back.ok()) << back.error();
  MemberList moved = std::move(back->at(1).asObject()->dynamicMembers);
  MemberList copied = back->at(0).asObject()->dynamicMembers;
  Value grown = back->at(2);
  for (int i = 3; i < 40; ++i) grown.set("m" + std::to_string(i), i);
  back = AmfResult<Value>::failure("");
  ASSERT_TRUE(decodeAmf3(encodeAmf3(Value::array(make(7)))).ok());  // reuses the freed blocks
  ASSERT_EQ(moved.size(), 24u);
  ASSERT_EQ(copied.size(), 24u);
  for (std::size_t i = 0; i < 24; ++i) {
    EXPECT_EQ(moved.name(i), "m" + std::to_string(i));
    EXPECT_EQ(moved.value(i), records[1].get(moved.name(i))) << i;
    EXPECT_EQ(copied.value(i), records[0].get(copied.name(i))) << i;
  }
  ASSERT_EQ(grown.size(), 40u);
  EXPECT_EQ(grown.get("m1").toString(), "text 4");
  EXPECT_EQ(grown.get("m39").toInt(), 39);
}

TEST(Amf3, AnonymousObjectsKeepTheirOwnNamesWhereTheyDifferFromTheLast) {
  // Each object's members are first matched against the names of the last object of its
  // traits: every way of parting from them must still give each value its own name.
  const std::vector<std::vector<std::string>> shapes = {{"a", "b", "c", "d"},
                                                        {"a", "b", "c", "d"},
                                                        {"a", "b", "x", "d"},
                                                        {"a", "b", "c", "d", "e", "f"},
                                                        {"a", "b"},
                                                        {"b", "a", "c", "d"},
                                                        {"a", "b", "c", "d"},
                                                        {"a", "b", "t", "c", "d"},
                                                        {},
                                                        {"a", "b", "c", "d", "e", "f"},
                                                        {"t", "a", "b"},
                                                        {"a", "b", "c", "d"}};
  std::vector<Value> records;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    Value r = Value::object();
    for (std::size_t j = 0; j < shapes[i].size(); ++j) {
      const std::string& n = shapes[i][j];
      r.set(n, n == "t" ? Value("text") : j % 3 == 2 ? Value(0.5 + static_cast<double>(i)) : Value(int(i * 1000 + j)));
    }
    records.push_back(r);
  }
  Value list = Value::array(records);
  std::string enc = encodeAmf3(list);
  for (int reply = 0; reply < 2; ++reply) {
    AmfResult<Value> back = decodeAmf3(enc);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, list);
    for (std::size_t i = 0; i < shapes.size(); ++i)
      EXPECT_EQ(back->at(i).asObject()->dynamicMembers.names(), shapes[i]) << "record " << i << ", reply " << reply;
  }
}

TEST(Amf3, BlocksKeptForTheNextReplyGoWithTheirThread) {
  // Seen by the leak checker of the sanitizer build: what a thread keeps must not outlive it.
  std::vector<Value> records;
  for (int n = 0; n < 4; ++n) {
    records.push_back(Value::object());
    for (int i = 0; i < 8; ++i) records.back().set("m" + std::to_string(i), n + i);
  }
  std::string enc = encodeAmf3(Value::array(records));
  std::thread([&] {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(decodeAmf3(enc).ok());
  }).join();
}

TEST(Amf3, ReferencesCountAsWhatTheyReferTo) {
  // Whoever copies a decoded list (records filled from it, a dump) builds the record again for
  // every reference, so a short stream of references must not pass for a small value.
  Value record = Value::object();
  for (int i = 0; i < 24; ++i) record.set("member" + std::to_string(i), i);
  auto references = [&](std::size_t n, const Value& to) { return Value::array(std::vector<Value>(n, to)); };
  // AMF0: an array of one object, then references to it (index 1; the array is 0).
  auto amf0 = [](std::uint32_t n) {
    std::string s = bytes({0x0A, static_cast<int>(n >> 24), static_cast<int>(n >> 16 & 0xFF),
                           static_cast<int>(n >> 8 & 0xFF), static_cast<int>(n & 0xFF), 0x03});
    for (int i = 0; i < 24; ++i) s += bytes({0x00, 0x02}) + "m" + std::to_string(i % 10) + bytes({0x05});
    s += bytes({0x00, 0x00, 0x09});
    for (std::uint32_t i = 1; i < n; ++i) s += bytes({0x07, 0x00, 0x01});
    return s;
  };
  // AMF0: an array of an array of a thousand AMF3 values, then references to that (index 1).
  auto switched = [](std::uint32_t n) {
    std::string s = bytes({0x0A, static_cast<int>(n >> 24), static_cast<int>(n >> 16 & 0xFF),
                           static_cast<int>(n >> 8 & 0xFF), static_cast<int>(n & 0xFF), 0x0A, 0x00, 0x00, 0x03, 0xE8});
    for (int i = 0; i < 1000; ++i) s += bytes({0x11, 0x01});
    for (std::uint32_t i = 1; i < n; ++i) s += bytes({0x07, 0x00, 0x01});
    return s;
  };
  struct Case {
    const char* name;
    std::string in;
    bool amf0;
    bool ok;
  };
  const Case cases[] = {
      {"a thousand references to a record", encodeAmf3(references(1000, record)), false, true},
      {"a hundred thousand references to a record", encodeAmf3(references(100000, record)), false, false},
      {"references to a list of references", encodeAmf3(references(1000, references(1000, record))), false, false},
      {"AMF0: a thousand references", amf0(1000), true, true},
      {"AMF0: a hundred thousand references", amf0(100000), true, false},
      {"AMF0: ten references to AMF3 values", switched(10), true, true},
      {"AMF0: two thousand references to AMF3 values", switched(2000), true, false},
  };
  for (const Case& c : cases) {
    DecodeOptions client;
    client.allowCycles = false;
    AmfResult<Value> v = c.amf0 ? decodeAmf0(c.in, client) : decodeAmf3(c.in, client);
    EXPECT_EQ(v.ok(), c.ok) << c.name << " (" << c.in.size() << " bytes): " << v.error();
    if (!c.ok) {
      EXPECT_NE(v.error().find("past the bound"), std::string::npos) << c.name << ": " << v.error();
    }
  }
}

TEST(Amf3, EveryTruncationOfAValidStreamFails) {
  Value record = Value::object("kx.Film");
  record.set("film_sn", 12);
  record.set("name", "电影");
  record.set("list", Value::array({1.5, "x", Value::null()}));
  std::string enc = encodeAmf3(Value::array({record, record}));
  for (std::size_t n = 0; n < enc.size(); ++n) EXPECT_FALSE(decodeAmf3(enc.substr(0, n)).ok()) << n;
  EXPECT_TRUE(decodeAmf3(enc).ok());
}

TEST(Amf3, TooDeepGraphsAreRefusedWhenEncoding) {
  Value root = Value::array();
  Value v = root;
  for (int i = 0; i < 1000; ++i) {
    Value next = Value::array();
    v.push(next);
    v = next;
  }
  EXPECT_THROW(encodeAmf3(root), AmfError);
}

}  // namespace
}  // namespace rt

// The conformance corpus: every file decodes to what expected.json says, shares what its
// `same` pairs say, and re-encodes to its own bytes wherever the value model keeps every field
// of the encoding.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "amfdump/JsonDump.h"
#include "runtime/amf/Amf0.h"
#include "runtime/amf/Amf3.h"
#include "runtime/amf/Packet.h"

namespace rt {
namespace {

using Json = nlohmann::ordered_json;

// The corpus lives in the shared area beside the checkout: look upwards from the sources.
std::string vectorsDir() {
  // Tries the source directory and then up to three parents. The fixed path at the end is returned
  // unchecked; if nothing is there, corpus() comes back empty and CoversTheWholeDirectory fails.
  std::string dir = KX_SOURCE_DIR;
  for (int up = 0; up < 4; ++up) {
    if (std::ifstream(dir + "/shared/vectors/amf/expected.json")) return dir + "/shared/vectors/amf/";
    dir += "/..";
  }
  return "/work/shared/vectors/amf/";
}

// A file that cannot be opened gives an empty string, not an error, so callers have to check for
// it. Binary mode keeps the bytes as they are on every platform.
std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Two digits make one byte, so "0aff" gives 10 and 255. Testing i + 1 against the size keeps an
// empty string out of the loop, and a last odd digit is dropped.
std::vector<std::uint8_t> unhex(const std::string& s) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < s.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16)));
  return out;
}

// Externalizable objects of the test classes are kept as an object of the class with one
// member "body": the items in read order, raw data wrapped as objects of class "#u8"/"#f64".
Value raw(const char* kind, Value v) {
  // The wrapper's class tells a raw byte 3 from an AMF3 integer 3, which would otherwise be equal
  // values but are written differently.
  Value o = Value::object(kind);
  o.set("v", std::move(v));
  return o;
}

Value externalObject(const std::string& className, std::vector<Value> items) {
  Value o = Value::object(className);
  o.asObject()->dynamic = false;
  o.set("body", Value::array(std::move(items)));
  return o;
}

// The inverse of the readers in testRegistry. One writer serves all of its classes because the
// items already record the order and the form in which they were read. The object must have a
// "body" array, as externalObject makes it.
void writeBody(Amf3Writer& w, const Object& o) {
  const Value* body = o.find("body");
  for (const Value& item : body->asArray()->dense) {
    const Object* r = item.asObject();
    if (r && r->className == "#u8")
      w.output().u8(static_cast<std::uint8_t>(r->find("v")->toInt()));
    else if (r && r->className == "#f64")
      w.output().f64(r->find("v")->toNumber());
    else
      w.writeValue(item);
  }
}

// Built on the first call and kept until the program ends, so its address can be put into
// DecodeOptions. It keeps the ArrayCollection wrapper, which the standard registry unwraps and
// which re-encoding to the same bytes needs.
const ExternalRegistry& testRegistry() {
  static const ExternalRegistry r = [] {
    ExternalRegistry reg;
    reg.add(
        "flex.messaging.io.ArrayCollection",
        [](Amf3Reader& in) { return externalObject("flex.messaging.io.ArrayCollection", {in.readValue()}); },
        writeBody);
    reg.add(
        "ExternalizableTest",
        [](Amf3Reader& in) {
          // These doubles have no AMF3 marker before them, so they come straight from the input
          // and not through readValue().
          Value one = in.input().readDouble();
          Value two = in.input().readDouble();
          return externalObject("ExternalizableTest", {raw("#f64", one), raw("#f64", two)});
        },
        writeBody);
    // Three levels of flag bytes (message, async message, acknowledgement); each set bit
    // but the continuation bit announces one value.
    reg.add(
        "DSK",
        [](Amf3Reader& in) {
          std::vector<Value> items;
          // Each level reads at least one flag byte, even if it is zero, and goes on while the top
          // bit is set. Flags 0x81, 0x01 give the items 129 and 1, then one value for bit 0 of
          // each. All flags of a level come before its values, lowest bit first, and items keeps
          // that order for writeBody.
          for (int level = 0; level < 3; ++level) {
            std::vector<std::uint8_t> flags;
            do {
              flags.push_back(in.input().readU8());
              items.push_back(raw("#u8", int{flags.back()}));
            } while (flags.back() & 0x80);
            for (std::uint8_t f : flags)
              for (int bit = 0; bit < 7; ++bit)
                if (f >> bit & 1) items.push_back(in.readValue());
          }
          return externalObject("DSK", std::move(items));
        },
        writeBody);
    return reg;
  }();
  return r;
}

// --- Value to the corpus notation: the dump tool's, with the bodies of the test classes ------

std::optional<Json> externalJson(const Object& o, const std::string& path, const amfdump::Render& render) {
  // Classes outside the test registry return nullopt and keep the dump tool's own notation. The
  // keys below must stay in the order t, class, body: ordered_json compares objects in order, so
  // another order would not equal the expected JSON.
  if (!testRegistry().writer(o.className)) return std::nullopt;
  Json body = Json::array();
  const auto& items = o.find("body")->asArray()->dense;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Object* r = items[i].asObject();
    if (r && r->className == "#u8")
      body.push_back({{"t", "u8"}, {"v", r->find("v")->toInt()}});
    else if (r && r->className == "#f64")
      body.push_back({{"t", "f64"}, {"v", r->find("v")->toNumber()}});
    else
      body.push_back(render(items[i], path + "/body/" + std::to_string(i)));
  }
  return Json{{"t", "externalizable"}, {"class", o.className}, {"body", body}};
}

// Fields the value model leaves out on purpose: the AMF0 time zone (ignored on reading), the
// advisory ECMA count, and the informative labels of externalizable bodies.
void stripUnmodelled(Json& j) {
  // Works in place and at every depth. Call hasUnmodelled first, since afterwards the fields it
  // looks for are gone.
  if (j.is_object()) {
    j.erase("tz");
    j.erase("ecma_count");
    if (j.value("t", "") == "externalizable") j.erase("labels");
    for (auto& [k, x] : j.items()) stripUnmodelled(x);
  } else if (j.is_array()) {
    for (auto& x : j) stripUnmodelled(x);
  }
}

// True means the original bytes cannot be expected back, because the value has lost something they
// held. Labels do not count here: they only describe a body and are not part of the encoding.
bool hasUnmodelled(const Json& j) {
  if (j.is_object()) {
    if (j.contains("tz") || j.contains("ecma_count")) return true;
    for (const auto& [k, x] : j.items())
      if (hasUnmodelled(x)) return true;
  } else if (j.is_array()) {
    for (const auto& x : j)
      if (hasUnmodelled(x)) return true;
  }
  return false;
}

// --- The corpus notation to Value ---------------------------------------------------------

struct Builder {
  std::map<std::string, std::string> sameAs;  // later path -> first path
  // Values by corpus path. Containers are entered before their children are made, so that a "ref"
  // further down can find them.
  std::map<std::string, Value> built;

  Value make(const Json& j, const std::string& path) {
    // Handing back the first value, not an equal new one, is what lets the encoder write a
    // reference. With the pair /dense/0 and /dense/1, making /dense/1 returns what was built for
    // /dense/0. The first path must be built by then, or at() throws.
    if (auto it = sameAs.find(path); it != sameAs.end()) return built.at(it->second);
    std::string t = j.at("t");
    Value v;
    if (t == "undefined")
      v = Value();
    else if (t == "null")
      v = Value::null();
    else if (t == "bool")
      v = j.at("v").get<bool>();
    else if (t == "int")
      v = j.at("v").get<int>();
    else if (t == "double")
      v = j.at("v").get<double>();
    else if (t == "string")
      v = j.at("v").get<std::string>();
    else if (t == "date")
      v = Date{j.at("ms").get<double>()};
    else if (t == "xml")
      v = Xml{j.at("v").get<std::string>(), j.at("doc").get<bool>()};
    else if (t == "bytes") {
      auto b = std::make_shared<ByteArray>();
      b->bytes = unhex(j.at("hex"));
      v = Value(b);
    } else if (t == "ref") {
      // Points to a value already entered, often a container still being filled, which is how
      // cycles are closed.
      return built.at(j.at("to"));
    } else if (t == "array") {
      v = Value::array();
      // Entered while still empty. The copy in built shares the array with v, so items added later
      // show in both.
      built[path] = v;
      for (std::size_t i = 0; i < j.at("dense").size(); ++i)
        v.asArray()->dense.push_back(make(j["dense"][i], path + "/dense/" + std::to_string(i)));
      if (j.contains("assoc"))
        for (const auto& [k, x] : j["assoc"].items()) v.asArray()->assoc.emplace_back(k, make(x, path + "/assoc/" + k));
    } else if (t == "object") {
      v = Value::object(j.at("class"));
      built[path] = v;
      Object& o = *v.asObject();
      // The sealed names are set before any member, so that set() already knows which members are
      // sealed. Their order is that of the traits on the wire.
      o.dynamic = j.at("dynamic");
      o.sealedNames = j.at("sealed").get<std::vector<std::string>>();
      for (const auto& [k, x] : j.at("members").items()) o.set(k, make(x, path + "/members/" + k));
    } else if (t == "externalizable") {
      std::vector<Value> items;
      const Json& body = j.at("body");
      // Raw items are made directly and get no entry in built; the other items go through make()
      // and can be referred to by path.
      for (std::size_t i = 0; i < body.size(); ++i) {
        std::string bt = body[i].at("t");
        if (bt == "u8")
          items.push_back(raw("#u8", body[i].at("v").get<int>()));
        else if (bt == "f64")
          items.push_back(raw("#f64", body[i].at("v").get<double>()));
        else
          items.push_back(make(body[i], path + "/body/" + std::to_string(i)));
      }
      v = externalObject(j.at("class"), std::move(items));
    } else if (t == "dict") {
      auto d = std::make_shared<Dictionary>();
      v = Value(d);
      built[path] = v;
      d->weakKeys = j.at("weak");
      for (std::size_t i = 0; i < j.at("entries").size(); ++i) {
        std::string p = path + "/entries/" + std::to_string(i);
        // The key is made in a statement of its own because the order of evaluating arguments is
        // not fixed, and the value may refer to the key.
        Value key = make(j["entries"][i][0], p + "/0");
        d->entries.emplace_back(key, make(j["entries"][i][1], p + "/1"));
      }
    } else if (t.rfind("vector-", 0) == 0) {
      auto vec = std::make_shared<Vector>();
      v = Value(vec);
      built[path] = v;
      vec->fixed = j.at("fixed");
      vec->typeName = j.at("type");
      vec->kind = t == "vector-int"      ? Vector::Kind::Int
                  : t == "vector-uint"   ? Vector::Kind::Uint
                  : t == "vector-double" ? Vector::Kind::Double
                                         : Vector::Kind::Object;
      for (std::size_t i = 0; i < j.at("items").size(); ++i) {
        // Items of number vectors are bare numbers in the JSON, without a "t". They are read as
        // 64-bit integers because an unsigned item such as 4294967295 does not fit in an int.
        const Json& x = j["items"][i];
        if (vec->kind == Vector::Kind::Object)
          vec->items.push_back(make(x, path + "/items/" + std::to_string(i)));
        else if (vec->kind == Vector::Kind::Double)
          vec->items.emplace_back(x.get<double>());
        else
          vec->items.emplace_back(x.get<std::int64_t>());
      }
    } else {
      ADD_FAILURE() << "unknown notation " << t;
    }
    built[path] = v;
    return v;
  }

  // Finds out how the body was sent and takes the "avmplus" wrappers off, since the value model
  // keeps that in form and not in the value. The paths keep their "/v" part so that they still
  // match those of the corpus.
  Value body(const Json& j, const std::string& path, BodyForm& form) {
    if (j.at("t") == "avmplus") {
      form = BodyForm::Amf3;
      return make(j.at("v"), path + "/v");
    }
    // An empty array has no item to show a switch, so it stays AMF0; without this test it would
    // pass as an array of AMF3 items.
    if (j.at("t") == "array" && !j.at("dense").empty()) {
      bool all = true;
      for (const auto& x : j["dense"]) all = all && x.at("t") == "avmplus";
      if (all) {
        form = BodyForm::Amf3Items;
        Value a = Value::array();
        for (std::size_t i = 0; i < j["dense"].size(); ++i)
          a.push(make(j["dense"][i].at("v"), path + "/dense/" + std::to_string(i) + "/v"));
        return a;
      }
    }
    form = BodyForm::Amf0;
    return make(j, path);
  }
};

// Follows a JSON Pointer of the corpus notation into a decoded value.
Value resolve(const Value& root, const std::string& pointer) {
  // Most steps take two parts, a kind and a key: /dense/1/members/name is get("1"), then
  // get("name"). An entry takes three, where /entries/0/1 is the value of the first pair. An empty
  // pointer gives the root.
  Value v = root;
  std::stringstream ss(pointer);
  std::string step;
  std::getline(ss, step, '/');  // the empty part before the first '/'
  while (std::getline(ss, step, '/')) {
    if (step == "members" || step == "assoc" || step == "dense" || step == "items" || step == "body") {
      std::string key;
      std::getline(ss, key, '/');
      // The items of an externalizable object lie one level deeper than the pointer says, inside
      // its "body" member.
      if (Object* o = v.asObject(); o && step == "body")
        v = o->find("body")->at(std::stoul(key));
      else
        v = v.get(key);
    } else if (step == "entries") {
      std::string i, k;
      std::getline(ss, i, '/');
      std::getline(ss, k, '/');
      const auto& e = v.asDict()->entries.at(std::stoul(i));
      v = k == "0" ? e.first : e.second;
    }
  }
  return v;
}

struct Entry {
  std::string file;
  Json json;
};

// Runs while the tests are being registered, before any of them starts, so a missing file gives an
// empty list here and is reported by a test of its own.
std::vector<Entry> corpus() {
  std::vector<Entry> out;
  std::ifstream f(vectorsDir() + "expected.json");
  if (!f) return out;
  Json all = Json::parse(f);
  for (const auto& e : all) out.push_back({e.at("file"), e});
  return out;
}

class VectorCorpus : public testing::TestWithParam<Entry> {};

TEST_P(VectorCorpus, DecodesSharesAndReencodes) {
  const Json& e = GetParam().json;
  std::string bytes = readFile(vectorsDir() + GetParam().file);
  ASSERT_FALSE(bytes.empty());
  Json expected = e.at("expected");
  // Must come before the next line, which removes the fields this looks for.
  bool exactBytes = !hasUnmodelled(expected);
  stripUnmodelled(expected);
  DecodeOptions options;
  options.externals = &testRegistry();
  std::string encoding = e.at("encoding");

  Builder builder;
  // Each pair is the first path and then the later one; the map is keyed by the later, which is
  // where make() has to reuse a value.
  if (e.contains("same"))
    for (const auto& pair : e["same"]) builder.sameAs[pair[1]] = pair[0];

  if (encoding == "packet") {
    AmfResult<Packet> p = readPacket(bytes, options);
    ASSERT_TRUE(p.ok()) << p.error();
    EXPECT_EQ(amfdump::packetJson(*p, externalJson), expected);
    if (exactBytes) {
      EXPECT_EQ(writePacket(*p, &testRegistry()), bytes) << "decoded value re-encoded";
    }
    // The same packet built from the JSON alone, so that the writer is also checked on values the
    // reader never touched.
    Packet fromJson;
    fromJson.version = expected.at("version");
    for (std::size_t i = 0; i < expected["messages"].size(); ++i) {
      const Json& m = expected["messages"][i];
      PacketMessage msg;
      msg.target = m.at("target");
      msg.response = m.at("response");
      msg.length = m.at("length");
      // body() also sets msg.form, without which the writer could not choose the same encoding.
      // The message index in the path lets one builder serve the whole packet.
      msg.body = builder.body(m.at("body"), "/messages/" + std::to_string(i) + "/body", msg.form);
      fromJson.messages.push_back(msg);
    }
    if (exactBytes) {
      EXPECT_EQ(writePacket(fromJson, &testRegistry()), bytes) << "expected value encoded";
    }
    // Graphs may hold cycles, which shared pointers alone never free. This comes after the last
    // use of the values.
    for (auto& m : p->messages) releaseGraph(m.body);
    for (auto& m : fromJson.messages) releaseGraph(m.body);
    return;
  }

  AmfResult<Value> v = encoding == "amf3" ? decodeAmf3(bytes, options) : decodeAmf0(bytes, options);
  ASSERT_TRUE(v.ok()) << v.error();
  EXPECT_EQ(amfdump::valueJson(*v, externalJson), expected);
  if (e.contains("same")) {
    for (const auto& pair : e["same"]) {
      // Equal content is not enough: both pointers must lead to the very same object.
      EXPECT_TRUE(resolve(*v, pair[0]).same(resolve(*v, pair[1]))) << pair.dump();
    }
  }
  auto encode = [&](const Value& x) {
    return encoding == "amf3" ? encodeAmf3(x, &testRegistry()) : encodeAmf0(x, &testRegistry());
  };
  Value built = builder.make(expected, "");
  // The first check shows that decoding lost nothing, the second that encoding does not depend on
  // how the value came about. The other branch reads back as AMF0 because the time zone and the
  // ECMA count exist only there.
  if (exactBytes) {
    EXPECT_EQ(encode(*v), bytes) << "decoded value re-encoded";
    EXPECT_EQ(encode(built), bytes) << "expected value encoded";
  } else {
    // The encoding is not unique here, but it must still read back to the same value.
    AmfResult<Value> again = decodeAmf0(encode(*v), options);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(*again, *v);
  }
  releaseGraph(*v);
  releaseGraph(built);
}

// Test names may hold only letters, digits and underscores, so "objects/a-b.bin" becomes
// "objects_a_b_bin". Two files must not end up with the same name, which gtest refuses. The cast
// is needed because isalnum is undefined for negative values.
INSTANTIATE_TEST_SUITE_P(Amf, VectorCorpus, testing::ValuesIn(corpus()), [](const auto& param) {
  std::string name = param.param.file;
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

TEST(VectorCorpus, CoversTheWholeDirectory) {
  // A corpus that failed to load would otherwise pass with no cases at all.
  EXPECT_FALSE(corpus().empty());
}

// Decodes without options, so the standard registry is used and not the one of this test. The last
// check shows that a collection referred to twice is still one array after unwrapping.
TEST(VectorCorpus, StandardRegistryUnwrapsArrayCollections) {
  AmfResult<Value> v = decodeAmf3(readFile(vectorsDir() + "objects/amf3-complex-array-collection.bin"));
  ASSERT_TRUE(v.ok()) << v.error();
  ASSERT_EQ(v->size(), 3u);
  EXPECT_EQ(v->at(0), Value::array({"foo", "bar"}));
  EXPECT_EQ(v->at(1).at(1).get("foo").toString(), "asdf");
  EXPECT_TRUE(v->at(1).same(v->at(2)));
}

// With the test registry this class decodes; without it the error must name the class, so that a
// user can tell what is missing.
TEST(VectorCorpus, UnknownExternalizableClassIsAnError) {
  AmfResult<Value> v = decodeAmf3(readFile(vectorsDir() + "objects/amf3-externalizable.bin"));
  ASSERT_FALSE(v.ok());
  EXPECT_NE(v.error().find("ExternalizableTest"), std::string::npos) << v.error();
  EXPECT_FALSE(readPacket(readFile(vectorsDir() + "packets/blaze-response.bin")).ok());
}

}  // namespace
}  // namespace rt

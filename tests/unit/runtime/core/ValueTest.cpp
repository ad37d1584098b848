/*
 * Pins down the script-like value type and the copying between it and plain structs. Numbers and
 * strings convert by fixed rules, arrays and objects keep a defined member order, and copying a
 * value that holds an object shares that object. The record cases build on this: a field table
 * pairs keys with struct members, and the value conversions bring each source member to the
 * field's type.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/Record.h"
#include "runtime/core/Value.h"

using rt::Value;

// The rows sit on both sides of the switch to exponent form: 0.000001 stays plain while 1e-7 does
// not, and 123456789012345678901 stays plain while 1e21 becomes 1e+21. That long integer ends in
// zeros because a double cannot tell its last digits apart. Negative zero loses its sign.
TEST(Value, NumbersShowWithoutTrailingFraction) {
  struct Case {
    Value v;
    const char* text;
  } cases[] = {
      {Value(101), "101"},
      {Value(101.0), "101"},
      {Value(3.5), "3.5"},
      {Value(-0.25), "-0.25"},
      {Value(0.1), "0.1"},
      {Value(1e21), "1e+21"},
      {Value(123456789012.0), "123456789012"},
      {Value(), ""},
      {Value::null(), ""},
      {Value(true), "true"},
      {Value("abc"), "abc"},
      {Value(0.000001), "0.000001"},
      {Value(1e-7), "1e-7"},
      {Value(1.2345e-5), "0.000012345"},
      {Value(-1.5e300), "-1.5e+300"},
      {Value(123456789.125), "123456789.125"},
      {Value(-0.0), "0"},
      {Value(123456789012345678901.0), "123456789012345680000"},
      {Value(std::nan("")), "NaN"},
      {Value(4294967296.5), "4294967296.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.toString(), c.text);
}

// Fractions are cut toward zero, so -3.9 gives -3 and not -4. Text must parse as a whole: spaces
// around 7 are accepted, but 12abc gives 0. 4294967297 is 2^32 + 1 and wraps to 1 instead of being
// clamped.
TEST(Value, IntegerConversionCutsFractionAndUnparsableGivesZero) {
  struct Case {
    Value v;
    std::int32_t i;
  } cases[] = {
      {Value(3.9), 3},          {Value(-3.9), -3},        {Value("42"), 42},   {Value(" 7 "), 7},
      {Value("4.8"), 4},        {Value("abc"), 0},        {Value("12abc"), 0}, {Value(), 0},
      {Value::null(), 0},       {Value(true), 1},         {Value(""), 0},      {Value("0x1F"), 31},
      {Value(4294967297.0), 1}, {Value(std::nan("")), 0}, {Value(1e300), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.toInt(), c.i) << c.v.toString();
}

TEST(Value, ArraysKeepDenseAndAssociativeParts) {
  Value a = Value::array({Value(1), Value("two")});
  a.set("2", Value(3));       // just past the dense part: appended there
  a.set("name", Value("x"));  // associative
  a.set("7", Value(8));       // a gap: associative
  ASSERT_EQ(a.asArray()->dense.size(), 3u);
  EXPECT_EQ(a.get("1").toString(), "two");
  EXPECT_EQ(a.get("name").toString(), "x");
  EXPECT_EQ(a.get("7").toInt(), 8);
  EXPECT_TRUE(a.get("missing").isUndefined());
  // Both parts count: indexes 0 to 2 in the dense part plus name and 7.
  EXPECT_EQ(a.size(), 5u);
  std::vector<std::string> keys;
  a.forEach([&](const std::string& k, const Value&) { keys.push_back(k); });
  // Dense entries come first, then the associative ones in the order they were set, so name
  // precedes 7 although 7 looks like an index.
  EXPECT_EQ(keys, (std::vector<std::string>{"0", "1", "2", "name", "7"}));
}

TEST(Value, SealedMembersComeFirstAndDynamicOnesKeepTheirOrder) {
  Value v = Value::object("kx.Record");
  // o refers to the object v holds, so the names set here and the clear further down are seen
  // through v.
  rt::Object& o = *v.asObject();
  o.sealedNames = {"id", "name"};
  v.set("extra", 1);
  v.set("name", "张三");  // a sealed name takes its slot even when set before the ones ahead of it
  v.set("id", 7);
  // Setting an existing dynamic member overwrites it in place, so the size stays 3.
  v.set("extra", 2);
  std::vector<std::string> keys;
  v.forEach([&](const std::string& k, const Value&) { keys.push_back(k); });
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "extra"}));
  EXPECT_EQ(v.size(), 3u);
  EXPECT_EQ(v.get("name").toString(), "张三");
  EXPECT_EQ(v.get("extra").toInt(), 2);

  Value partial = Value::object("kx.Record");
  partial.asObject()->sealedNames = {"id", "name"};
  partial.set("id", 7);
  EXPECT_FALSE(partial.has("name"));  // a sealed member never given a value is absent
  EXPECT_EQ(partial.size(), 1u);

  o.clear();
  EXPECT_EQ(v.size(), 0u);
  // Clearing drops the values but keeps the sealed names.
  EXPECT_EQ(o.sealedNames.size(), 2u);
}

TEST(Value, ComplexValuesAreSharedByReference) {
  Value o = Value::object("Foo");
  Value alias = o;
  alias.set("x", Value(1));
  EXPECT_EQ(o.get("x").toInt(), 1);
  EXPECT_TRUE(o.same(alias));
  Value copy = Value::object("Foo");
  copy.set("x", Value(1));
  EXPECT_FALSE(o.same(copy));
  // Equality compares contents, whereas same asks whether both handles refer to one object.
  EXPECT_EQ(o, copy);
}

// Comparing the self members of a and b asks the question already being answered, so a plain
// recursive comparison would never end. Taking a pair that is already under comparison as equal
// gives the expected result.
TEST(Value, DeepEqualityTerminatesOnCycles) {
  Value a = Value::object();
  a.set("self", a);
  Value b = Value::object();
  b.set("self", b);
  EXPECT_EQ(a, b);
  // Break the cycles so the shared pointers are released.
  a.asObject()->clear();
  b.asObject()->clear();
}

namespace {
// The defaults of id and name are neither zero nor empty, so a field the copy left alone can be
// told from one it filled with an empty value.
struct Sample {
  std::int32_t id = -1;
  std::string name = "keep";
  double rate = 0;
  bool on = false;
  std::int64_t big = 0;
  static const rt::FieldTable<Sample>& fields() {
    static const rt::FieldTable<Sample> t{{"id", &Sample::id},
                                          {"name", &Sample::name},
                                          {"rate", &Sample::rate},
                                          {"on", &Sample::on},
                                          {"big", &Sample::big}};
    return t;
  }
};
}  // namespace

TEST(Record, CopyTakesDeclaredKeysConvertedAndKeepsOthers) {
  Value src = Value::object();
  src.set("id", Value("12.7"));
  src.set("rate", Value("2.5"));
  src.set("on", Value(1));
  src.set("big", Value(5000000000.0));
  src.set("unknown", Value("ignored"));
  Sample s;
  rt::copyFields(src, s);
  EXPECT_EQ(s.id, 12);
  EXPECT_EQ(s.name, "keep");
  EXPECT_DOUBLE_EQ(s.rate, 2.5);
  EXPECT_TRUE(s.on);
  // 5000000000 does not fit in 32 bits, so a detour through a 32-bit integer would show here.
  EXPECT_EQ(s.big, 5000000000);
  Value back = rt::toValue(s);
  EXPECT_EQ(back.get("id").toInt(), 12);
  EXPECT_EQ(back.get("big").toString(), "5000000000");
}

TEST(Record, ObjectsSharingNamesAndObjectsChangedLaterCopyTheirOwnMembers) {
  // Objects of one name list, as a decoded list's records are, then one of another order, then
  // a record that gains a member after it was copied once.
  Value first = Value::object();
  first.set("id", 1);
  first.set("name", "a");
  Value second = Value::object();
  // Values pair with names by position, so second gets id 2 and name b while using the name list
  // taken from first.
  second.asObject()->dynamicMembers = rt::MemberList(first.asObject()->dynamicMembers.names(), {Value(2), Value("b")});
  Value reordered = Value::object();
  reordered.set("name", "c");
  reordered.set("id", 3);
  struct Case {
    Value source;
    std::int32_t id;
    std::string name;
  };
  // reordered has name at position 0 and id at 1, the reverse of the others. Running second both
  // before and after it would expose a copy that reuses member positions found for another name
  // list.
  for (const Case& c : {Case{first, 1, "a"}, Case{second, 2, "b"}, Case{reordered, 3, "c"}, Case{second, 2, "b"}}) {
    Sample s;
    rt::copyFields(c.source, s);
    EXPECT_EQ(s.id, c.id);
    EXPECT_EQ(s.name, c.name);
  }
  // This adds a member after second was copied, so positions remembered from the earlier copies no
  // longer describe the whole object.
  second.set("rate", 4.5);
  Sample s;
  rt::copyFields(second, s);
  EXPECT_DOUBLE_EQ(s.rate, 4.5);
  EXPECT_FALSE(first.has("rate")) << "a shared name list is copied before it grows";
  Sample t;
  rt::copyFields(first, t);
  EXPECT_DOUBLE_EQ(t.rate, 0);
}

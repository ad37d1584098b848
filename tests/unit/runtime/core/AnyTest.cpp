/*
 * Checks that one holder carries either a script value or a shared object, and that an object
 * comes back under its own type or a base of it. Null values and null pointers alike count as
 * holding nothing.
 */
#include <gtest/gtest.h>

#include "runtime/core/Any.h"

namespace {

struct Base {
  virtual ~Base() = default;
  int b = 1;
};
struct Other {
  virtual ~Other() = default;
  int o = 2;
};
struct Derived : Other, Base {};  // Base is not the first base: the pointer must be adjusted

TEST(Any, HoldsValuesOrSharedObjects) {
  EXPECT_TRUE(rt::Any().isNone());
  EXPECT_TRUE(rt::Any(rt::Value::null()).isNone());
  EXPECT_FALSE(rt::Any(false).isNone());
  EXPECT_EQ(rt::Any("UIShowTip").value().toString(), "UIShowTip");
  EXPECT_EQ(rt::Any(3.5).value().toString(), "3.5");
  rt::Any arr = rt::Value::array({1, 2});
  EXPECT_TRUE(arr.value().isArray());
  EXPECT_FALSE(arr.hasObject());
  EXPECT_TRUE(rt::Any(std::shared_ptr<Base>()).isNone());
}

TEST(Any, ObjectIsFoundAsItsOwnTypeOrAnyBase) {
  auto d = std::make_shared<Derived>();
  rt::Any a = d;
  EXPECT_EQ(a.get<Derived>(), d);
  std::shared_ptr<Base> asBase = a.get<Base>();
  ASSERT_NE(asBase, nullptr);
  // The expected address comes from static_cast, so a lookup that merely reinterpreted the stored
  // Derived pointer would fail here.
  EXPECT_EQ(asBase.get(), static_cast<Base*>(d.get()));
  EXPECT_EQ(asBase->b, 1);
  EXPECT_EQ(a.get<Other>()->o, 2);
  EXPECT_EQ(a.get<std::string>(), nullptr);
  EXPECT_TRUE(a.value().isUndefined());

  rt::Any copy = d;  // another holder of the same object
  EXPECT_TRUE(copy.same(a));
  // Identity is what counts: a second Derived with equal fields is still a different object.
  EXPECT_FALSE(copy.same(rt::Any(std::make_shared<Derived>())));
  EXPECT_EQ(rt::Any::of(std::string("x")).get<std::string>()->size(), 1u);
}

}  // namespace

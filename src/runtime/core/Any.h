#pragma once
// A holder for "any value": either a dynamic rt::Value or a shared C++ object (a mediator, a
// screen factory, a display object). Notification bodies, proxy data and mediator views use it,
// because the game passes both plain data and live objects through the same slots.
//
//   rt::Any a = 3;                          // a Value
//   rt::Any b = std::make_shared<Foo>();    // an object, shared
//   rt::Any c = rt::Any::of(Bar{...});      // an object copied into shared storage
//   b.get<FooBase>()                        // the object as FooBase (base classes work), or null
//
// Objects are held by shared_ptr: a body outlives the notification when a receiver keeps it.

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "runtime/core/Value.h"

namespace rt {

class Any {
 public:
  Any() = default;
  Any(Value v) : value_(std::move(v)) {}
  // Anything a Value can be made from (numbers, texts, booleans, Value pointers), but not
  // raw pointers, which would silently turn into booleans. The constraint leaves Any itself to
  // the copy and move constructors.
  // NOLINTBEGIN(bugprone-forwarding-reference-overload)
  template <class T>
  requires(std::is_constructible_v<Value, T> && !std::is_same_v<std::decay_t<T>, Value> &&
           !std::is_same_v<std::decay_t<T>, Any> &&
           (!std::is_pointer_v<std::decay_t<T>> || std::is_same_v<std::decay_t<T>, const char*>)) Any(T&& v)
      : value_(std::forward<T>(v)) {}
  // NOLINTEND(bugprone-forwarding-reference-overload)
  template <class T>
  requires(!std::is_constructible_v<Value, std::shared_ptr<T>>) Any(std::shared_ptr<T> object)
      : object_(std::const_pointer_cast<std::remove_const_t<T>>(std::move(object))),
        type_(&typeid(std::remove_const_t<T>)),
        thrower_(&throwAs<std::remove_const_t<T>>) {
    if (!object_) clearObject();
  }
  template <class T>
  requires(!std::is_same_v<std::remove_cv_t<T>, char>) Any(T* object)
  = delete;

  // Copies or moves `object` into new shared storage.
  template <class T>
  static Any of(T object) {
    return Any(std::make_shared<T>(std::move(object)));
  }

  // Neither an object nor a value other than undefined or null.
  bool isNone() const { return !object_ && value_.isNone(); }
  bool hasObject() const { return object_ != nullptr; }
  // The value; undefined when an object is held.
  const Value& value() const { return value_; }

  // The object as T when it is a T or derived from T, else null.
  template <class T>
  std::shared_ptr<T> get() const {
    if (!object_) return nullptr;
    if (*type_ == typeid(T)) return std::static_pointer_cast<T>(object_);
    // Base-class look-up through the exception machinery: the one portable way to ask whether
    // a pointer of an erased type converts to T*. Only taken when the exact type differs.
    try {
      thrower_(object_.get());
    } catch (T* p) {
      return std::shared_ptr<T>(object_, p);
    } catch (...) {
    }
    return nullptr;
  }
  template <class T>
  bool is() const {
    return get<T>() != nullptr;
  }
  // The same object (identity), or both without an object and with equal values.
  bool same(const Any& other) const {
    return object_ || other.object_ ? object_ == other.object_ : value_ == other.value_;
  }

 private:
  template <class T>
  static void throwAs(void* p) {
    throw static_cast<T*>(p);
  }
  void clearObject() {
    type_ = nullptr;
    thrower_ = nullptr;
  }

  Value value_;
  std::shared_ptr<void> object_;
  const std::type_info* type_ = nullptr;
  void (*thrower_)(void*) = nullptr;
};

}  // namespace rt

#pragma once
// Externalizable classes write their own body, so a reader can only decode the ones it knows
// by class name. The standard registry knows the Flex collection wrappers, which decode to the
// value they wrap; any other externalizable class is a decoding error.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace rt {

class Amf3Reader;
class Amf3Writer;

class ExternalRegistry {
 public:
  // Reads the body that follows the traits and returns the value the object stands for.
  using Reader = std::function<Value(Amf3Reader&)>;
  // Writes the body of an object of the class; objects of a class with a writer are sent as
  // externalizable.
  using Writer = std::function<void(Amf3Writer&, const Object&)>;

  void add(const std::string& className, Reader reader, Writer writer = {});
  const Reader* reader(std::string_view className) const;
  const Writer* writer(std::string_view className) const;

  // flex.messaging.io.ArrayCollection and mx.utils.ObjectProxy read as their content.
  static const ExternalRegistry& standard();

 private:
  struct Entry {
    Reader reader;
    Writer writer;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace rt

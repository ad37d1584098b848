#pragma once
// A gateway the test answers itself, as the loop would later answer a real one.

#include <string>
#include <vector>

#include "kx/base/net/AMFTransport.h"

namespace kxtest {

class FakeTransport : public AMFTransport {
 public:
  struct Sent {
    std::string target;
    std::vector<rt::Value> args;
    Handlers handlers;
  };
  explicit FakeTransport(std::vector<Sent>& sent) : sent_(sent) {}
  void call(const std::string& target, const std::vector<rt::Value>& args, Handlers handlers) override {
    sent_.push_back({target, args, std::move(handlers)});
  }

 private:
  std::vector<Sent>& sent_;
};

}  // namespace kxtest

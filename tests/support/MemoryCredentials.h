#pragma once
// A credential store in memory: what the client protects, a test can read.

#include <map>
#include <optional>
#include <string>

#include "runtime/io/CredentialStore.h"

namespace kxtest {

class MemoryCredentials : public rt::CredentialStore {
 public:
  bool store(const std::string& k, const std::string& s) override {
    secrets[k] = s;
    return true;
  }
  std::optional<std::string> load(const std::string& k) override {
    auto it = secrets.find(k);
    return it == secrets.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  bool erase(const std::string& k) override { return secrets.erase(k) > 0; }
  const char* kind() const override { return "memory"; }
  std::map<std::string, std::string> secrets;
};

}  // namespace kxtest

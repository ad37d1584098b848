#pragma once
// Credentials in the desktop's Secret Service (GNOME Keyring, KWallet) through libsecret.
// Every call runs against a deadline, so a keyring that hangs cannot freeze the client.

#include <optional>
#include <string>

#include "runtime/io/CredentialStore.h"

namespace rt {

class SecretServiceStore final : public CredentialStore {
 public:
  explicit SecretServiceStore(int timeoutMs) : timeoutMs_(timeoutMs) {}

  // Whether the session bus has a Secret Service running now. Never starts one and never
  // waits longer than `timeoutMs`; false without a session bus.
  static bool available(int timeoutMs);

  bool store(const std::string& key, const std::string& secret) override;
  std::optional<std::string> load(const std::string& key) override;
  bool erase(const std::string& key) override;
  const char* kind() const override { return "secret-service"; }

 private:
  int timeoutMs_;
};

}  // namespace rt

#pragma once
// Credentials in the desktop's Secret Service (GNOME Keyring, KWallet) through libsecret.
// Every call runs against a deadline, so a keyring that hangs cannot freeze the client.
// With a fallback store (the encrypted file), a secret the keyring cannot take goes there,
// and one the keyring lacks is looked up there, so a secret kept while the keyring was away
// is not lost when it comes back.

#include <memory>
#include <optional>
#include <string>

#include "runtime/io/CredentialStore.h"

namespace rt {

class SecretServiceStore final : public CredentialStore {
 public:
  explicit SecretServiceStore(int timeoutMs, std::unique_ptr<CredentialStore> fallback = {})
      : timeoutMs_(timeoutMs), fallback_(std::move(fallback)) {}

  // Whether the session bus has a Secret Service running now. Never starts one and never
  // waits longer than `timeoutMs`; false without a session bus.
  static bool available(int timeoutMs);

  bool store(const std::string& key, const std::string& secret) override;
  std::optional<std::string> load(const std::string& key) override;
  bool erase(const std::string& key) override;
  const char* kind() const override { return "secret-service"; }

 private:
  bool keyringStore(const std::string& key, const std::string& secret);
  std::optional<std::string> keyringLoad(const std::string& key);
  bool keyringErase(const std::string& key);

  int timeoutMs_;
  std::unique_ptr<CredentialStore> fallback_;
};

}  // namespace rt

#pragma once
// Credentials in a file, each secret sealed with AES-256-GCM under a random key kept in a
// separate key file (rights 0600, made at the first store). The key name is bound into each
// sealed entry, so entries cannot be swapped between keys. Both files are written atomically.

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/io/CredentialStore.h"

namespace rt {

class EncryptedFileStore final : public CredentialStore {
 public:
  EncryptedFileStore(std::filesystem::path dataFile, std::filesystem::path keyFile);

  bool store(const std::string& key, const std::string& secret) override;
  std::optional<std::string> load(const std::string& key) override;
  bool erase(const std::string& key) override;
  const char* kind() const override { return "encrypted-file"; }

 private:
  std::optional<std::string> readKey(bool create);

  std::filesystem::path dataFile_;
  std::filesystem::path keyFile_;
};

}  // namespace rt

#pragma once
// Protected storage for secrets such as a remembered password: never plain text on disk.
// open() picks the desktop's Secret Service when the session bus has one running (with the
// encrypted file behind it), else the encrypted file (EncryptedFileStore) alone, whose key
// lives in a separate file.
// KX_CREDENTIALS=file in the environment forces the file, for tests and headless machines.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace rt {

struct CredentialSettings {
  std::filesystem::path dataFile;  // empty: userDataDir()/credentials.dat
  std::filesystem::path keyFile;   // empty: userKeyDir()/credentials.key
  bool allowSecretService = true;
  int timeoutMs = 2000;  // the longest a Secret Service call may hold up the client
};

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // Each returns false or nothing on failure, which is logged without the secret.
  virtual bool store(const std::string& key, const std::string& secret) = 0;
  virtual std::optional<std::string> load(const std::string& key) = 0;
  virtual bool erase(const std::string& key) = 0;
  // "secret-service" or "encrypted-file", for log lines and tests.
  virtual const char* kind() const = 0;

  static std::unique_ptr<CredentialStore> open(CredentialSettings settings = {});
};

}  // namespace rt

/*
 * Picks the credential store to use, after filling in default paths for those left empty.
 */
#include "runtime/io/CredentialStore.h"

#include <cstdlib>
#include <cstring>

#include "runtime/io/EncryptedFileStore.h"
#include "runtime/io/Paths.h"
#include "runtime/io/SecretServiceStore.h"

namespace rt {

std::unique_ptr<CredentialStore> CredentialStore::open(CredentialSettings s) {
  const char* force = std::getenv("KX_CREDENTIALS");
  const bool fileOnly = force && std::strcmp(force, "file") == 0;
  if (s.dataFile.empty()) s.dataFile = userDataDir() / "credentials.dat";
  if (s.keyFile.empty()) s.keyFile = userKeyDir() / "credentials.key";
  auto file = std::make_unique<EncryptedFileStore>(s.dataFile, s.keyFile);
  // The probe comes last, so a setting or the environment can rule it out without a call. The file
  // store then moves in behind the service.
  if (s.allowSecretService && !fileOnly && SecretServiceStore::available(s.timeoutMs))
    return std::make_unique<SecretServiceStore>(s.timeoutMs, std::move(file));
  return file;
}

}  // namespace rt

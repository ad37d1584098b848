/*
 * Keeps accounts in a map by name and checks passwords against salted PBKDF2 hashes. create and
 * signIn share hashPassword and randomToken, and restore refills the map from saved accounts while
 * keeping new ids clear of the old ones.
 */
#include "standin/Accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace standin {

namespace {

// The count isn't stored with an account, so changing it makes existing hashes stop matching.
constexpr int kIterations = 20000;

std::string toHex(const unsigned char* b, int n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < n; ++i) s += {digits[b[i] >> 4], digits[b[i] & 15]};
  return s;
}

// The salt goes in as its hex text, not as decoded bytes. The 32-byte result becomes 64 hex
// digits.
std::string hashPassword(const std::string& password, const std::string& salt) {
  unsigned char out[32];
  if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                         reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                         kIterations, EVP_sha256(), sizeof out, out))
    throw std::runtime_error("password hashing failed");
  return toHex(out, sizeof out);
}

}  // namespace

std::string randomToken(int bytes) {
  unsigned char b[64];
  if (bytes > 64 || RAND_bytes(b, bytes) != 1) throw std::runtime_error("no random bytes");
  return toHex(b, bytes);
}

const Account* Accounts::create(const std::string& name, const std::string& password) {
  if (byName_.count(name)) return nullptr;
  Account a;
  a.id = std::to_string(nextId_++);
  a.name = name;
  a.salt = randomToken();
  a.hash = hashPassword(password, a.salt);
  // Map nodes don't move, so the returned pointer stays good until the account is erased or the
  // map is cleared.
  return &byName_.emplace(name, std::move(a)).first->second;
}

const Account* Accounts::signIn(const std::string& name, const std::string& password) {
  auto it = byName_.find(name);
  if (it == byName_.end()) {
    hashPassword(password, "no such account");  // same cost either way: no timing hint
    return nullptr;
  }
  std::string h = hashPassword(password, it->second.salt);
  // CRYPTO_memcmp reads the same length from both sides, so the sizes must be compared first.
  if (h.size() != it->second.hash.size() || CRYPTO_memcmp(h.data(), it->second.hash.data(), h.size()) != 0)
    return nullptr;
  it->second.session = randomToken();
  return &it->second;
}

void Accounts::restore(Account a) {
  // Restoring id "10007" makes the next new id at least 10008.
  nextId_ = std::max(nextId_, std::atoi(a.id.c_str()) + 1);
  // Copied first, because the move below takes a.name along with the rest.
  std::string name = a.name;
  byName_[name] = std::move(a);
}

const Account* Accounts::byId(const std::string& id) const {
  for (const auto& [n, a] : byName_)
    if (a.id == id) return &a;
  return nullptr;
}

const Account* Accounts::byName(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

}  // namespace standin

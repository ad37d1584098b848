/*
 * Keeps secrets in a JSON file, each encrypted on its own under one key from a second file.
 * store() gets or makes the key, seals the secret, encodes it as base64 and rewrites the whole
 * document; load() goes the other way and never makes a key. Nothing is cached: the files are read
 * again on each call that needs them. Sealing also covers the entry's name, so an entry opens only
 * under the name it was stored with.
 */
#include "runtime/io/EncryptedFileStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "runtime/core/Log.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/Paths.h"

namespace rt {

namespace {

using nlohmann::json;

// These sizes and the version byte fix the layout of stored entries; changing one makes existing
// entries unreadable.
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr unsigned char kVersion = 1;

// Frees the context on every return. The free accepts null, so a failed allocation needs only the
// check of ctx before use.
struct CipherCtx {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

// Wipes a key when it goes out of scope.
struct KeyBytes {
  std::string bytes;
  ~KeyBytes() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

// Authenticated with the entry but not stored in it: unseal() rebuilds it from the name asked for.
// A change to this text makes existing entries fail.
std::string aad(const std::string& name) { return "kxfilm credential\n" + name; }

// The result is version (1 byte), nonce (12), ciphertext (as long as the secret) and tag (16). An
// 8-byte secret gives 37 bytes.
std::optional<std::string> seal(const std::string& key, const std::string& name, const std::string& plain) {
  std::string out(1 + kNonceSize, '\0');
  out[0] = static_cast<char>(kVersion);
  auto* nonce = reinterpret_cast<unsigned char*>(&out[1]);
  // Drawn anew for each call, since GCM loses its protection when a nonce repeats under the same
  // key.
  if (RAND_bytes(nonce, kNonceSize) != 1) return std::nullopt;
  CipherCtx c;
  int len = 0;
  const std::string a = aad(name);
  std::string body(plain.size() + 16, '\0');
  auto* k = reinterpret_cast<const unsigned char*>(key.data());
  // The order matters: cipher first, then the nonce length, then key and nonce. The update with a
  // null output feeds in the name, which has to come before any secret bytes.
  if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
      EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, k, nonce) != 1 ||
      EVP_EncryptUpdate(c.ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(a.data()), int(a.size())) != 1)
    return std::nullopt;
  int n = 0;
  if (EVP_EncryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(body.data()), &n,
                        reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size())) != 1)
    return std::nullopt;
  int fin = 0;
  if (EVP_EncryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(body.data()) + n, &fin) != 1) return std::nullopt;
  body.resize(static_cast<std::size_t>(n) + static_cast<std::size_t>(fin));
  unsigned char tag[kTagSize];
  // The tag exists only after the final step.
  if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) != 1) return std::nullopt;
  out += body;
  out.append(reinterpret_cast<const char*>(tag), kTagSize);
  return out;
}

std::optional<std::string> unseal(const std::string& key, const std::string& name, const std::string& sealed) {
  // The shortest valid entry is 29 bytes, that of an empty secret. Checking this first keeps the
  // length subtraction below from wrapping.
  if (sealed.size() < 1 + kNonceSize + kTagSize || static_cast<unsigned char>(sealed[0]) != kVersion)
    return std::nullopt;
  auto* nonce = reinterpret_cast<const unsigned char*>(&sealed[1]);
  const std::string body = sealed.substr(1 + kNonceSize, sealed.size() - 1 - kNonceSize - kTagSize);
  std::string tag = sealed.substr(sealed.size() - kTagSize);
  CipherCtx c;
  int len = 0;
  const std::string a = aad(name);
  auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
      EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, k, nonce) != 1 ||
      EVP_DecryptUpdate(c.ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(a.data()), int(a.size())) != 1)
    return std::nullopt;
  std::string plain(body.size() + 16, '\0');
  int n = 0;
  if (EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(plain.data()), &n,
                        reinterpret_cast<const unsigned char*>(body.data()), int(body.size())) != 1 ||
      EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1)
    return std::nullopt;
  // The final call compares the tag; until it succeeds the decrypted bytes are unproven, so on
  // failure they are wiped and not returned.
  int fin = 0;
  if (EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(plain.data()) + n, &fin) != 1) {
    OPENSSL_cleanse(plain.data(), plain.size());
    return std::nullopt;  // wrong key or altered entry
  }
  plain.resize(static_cast<std::size_t>(n) + static_cast<std::size_t>(fin));
  return plain;
}

std::string toBase64(const std::string& bin) {
  // EVP_EncodeBlock adds a terminating zero that its result does not count, hence the extra byte
  // that the resize drops.
  std::string out(4 * ((bin.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bin.data()), int(bin.size()));
  out.resize(std::size_t(n));
  return out;
}

std::optional<std::string> fromBase64(const std::string& text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as decoded bytes. A 37-byte entry is 52 characters ending in
  // two "=", which decode to 39; taking off 2 restores 37. The min keeps the size from going below
  // zero.
  std::size_t pad = text.size() - text.find_last_not_of('=') - 1;
  out.resize(std::size_t(n) - std::min<std::size_t>(pad, std::size_t(n)));
  return out;
}

// A file that cannot be read counts as empty without a log line, which is the normal state before
// the first store. Parsing runs with exceptions off, so bad JSON comes back as a discarded value.
json readEntries(const std::filesystem::path& file) {
  std::optional<std::string> text = readWholeFile(file);
  if (!text) return json::object();
  json doc = json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("entries") || !doc["entries"].is_object()) {
    logLine("credentials: " + file.string() + " is damaged; its entries are ignored");
    return json::object();
  }
  return doc["entries"];
}

// The directory is made first because the temporary file is created in it too.
bool writeEntries(const std::filesystem::path& file, const json& entries) {
  if (file.has_parent_path() && !makePrivateDir(file.parent_path())) {
    logLine("credentials: cannot create " + file.parent_path().string());
    return false;
  }
  std::string error;
  json doc{{"format", 1}, {"entries", entries}};
  if (!writeFileAtomically(file, doc.dump(1), 0600, &error)) {
    logLine("credentials: " + error);
    return false;
  }
  return true;
}

}  // namespace

EncryptedFileStore::EncryptedFileStore(std::filesystem::path dataFile, std::filesystem::path keyFile)
    : dataFile_(std::move(dataFile)), keyFile_(std::move(keyFile)) {}

// With `create` a missing or unusable key is replaced by a new one; without it the result is
// nothing, since a new key could not open existing entries.
std::optional<std::string> EncryptedFileStore::readKey(bool create) {
  std::error_code ec;
  if (std::filesystem::exists(keyFile_, ec)) {
    struct stat st {};
    // The mask picks the rights of group and others: 0644 leaves 044 and is narrowed, 0600 leaves
    // 0.
    if (::stat(keyFile_.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
      ::chmod(keyFile_.c_str(), 0600);  // someone widened the rights: narrow them again
      logLine("credentials: key file " + keyFile_.string() + " was readable by others; rights set to 0600");
    }
    std::optional<std::string> key = readWholeFile(keyFile_);
    if (key && key->size() == kKeySize) return key;
    // The wrong length makes it useless as a key, but it may hold part of one, so it is wiped.
    if (key) OPENSSL_cleanse(key->data(), key->size());
    if (!create) return std::nullopt;
    // The old file is renamed, not deleted. Entries sealed under the old key will not open with
    // the new one.
    std::filesystem::path aside = keyFile_;
    aside += ".damaged";
    std::filesystem::rename(keyFile_, aside, ec);
    logLine("credentials: key file " + keyFile_.string() + " is damaged; set aside, a new key is made");
  }
  if (!create) return std::nullopt;
  std::string key(kKeySize, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), int(kKeySize)) != 1) return std::nullopt;
  std::string error;
  if ((keyFile_.has_parent_path() && !makePrivateDir(keyFile_.parent_path())) ||
      !writeFileAtomically(keyFile_, key, 0600, &error)) {
    logLine("credentials: cannot write key file " + keyFile_.string() + " " + error);
    OPENSSL_cleanse(key.data(), key.size());
    return std::nullopt;
  }
  return key;
}

bool EncryptedFileStore::store(const std::string& name, const std::string& secret) {
  std::optional<std::string> k = readKey(true);
  if (!k) return false;
  // Takes over the key so that it is wiped on every return below.
  KeyBytes key{std::move(*k)};
  std::optional<std::string> sealed = seal(key.bytes, name, secret);
  if (!sealed) {
    logLine("credentials: encryption failed");
    return false;
  }
  json entries = readEntries(dataFile_);
  // Sealed bytes are arbitrary binary, which a JSON string cannot hold, hence base64. An entry of
  // the same name is replaced.
  entries[name] = toBase64(*sealed);
  return writeEntries(dataFile_, entries);
}

std::optional<std::string> EncryptedFileStore::load(const std::string& name) {
  json entries = readEntries(dataFile_);
  auto it = entries.find(name);
  // Looked up before the key is read, so asking for an unknown name neither touches the key file
  // nor logs a key problem.
  if (it == entries.end() || !it->is_string()) return std::nullopt;
  std::optional<std::string> k = readKey(false);
  if (!k) {
    logLine("credentials: no usable key for " + dataFile_.string());
    return std::nullopt;
  }
  KeyBytes key{std::move(*k)};
  std::optional<std::string> sealed = fromBase64(it->get<std::string>());
  // Bad base64, a wrong key and an altered entry all end in the same result, and the log names
  // only the entry.
  std::optional<std::string> plain = sealed ? unseal(key.bytes, name, *sealed) : std::nullopt;
  if (!plain) logLine("credentials: entry \"" + name + "\" cannot be decrypted; ignored");
  return plain;
}

bool EncryptedFileStore::erase(const std::string& name) {
  json entries = readEntries(dataFile_);
  // An absent name counts as erased, and the file is not rewritten. No key is needed to erase.
  if (!entries.contains(name)) return true;
  entries.erase(name);
  return writeEntries(dataFile_, entries);
}

}  // namespace rt

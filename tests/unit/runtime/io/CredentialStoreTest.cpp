/*
 * Checks how secrets are kept on disk: sealed in a data file with the key in a separate one,
 * narrow file rights, refusal of altered entries, and the fallback to these files when no session
 * bus answers. The fixture gives each test its own directories and captures the log, so tests can
 * also look for leaked secrets in it. Stores are created anew for each call, which makes a load
 * depend on what was really written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "runtime/core/Log.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/CredentialStore.h"
#include "runtime/io/EncryptedFileStore.h"
#include "runtime/io/SecretServiceStore.h"
#include "support/TempDir.h"

namespace {

using kxtest::TempDir;

class CredentialFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The sink writes into this fixture, so TearDown has to put the old one back before the
    // fixture is destroyed.
    old_ = rt::setLogSink([this](std::string_view l) { log.emplace_back(l); });
  }
  void TearDown() override { rt::setLogSink(std::move(old_)); }
  // Data and key live in different directories, and the key's subdirectory "k" does not exist
  // until a store creates it. Every call gives a new object on the same two paths.
  rt::EncryptedFileStore store() {
    return rt::EncryptedFileStore(data.path() / "credentials.dat", keys.path() / "k/credentials.key");
  }

  TempDir data, keys;
  std::vector<std::string> log;

 private:
  rt::LogSink old_;
};

// Gives the permission bits alone. A file that cannot be examined gives 0, which matches none of
// the expected rights.
unsigned rights(const std::filesystem::path& p) {
  struct stat st {};
  return stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

TEST_F(CredentialFiles, RoundTripWithoutPlainTextOnDisk) {
  const std::string password = "Pa55word-secret";
  EXPECT_FALSE(store().load("user_pass"));
  ASSERT_TRUE(store().store("user_pass", password));
  ASSERT_TRUE(store().store("other", password));
  EXPECT_EQ(store().load("user_pass"), password);
  EXPECT_EQ(store().load("other"), password);

  const auto dataFile = data.path() / "credentials.dat";
  const auto keyFile = keys.path() / "k/credentials.key";
  std::string onDisk = *rt::readWholeFile(dataFile);
  EXPECT_EQ(onDisk.find(password), std::string::npos);
  EXPECT_EQ(onDisk.find("UGE1NXdvcmQtc2VjcmV0"), std::string::npos);  // nor its base64
  EXPECT_EQ(rt::readWholeFile(keyFile)->find(password), std::string::npos);
  EXPECT_EQ(rights(keyFile), 0600u);
  EXPECT_EQ(rights(dataFile), 0600u);
  // The directory made for the key is closed to other users as well, not just the file in it.
  EXPECT_EQ(rights(keyFile.parent_path()), 0700u);

  // The same secret seals differently each time (fresh nonces).
  ASSERT_TRUE(store().store("other", password));
  EXPECT_NE(*rt::readWholeFile(dataFile), onDisk);

  // Erasing one name must leave the others readable, although they share the file.
  EXPECT_TRUE(store().erase("user_pass"));
  EXPECT_FALSE(store().load("user_pass"));
  EXPECT_EQ(store().load("other"), password);
  for (const std::string& line : log) EXPECT_EQ(line.find(password), std::string::npos);
}

TEST_F(CredentialFiles, TamperedMovedOrUnkeyedEntriesAreRefused) {
  ASSERT_TRUE(store().store("user_pass", "first"));
  ASSERT_TRUE(store().store("other", "second"));
  const auto dataFile = data.path() / "credentials.dat";
  std::string doc = *rt::readWholeFile(dataFile);

  // An entry moved under another name does not open: the name is sealed in.
  std::string a = doc.substr(doc.find("\"other\": \"") + 10);
  a = a.substr(0, a.find('"'));
  // The 14 is the length of the name in quotes, the colon, the space and the value's opening
  // quote, so b starts at the sealed value; the 10 used for "other" is counted the same way. Both
  // depend on the file having a space after the colon.
  std::string b = doc.substr(doc.find("\"user_pass\": \"") + 14);
  b = b.substr(0, b.find('"'));
  std::string swapped = doc;
  // The value put in is itself intact and sealed with the same key, so only its tie to the name
  // can make the load fail.
  swapped.replace(swapped.find(b), b.size(), a);
  ASSERT_TRUE(rt::writeFileAtomically(dataFile, swapped));
  EXPECT_FALSE(store().load("user_pass"));

  std::string flipped = doc;
  // Flips a single bit a few characters into the value. One changed bit must be enough for
  // refusal, instead of giving back a slightly different secret.
  flipped[flipped.find(b) + 8] ^= 1;
  ASSERT_TRUE(rt::writeFileAtomically(dataFile, flipped));
  EXPECT_FALSE(store().load("user_pass"));

  // The original document goes back first, so the missing key is the only thing left that can make
  // the load fail.
  ASSERT_TRUE(rt::writeFileAtomically(dataFile, doc));
  std::filesystem::remove(keys.path() / "k/credentials.key");
  EXPECT_FALSE(store().load("user_pass"));
  EXPECT_FALSE(log.empty());
}

TEST_F(CredentialFiles, WidenedKeyRightsAreNarrowed) {
  ASSERT_TRUE(store().store("user_pass", "x"));
  const auto keyFile = keys.path() / "k/credentials.key";
  // Lets everyone read the key. Loading must still work and bring the rights back to the owner
  // alone.
  chmod(keyFile.c_str(), 0644);
  EXPECT_EQ(store().load("user_pass"), "x");
  EXPECT_EQ(rights(keyFile), 0600u);
}

// Points the session bus at a socket that does not exist, for the length of a test.
class NoSessionBus : public CredentialFiles {
 protected:
  void SetUp() override {
    CredentialFiles::SetUp();
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Remembers whether the variable was set at all, because TearDown must remove it again if it
    // was not, and not leave it set to an empty value.
    had_ = old != nullptr;
    if (had_) saved_ = old;
    // The path is inside the test's own temporary directory, so no bus can be listening there.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (data.path() / "no-bus").string()).c_str(), 1);
  }
  void TearDown() override {
    if (had_)
      setenv("DBUS_SESSION_BUS_ADDRESS", saved_.c_str(), 1);
    else
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The environment is restored first, then the base class gives back the log sink.
    CredentialFiles::TearDown();
  }

 private:
  bool had_ = false;
  std::string saved_;
};

TEST_F(NoSessionBus, OpenFallsBackToTheFile) {
  EXPECT_FALSE(rt::SecretServiceStore::available(500));
  // With no bus to reach, open has to choose the file store, and the two paths given here are
  // where it keeps its data and key.
  auto s = rt::CredentialStore::open({data.path() / "c.dat", keys.path() / "c.key"});
  EXPECT_STREQ(s->kind(), "encrypted-file");
  ASSERT_TRUE(s->store("user_pass", "pw"));
  EXPECT_EQ(s->load("user_pass"), "pw");
  EXPECT_TRUE(std::filesystem::exists(keys.path() / "c.key"));
}

TEST_F(NoSessionBus, KeyringThatCannotBeReachedLeavesTheSecretInTheFile) {
  // The fallback handed over uses the same paths as the fixture's store(), so the file can be read
  // directly below to see where the secret went.
  rt::SecretServiceStore keyring(500, std::make_unique<rt::EncryptedFileStore>(store()));
  ASSERT_TRUE(keyring.store("user_pass", "pw-123"));
  EXPECT_EQ(keyring.load("user_pass"), "pw-123");
  EXPECT_EQ(store().load("user_pass"), "pw-123");
  for (const std::string& line : log) EXPECT_EQ(line.find("pw-123"), std::string::npos);
}

}  // namespace

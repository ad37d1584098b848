#pragma once
// The account service's store: names with salted, slow password hashes, and the session
// each successful sign-in hands out.

#include <map>
#include <optional>
#include <string>

namespace standin {

struct Account {
  std::string id;  // the `account` the service answers
  std::string name;
  std::string salt;
  std::string hash;
  std::string session;  // the last session handed out
};

class Accounts {
 public:
  // Returns the new account, or nothing when the name is taken.
  const Account* create(const std::string& name, const std::string& password);
  // Checks name and password; on success hands out a new session.
  const Account* signIn(const std::string& name, const std::string& password);
  const Account* byId(const std::string& id) const;
  const Account* byName(const std::string& name) const;
  void clear() { byName_.clear(); }
  const std::map<std::string, Account>& all() const { return byName_; }
  // Puts back an account read from a state file.
  void restore(Account a);

 private:
  std::map<std::string, Account> byName_;
  int nextId_ = 10001;
};

// Random bytes as lowercase hex, for sessions and salts.
std::string randomToken(int bytes = 16);

}  // namespace standin

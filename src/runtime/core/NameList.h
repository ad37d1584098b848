#pragma once
// An immutable list of names that copies share. Objects decoded from one set of class traits
// all refer to the same list, so a reply of thousands of records copies the names once.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class NameList {
 public:
  NameList() = default;
  NameList(std::vector<std::string> names)
      : names_(names.empty() ? nullptr : std::make_shared<const std::vector<std::string>>(std::move(names))) {}
  NameList(std::initializer_list<std::string> names) : NameList(std::vector<std::string>(names)) {}

  const std::vector<std::string>& names() const { return names_ ? *names_ : none(); }
  operator const std::vector<std::string>&() const { return names(); }

  std::size_t size() const { return names().size(); }
  bool empty() const { return names().empty(); }
  const std::string& operator[](std::size_t i) const { return names()[i]; }
  auto begin() const { return names().begin(); }
  auto end() const { return names().end(); }

  // Whether both share one list: then they are equal without comparing names.
  bool sharedWith(const NameList& other) const { return names_ == other.names_; }

  friend bool operator==(const NameList& a, const NameList& b) { return a.sharedWith(b) || a.names() == b.names(); }
  friend bool operator==(const NameList& a, const std::vector<std::string>& b) { return a.names() == b; }

 private:
  static const std::vector<std::string>& none() {
    static const std::vector<std::string> kNone;
    return kNone;
  }
  std::shared_ptr<const std::vector<std::string>> names_;
};

}  // namespace rt

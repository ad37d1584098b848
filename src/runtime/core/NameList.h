#pragma once
// A list of names that copies share. Objects decoded from one set of class traits, or with the
// same dynamic members in the same order, all refer to the same list, so a reply of thousands
// of records keeps one copy of their names. Appending to a shared list copies it first.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class NameList {
 public:
  NameList() = default;
  NameList(std::vector<std::string> names)
      : names_(names.empty() ? nullptr : std::make_shared<std::vector<std::string>>(std::move(names))) {}
  NameList(std::initializer_list<std::string> names) : NameList(std::vector<std::string>(names)) {}

  const std::vector<std::string>& names() const { return names_ ? *names_ : none(); }
  operator const std::vector<std::string>&() const { return names(); }

  std::size_t size() const { return names_ ? names_->size() : 0; }
  bool empty() const { return size() == 0; }
  const std::string& operator[](std::size_t i) const { return (*names_)[i]; }
  auto begin() const { return names().begin(); }
  auto end() const { return names().end(); }

  // Appends a name; a list that others share is copied first, so they keep theirs.
  void push_back(std::string_view name) {
    if (!names_) {
      names_ = std::make_shared<std::vector<std::string>>();
    } else if (names_.use_count() > 1) {
      names_ = std::make_shared<std::vector<std::string>>(*names_);
    }
    names_->emplace_back(name);
  }

  // Whether both share one list: then they are equal without comparing names.
  bool sharedWith(const NameList& other) const { return names_ == other.names_; }

  friend bool operator==(const NameList& a, const NameList& b) { return a.sharedWith(b) || a.names() == b.names(); }
  friend bool operator==(const NameList& a, const std::vector<std::string>& b) { return a.names() == b; }

 private:
  static const std::vector<std::string>& none() {
    static const std::vector<std::string> kNone;
    return kNone;
  }
  // Never changed while shared.
  std::shared_ptr<std::vector<std::string>> names_;
};

}  // namespace rt

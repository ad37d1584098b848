#pragma once
// The set of characters an input field accepts, written as a Flash-like runtime writes it:
// "0-9a-z" allows those ranges, a leading "^" allows everything except what follows, a later
// "^" switches between allowing and excluding, and "\" takes the next character literally.
// An empty text allows everything.

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class TextRestrict {
 public:
  TextRestrict() = default;
  explicit TextRestrict(std::string_view spec);
  bool allows(char32_t c) const;
  const std::string& spec() const { return spec_; }

 private:
  struct Rule {
    bool include;
    char32_t lo, hi;
  };
  std::string spec_;
  std::vector<Rule> rules_;
  bool defaultAllow_ = true;
};

}  // namespace rt

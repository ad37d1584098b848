/*
 * Compiles a restrict text into ordered ranges once, so that checking a typed character is a
 * simple scan.
 */
#include "runtime/display/TextRestrict.h"

#include "runtime/display/Utf8.h"

namespace rt {

TextRestrict::TextRestrict(std::string_view spec) : spec_(spec) {
  auto cps = utf8::decode(spec);
  if (cps.empty()) return;
  // For "^a-z" the default is to allow, and the same "^" then flips include to false, giving one
  // excluding rule.
  defaultAllow_ = cps[0] == U'^';
  bool include = true;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    char32_t c = cps[i];
    if (c == U'^') {
      include = !include;
      continue;
    }
    if (c == U'\\' && i + 1 < cps.size()) c = cps[++i];
    char32_t hi = c;
    if (i + 2 < cps.size() && cps[i + 1] == U'-') {
      hi = cps[i + 2];
      if (hi == U'\\' && i + 3 < cps.size()) {
        hi = cps[i + 3];
        ++i;
      }
      i += 2;
    }
    if (hi < c) std::swap(hi, c);
    rules_.push_back({include, c, hi});
  }
}

bool TextRestrict::allows(char32_t c) const {
  bool allowed = defaultAllow_;
  for (auto& r : rules_) {
    // The last matching rule wins, so "a-z^x" refuses x.
    if (c >= r.lo && c <= r.hi) allowed = r.include;
  }
  return allowed;
}

}  // namespace rt

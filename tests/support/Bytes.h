#pragma once
// Hand-written byte streams for decoder tests.

#include <initializer_list>
#include <string>

namespace kxtest {

inline std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s.push_back(static_cast<char>(c));
  return s;
}

}  // namespace kxtest

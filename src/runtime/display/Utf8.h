#pragma once
// Small UTF-8 helpers for text fields: editing works on characters (code points).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rt::utf8 {

// Invalid bytes decode as U+FFFD, one per byte.
std::vector<char32_t> decode(std::string_view s);
std::string encode(const std::vector<char32_t>& cps);
void append(std::string& out, char32_t cp);
std::size_t length(std::string_view s);
// Byte offset of the n-th character (the size when n is past the end).
std::size_t offsetOf(std::string_view s, std::size_t n);

}  // namespace rt::utf8

#pragma once
// The local checks of sign-in and registration, before anything is stored or sent. Each
// returns the text reference of the refusal, or an empty text when the values may go.

#include <cstddef>
#include <string>
#include <string_view>

struct LoginCheck {
  static constexpr std::size_t MIN_LENGTH = 4;
  static constexpr std::size_t MAX_LENGTH = 12;

  // Every space character removed, as the account service receives the values.
  static std::string removeSpaces(std::string_view text);
  // Double-byte units: every character outside ASCII counts 2, any other 1.
  static std::size_t ansiLength(std::string_view text);

  // Sign-in: a name that is empty, the placeholder, or spaces only; then the password.
  static std::string signIn(std::string_view name, std::string_view pass, std::string_view placeholder);
  // Registration: emptiness of the typed texts, then the lengths without spaces.
  static std::string registration(std::string_view name, std::string_view pass);
};

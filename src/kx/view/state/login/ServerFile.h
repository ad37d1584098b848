#pragma once
// A game server's file, as the sign-in reads and keeps it. Of its elements only NetAddress, the
// server's game gateway, is read; the sign-in keeps a file that names just that, so a bulky
// download never sits in local storage and is never rewritten with it.

#include <string>
#include <string_view>

class ServerFile {
 public:
  // The longest server file or server list the sign-in downloads.
  static constexpr std::size_t MAX_BYTES = std::size_t{1} << 20;

  // The text of the root's NetAddress; empty when the text is no XML or names no gateway.
  static std::string gateway(std::string_view text);
  // A server file that names only the gateway of `text`: what the sign-in stores.
  static std::string kept(std::string_view text);
};

#pragma once
// One entry of the channel's server list: a game server and the address of its file.

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

class ServerVO {
 public:
  std::string id;
  std::string name;    // shown on the entry's button
  std::string config;  // the address of the server's file
  bool isDebug = false;

  // Copies the texts of the element's children id, name and config.
  void parse(const pugi::xml_node& element, bool debug = false);

  // The entries a list offers to an account name, in file order: every server element, then
  // the debug elements when the name contains the list's account text (an empty or missing
  // one matches every name). A text that is not XML offers nothing.
  static std::vector<ServerVO> parseList(std::string_view text, std::string_view accountName);
};

/*
 * Turns the channel's list into entries with pugixml; a child that an element lacks becomes an
 * empty text, and the entry is still offered.
 */
#include "kx/view/state/login/ServerVO.h"

#include <pugixml.hpp>

void ServerVO::parse(const pugi::xml_node& element, bool debug) {
  id = element.child("id").text().get();
  name = element.child("name").text().get();
  config = element.child("config").text().get();
  isDebug = debug;
}

std::vector<ServerVO> ServerVO::parseList(std::string_view text, std::string_view accountName) {
  std::vector<ServerVO> out;
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size())) return out;
  const auto root = doc.document_element();
  for (auto e : root.children("server")) out.emplace_back().parse(e, false);
  const std::string_view account = root.child("account").text().get();
  // The account text may stand anywhere in the name: "test" is found in "mytest1" at position 2.
  if (accountName.find(account) != std::string_view::npos)
    for (auto e : root.children("debug")) out.emplace_back().parse(e, true);
  return out;
}

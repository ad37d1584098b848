/*
 * Reads the gateway address out of a server file with pugixml and writes a minimal file, without
 * declaration or indentation, that gateway can read back.
 */
#include "kx/view/state/login/ServerFile.h"

#include <pugixml.hpp>
#include <sstream>

std::string ServerFile::gateway(std::string_view text) {
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size())) return {};
  return doc.document_element().child("NetAddress").text().get();
}

std::string ServerFile::kept(std::string_view text) {
  pugi::xml_document doc;
  doc.append_child("server").append_child("NetAddress").text().set(gateway(text).c_str());
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

/*
 * Splits the description at "|" and copies each piece, so the lines outlive the row.
 */
#include "kx/proxy/vo/WorkDB.h"

#include "kx/proxy/vo/TableText.h"

std::vector<std::string> WorkDB::descriptionLines() const {
  std::vector<std::string> out;
  for (std::string_view piece : tabletext::split(description, '|')) out.emplace_back(piece);
  return out;
}

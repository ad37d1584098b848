/*
 * Cuts list texts into pieces and reads numbers and pairs from them without copying the text. The
 * pieces are views, so the source text must outlive them.
 */
#include "kx/proxy/vo/TableText.h"

#include "runtime/core/Value.h"

namespace tabletext {

std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  if (text.empty()) return out;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(sep, start);
    // After a closing separator start equals the text's length, which find and substr both accept,
    // giving an empty last piece.
    if (at == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::int32_t toInt(std::string_view text) { return rt::Value(text).toInt(); }

bool readPair(std::string_view piece, ItemCount& out) {
  // "12,15,3" reads as 12 and 15; without a comma out stays untouched.
  const std::size_t comma = piece.find(',');
  if (comma == std::string_view::npos) return false;
  std::string_view rest = piece.substr(comma + 1);
  // A third part, if any, is not part of the pair.
  if (const std::size_t next = rest.find(','); next != std::string_view::npos) rest = rest.substr(0, next);
  out.item_id = toInt(piece.substr(0, comma));
  out.count = toInt(rest);
  return true;
}

}  // namespace tabletext

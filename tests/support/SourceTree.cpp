/*
 * Reads a repository file whole, in binary mode, so packed files and line endings arrive byte for
 * byte.
 */
#include "support/SourceTree.h"

#include <fstream>
#include <iterator>

namespace kxtest {

std::string sourceFile(const std::string& relative) {
  std::ifstream in(std::string(KX_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kxtest

#pragma once
// Files of the repository the tests read as they are shipped (language files, packages, tables).

#include <string>

namespace kxtest {

// The file's bytes, or empty when it cannot be read.
std::string sourceFile(const std::string& relative);

}  // namespace kxtest

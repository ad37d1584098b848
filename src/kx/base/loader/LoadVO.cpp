#include "kx/base/loader/LoadVO.h"

std::string LoadVO::text() {
  if (data.isNone()) return {};
  if (const std::string* s = data.asString()) return *s;
  rt::ByteArray* bytes = data.asBytes();
  if (!bytes) return data.toString();
  std::string out(bytes->bytes.begin(), bytes->bytes.end());
  if (out.rfind("\xEF\xBB\xBF", 0) == 0) out.erase(0, 3);
  return out;
}

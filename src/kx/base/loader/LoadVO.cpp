/*
 * Gives a loaded resource as text, whichever form its value has.
 */
#include "kx/base/loader/LoadVO.h"

#include "runtime/io/Inflate.h"

std::string LoadVO::text() {
  if (data.isNone()) return {};
  if (const std::string* s = data.asString()) return *s;
  rt::ByteArray* bytes = data.asBytes();
  if (!bytes) return data.toString();
  // Bytes that do not inflate stay as they are and are read directly.
  if (auto inflated = rt::inflateBytes(bytes->bytes)) bytes->bytes = std::move(*inflated);
  return rt::stripBom(std::string(bytes->bytes.begin(), bytes->bytes.end()));
}

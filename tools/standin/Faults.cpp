/*
 * Maps fault kinds to and from their names, and hands a call the oldest queued fault that fits its
 * method.
 */
#include "standin/Faults.h"

namespace standin {

std::optional<Fault::Kind> faultKind(const std::string& name) {
  if (name == "drop") return Fault::Kind::Drop;
  if (name == "http500") return Fault::Kind::Http500;
  if (name == "truncated") return Fault::Kind::Truncated;
  if (name == "garbled") return Fault::Kind::Garbled;
  if (name == "slow") return Fault::Kind::Slow;
  if (name == "errno") return Fault::Kind::Errno;
  return std::nullopt;
}

const char* faultName(Fault::Kind kind) {
  switch (kind) {
    case Fault::Kind::Drop:
      return "drop";
    case Fault::Kind::Http500:
      return "http500";
    case Fault::Kind::Truncated:
      return "truncated";
    case Fault::Kind::Garbled:
      return "garbled";
    case Fault::Kind::Slow:
      return "slow";
    case Fault::Kind::Errno:
      return "errno";
  }
  return "";
}

std::optional<Fault> Faults::take(const std::string& method) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (!it->method.empty() && it->method != method) continue;
    // Copied first, because the erase below destroys the entry.
    Fault f = *it;
    // A count of 2 serves two calls; a count of 0 or less still serves one.
    if (--it->count <= 0) pending_.erase(it);
    return f;
  }
  return std::nullopt;
}

}  // namespace standin

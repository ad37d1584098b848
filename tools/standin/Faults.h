#pragma once
// Failures the stand-in injects into its next gateway calls, so tests can drive every failure
// path of the client for real.

#include <deque>
#include <optional>
#include <string>

namespace standin {

struct Fault {
  enum class Kind {
    Drop,  // headers, then the connection closes
    Http500,
    Truncated,  // a complete HTTP answer whose AMF packet is cut short
    Garbled,    // a complete HTTP answer that is no AMF packet
    Slow,       // the normal answer after delayMs
    Errno,      // the envelope's errno and errmsg instead of the call's result
  };
  Kind kind = Kind::Http500;
  int count = 1;
  std::string method;  // only calls of this "Service.method"; empty: any call
  int delayMs = 2000;
  int errNo = 1;
  std::string errMsg;
};

// Parses "drop", "http500", "truncated", "garbled", "slow", "errno".
std::optional<Fault::Kind> faultKind(const std::string& name);
const char* faultName(Fault::Kind kind);

class Faults {
 public:
  void add(Fault f) { pending_.push_back(std::move(f)); }
  void clear() { pending_.clear(); }
  // The fault that applies to the next call of `method`, if any; counts it down.
  std::optional<Fault> take(const std::string& method);

 private:
  std::deque<Fault> pending_;
};

}  // namespace standin

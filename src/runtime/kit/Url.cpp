/*
 * Takes an http or https address apart and puts one together again. Parsing works from left to
 * right on views into the input: a character check, the scheme, the authority with its optional
 * port, then path and query. The first failed check ends it through reject(), so a caller gets
 * either a fully filled Url or none. toString() relies on the lower-case scheme and the filled-in
 * port that parsing leaves.
 */
#include "runtime/kit/Url.h"

#include <algorithm>
#include <cctype>

namespace rt {

namespace {

// Leaves the reason only when the caller passed a place for it; a successful parse never writes
// there.
std::optional<Url> reject(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

bool hostChar(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; }

}  // namespace

std::optional<Url> Url::parse(std::string_view text, std::string* error) {
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7f) return reject(error, "address contains white space or control characters");
  Url u;
  std::size_t colon = text.find("://");
  if (colon == std::string_view::npos) return reject(error, "address has no scheme");
  u.scheme = lower(text.substr(0, colon));
  if (u.scheme == "http")
    u.port = 80;
  else if (u.scheme == "https")
    u.port = 443;
  else
    return reject(error, "unsupported scheme \"" + u.scheme + "\"");
  std::string_view rest = text.substr(colon + 3);
  std::size_t hash = rest.find('#');
  if (hash != std::string_view::npos) rest = rest.substr(0, hash);
  // Either sign ends the authority, so host?x=1 splits into host and ?x=1, and the empty path
  // later becomes "/".
  std::size_t authEnd = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, authEnd);
  rest = authEnd == std::string_view::npos ? std::string_view{} : rest.substr(authEnd);
  if (authority.find('@') != std::string_view::npos) return reject(error, "address carries user information");

  std::string_view portText;
  // Brackets are matched first because the colons inside an IPv6 address would otherwise pass for
  // the port separator.
  if (!authority.empty() && authority[0] == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return reject(error, "unclosed IPv6 address");
    std::string_view inside = authority.substr(1, close - 1);
    if (inside.empty() || !std::all_of(inside.begin(), inside.end(),
                                       [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; }))
      return reject(error, "malformed IPv6 address");
    u.host = lower(authority.substr(0, close + 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after[0] != ':') return reject(error, "malformed host");
      portText = after.substr(1);
      if (portText.empty()) return reject(error, "empty port");
    }
  } else {
    // The first colon splits; with a:1:2 the port text is 1:2, which the digit check below
    // rejects.
    std::size_t pc = authority.find(':');
    std::string_view host = authority.substr(0, pc);
    if (pc != std::string_view::npos) {
      portText = authority.substr(pc + 1);
      if (portText.empty()) return reject(error, "empty port");
    }
    if (host.empty()) return reject(error, "address has no host");
    if (!std::all_of(host.begin(), host.end(), [](unsigned char c) { return hostChar(c); }))
      return reject(error, "malformed host \"" + std::string(host) + "\"");
    u.host = lower(host);
  }
  if (!portText.empty()) {
    // Five digits at most keep std::stoi from overflowing; 65536 gets past this and fails the
    // range check, while 00080 becomes 80.
    if (portText.size() > 5 ||
        !std::all_of(portText.begin(), portText.end(), [](unsigned char c) { return std::isdigit(c); }))
      return reject(error, "malformed port \"" + std::string(portText) + "\"");
    int port = std::stoi(std::string(portText));
    if (port < 1 || port > 65535) return reject(error, "port out of range");
    u.port = port;
  }
  std::size_t q = rest.find('?');
  u.path = std::string(rest.substr(0, q));
  if (u.path.empty()) u.path = "/";
  if (q != std::string_view::npos) u.query = std::string(rest.substr(q + 1));
  return u;
}

std::string Url::toString() const {
  std::string out = scheme + "://" + host;
  bool defaultPort = (scheme == "http" && port == 80) || (scheme == "https" && port == 443);
  if (!defaultPort) out += ":" + std::to_string(port);
  out += path;
  if (!query.empty()) out += "?" + query;
  return out;
}

}  // namespace rt

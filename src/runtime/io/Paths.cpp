/*
 * Picks the client's directories from the environment and creates them on request.
 */
#include "runtime/io/Paths.h"

#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

namespace rt {

namespace {

// An empty variable counts as unset. The first variable is used as it stands, while the XDG one
// gets "kxfilm" appended; without HOME the path starts at the current directory.
std::filesystem::path fromEnv(const char* var, const char* xdgVar, const char* xdgFallback) {
  if (const char* v = std::getenv(var); v && *v) return v;
  if (const char* x = std::getenv(xdgVar); x && *x) return std::filesystem::path(x) / "kxfilm";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / xdgFallback / "kxfilm";
}

}  // namespace

std::filesystem::path userDataDir() { return fromEnv("KX_DATA_DIR", "XDG_DATA_HOME", ".local/share"); }

std::filesystem::path userKeyDir() { return fromEnv("KX_KEY_DIR", "XDG_CONFIG_HOME", ".config"); }

bool makePrivateDir(const std::filesystem::path& dir) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return true;
  if (dir.has_parent_path()) std::filesystem::create_directories(dir.parent_path(), ec);
  // EEXIST is tolerated because another process may create it first; the last check then rejects a
  // plain file of that name.
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace rt

/*
 * Replaces files through a temporary file beside the target and reads whole files into strings. A
 * write runs in a fixed order: create, write, fsync, close, rename, then fsync of the directory. A
 * failure up to the rename removes the temporary file and reports errno.
 */
#include "runtime/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace rt {

namespace {

// Reads errno, so it must run before any cleanup call that could change it; the callers unlink
// afterwards.
bool failWith(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// Closes the descriptor on every path out.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::filesystem::path tempPathFor(const std::filesystem::path& target) {
  std::filesystem::path p = target;
  p += ".tmp";
  return p;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view data, unsigned mode,
                         std::string* error) {
  const std::filesystem::path tmp = tempPathFor(target);
  ::unlink(tmp.c_str());  // a leftover of an interrupted write
  Fd f{::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)};
  if (f.fd < 0) return failWith(error, "cannot create " + tmp.string());
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(f.fd, p, left);
    // A signal before any byte was written is no failure. A short write just moves p on and the
    // loop sends the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      bool r = failWith(error, "cannot write " + tmp.string());
      ::unlink(tmp.c_str());
      return r;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(f.fd) != 0) {
    bool r = failWith(error, "cannot flush " + tmp.string());
    ::unlink(tmp.c_str());
    return r;
  }
  ::close(f.fd);
  // Keeps the destructor from closing the number again, which may by then belong to another file.
  f.fd = -1;
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    bool r = failWith(error, "cannot replace " + target.string());
    ::unlink(tmp.c_str());
    return r;
  }
  // The rename itself is durable only once the directory is flushed.
  std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // The new content is already in place, so a failure here does not fail the write.
  Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) ::fsync(d.fd);
  return true;
}

// An empty file gives an empty string, not nullopt.
std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(ss).str();
}

}  // namespace rt

/*
 * Collects named contents and turns them into one ZIP image in memory. Adding only stores an
 * entry; finishing feeds them all to libzip, closes the archive into a memory source, then reads
 * that source back into the output. Finishing leaves the entries alone, so it can be repeated.
 */
#include "runtime/zip/ZipWriter.h"

#include <zip.h>

#include <memory>

namespace rt {
namespace {

struct SourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};
struct Discard {
  void operator()(zip_t* z) const { zip_discard(z); }
};

constexpr time_t kEntryTime = 946684800;  // 2000-01-01

bool fail(std::string* error, const char* what) {
  if (error) *error = what;
  return false;
}

}  // namespace

// Names are not compared here, so a repeated one is queued as a second entry.
void ZipWriter::add(std::string name, std::vector<std::uint8_t> content) {
  entries_.push_back({std::move(name), std::move(content)});
}

bool ZipWriter::finish(std::vector<std::uint8_t>& out, std::string* error) const {
  out.clear();
  zip_error_t zerr;
  zip_error_init(&zerr);
  std::unique_ptr<zip_source_t, SourceFree> target(zip_source_buffer_create(nullptr, 0, 0, &zerr));
  zip_error_fini(&zerr);
  if (!target) return fail(error, "cannot make a memory buffer");
  zip_source_keep(target.get());  // survives the archive's close, which fills it
  // Declared after the target, so an early return discards the archive before the target's last
  // reference goes.
  std::unique_ptr<zip_t, Discard> archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, &zerr));
  if (!archive) {
    zip_source_free(target.get());  // drop the reference the failed open did not take
    return fail(error, "cannot open an archive in memory");
  }
  for (const Entry& e : entries_) {
    // The source points into the entry's own bytes without copying; they are read only at
    // zip_close, so entries_ must stay unchanged until then.
    zip_source_t* s =
        zip_source_buffer(archive.get(), e.content.empty() ? nullptr : e.content.data(), e.content.size(), 0);
    if (!s) return fail(error, zip_strerror(archive.get()));
    const zip_int64_t index = zip_file_add(archive.get(), e.name.c_str(), s, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // A successful add takes the source over, so it is freed by hand only on failure.
      zip_source_free(s);
      return fail(error, zip_strerror(archive.get()));
    }
    // A fixed time, so that the same entries give the same archive.
    zip_file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), kEntryTime, 0);
  }
  // Compression happens here; on failure the archive is still ours and gets discarded.
  if (zip_close(archive.get()) != 0) return fail(error, zip_strerror(archive.get()));
  static_cast<void>(archive.release());  // closed
  zip_stat_t st;
  if (zip_source_stat(target.get(), &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return fail(error, "no archive size");
  if (zip_source_open(target.get()) != 0) return fail(error, "cannot read the archive back");
  out.resize(static_cast<std::size_t>(st.size));
  // An empty image skips the read, and any count other than the full size clears the output.
  const zip_int64_t n = out.empty() ? 0 : zip_source_read(target.get(), out.data(), out.size());
  zip_source_close(target.get());
  if (n < 0 || static_cast<std::size_t>(n) != out.size()) {
    out.clear();
    return fail(error, "short read of the archive");
  }
  return true;
}

}  // namespace rt

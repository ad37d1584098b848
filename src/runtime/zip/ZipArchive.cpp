/*
 * Lists and inflates the entries of a ZIP held in the caller's memory. Opening wraps the bytes in
 * a libzip source without copying them, then passes that source to the archive, which the returned
 * object owns. Entries are addressed by index, below size(), and failures to open or read come
 * back with an optional text.
 */
#include "runtime/zip/ZipArchive.h"

#include <zip.h>

namespace rt {
namespace {

struct FileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct SourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

// Discarding closes the archive without writing anything back, and frees the source it took over.
void ZipArchive::Closer::operator()(zip* z) const { zip_discard(z); }

ZipArchive::~ZipArchive() = default;

std::unique_ptr<ZipArchive> ZipArchive::open(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.empty()) {  // libzip would take it for an archive without entries
    setError(error, "empty file");
    return nullptr;
  }
  zip_error_t zerr;
  zip_error_init(&zerr);
  std::unique_ptr<zip_source_t, SourceFree> source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr));
  if (!source) {
    setError(error, zip_error_strerror(&zerr));
    zip_error_fini(&zerr);
    return nullptr;
  }
  zip_t* z = zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
  if (!z) {
    setError(error, zip_error_strerror(&zerr));
    zip_error_fini(&zerr);
    return nullptr;  // the source is still ours and freed here
  }
  static_cast<void>(source.release());  // the archive owns it now
  zip_error_fini(&zerr);
  return std::unique_ptr<ZipArchive>(new ZipArchive(z));
}

std::size_t ZipArchive::size() const {
  // libzip gives a signed count, so a negative one becomes 0 rather than a huge unsigned size.
  const zip_int64_t n = zip_get_num_entries(zip_.get(), 0);
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

std::string ZipArchive::name(std::size_t index) const {
  // Raw means the name's bytes come as stored, with no conversion to UTF-8; a failed lookup gives
  // an empty string.
  const char* n = zip_get_name(zip_.get(), index, ZIP_FL_ENC_RAW);
  return n ? std::string(n) : std::string();
}

bool ZipArchive::read(std::size_t index, std::vector<std::uint8_t>& out, std::string* error,
                      std::size_t maxSize) const {
  out.clear();
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(zip_.get(), index, 0, &st) != 0) {
    setError(error, zip_strerror(zip_.get()));
    return false;
  }
  // Checked before the reserve below, so a stated size cannot force a huge allocation: at the
  // default limit of 67108864, an entry stating 67108865 stops here.
  if ((st.valid & ZIP_STAT_SIZE) && st.size > maxSize) {
    setError(error, "entry too large: " + std::to_string(st.size) + " bytes");
    return false;
  }
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(zip_.get(), index, 0));
  if (!file) {
    setError(error, zip_strerror(zip_.get()));
    return false;
  }
  if (st.valid & ZIP_STAT_SIZE) out.reserve(static_cast<std::size_t>(st.size));
  std::uint8_t chunk[16384];
  while (true) {
    // Reading goes on until 0 because libzip compares the checksum only at the entry's end.
    const zip_int64_t n = zip_fread(file.get(), chunk, sizeof chunk);
    if (n < 0) {
      setError(error, zip_file_strerror(file.get()));
      out.clear();
      return false;
    }
    if (n == 0) break;
    // Counts the bytes really inflated, which holds the limit even when no size is stated.
    if (out.size() + static_cast<std::size_t>(n) > maxSize) {
      setError(error, "entry too large");
      out.clear();
      return false;
    }
    out.insert(out.end(), chunk, chunk + n);
  }
  if ((st.valid & ZIP_STAT_SIZE) && out.size() != st.size) {
    setError(error, "entry shorter than its stored size");
    out.clear();
    return false;
  }
  return true;
}

}  // namespace rt

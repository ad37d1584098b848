/*
 * Replaces the client's download function with one that looks each address up in `served` and
 * passes the chosen answer to `later`.
 */
#include "support/FakeDownloads.h"

#include <utility>

#include "kx/base/loader/KXFile.h"

namespace kxtest {

FakeDownloads::FakeDownloads(Later later) {
  // Honours the download's limit, as the HTTP download does.
  KXFile::installFetch([this, later = std::move(later)](const std::string& url, std::size_t maxBytes,
                                                        std::function<void(rt::Bytes)> onBytes,
                                                        std::function<void(const std::string&)> onFail) {
    requested.push_back(url);
    auto it = served.find(url);
    // A maxBytes of 0 means no limit, and a text exactly at the limit is still served.
    if (it == served.end() || (maxBytes > 0 && it->second.size() > maxBytes))
      later([onFail = std::move(onFail)] { onFail("404"); });
    else
      later([onBytes = std::move(onBytes), text = it->second] { onBytes(rt::Bytes(text.begin(), text.end())); });
  });
}

// The installed function points at this object, so it has to be replaced before the object goes.
FakeDownloads::~FakeDownloads() { KXFile::installFetch({}); }

}  // namespace kxtest

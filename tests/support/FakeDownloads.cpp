#include "support/FakeDownloads.h"

#include <utility>

#include "kx/base/loader/KXFile.h"

namespace kxtest {

FakeDownloads::FakeDownloads(Later later) {
  KXFile::installFetch([this, later = std::move(later)](const std::string& url, std::function<void(rt::Bytes)> onBytes,
                                                        std::function<void(const std::string&)> onFail) {
    requested.push_back(url);
    auto it = served.find(url);
    if (it == served.end())
      later([onFail = std::move(onFail)] { onFail("404"); });
    else
      later([onBytes = std::move(onBytes), text = it->second] { onBytes(rt::Bytes(text.begin(), text.end())); });
  });
}

FakeDownloads::~FakeDownloads() { KXFile::installFetch({}); }

}  // namespace kxtest

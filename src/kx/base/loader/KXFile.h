#pragma once
// One text load from an address under the resource root. The loader keeps itself alive
// until it has answered; `key` holds what the requester needs to match the answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Value.h"
#include "runtime/io/FileReader.h"

namespace rt {
class HttpClient;
}

class KXFile : public std::enable_shared_from_this<KXFile> {
 public:
  using Handler = std::function<void(const std::shared_ptr<KXFile>&)>;
  // Downloads a whole "http://" or "https://" address, failing past `maxBytes` (0: the
  // download's own limit); answers in a later turn of the loop.
  using Fetch = std::function<void(const std::string& url, std::size_t maxBytes, std::function<void(rt::Bytes)> onBytes,
                                   std::function<void(const std::string& error)> onFail)>;

  KXFile(std::shared_ptr<rt::FileReader> reader, std::string address, Handler rhand = {}, Handler fhand = {});
  virtual ~KXFile() = default;

  const std::string& address() const { return address_; }
  std::string key;
  rt::Value data;  // the text (bytes for KXByteArray); none after a failure
  // A longer download fails, for files from outside whose size is known to be small.
  std::size_t maxBytes = 0;

  // Starts the load; the answer comes in a later turn of the loop.
  void start();
  // Takes the content from bytes in memory and answers at once.
  void startBytes(rt::Bytes bytes);

  // Addresses with a scheme go through the installed download; the host installs one over its
  // HTTP client, tests a fake. Without one such a load fails.
  static void installFetch(Fetch fetch);
  static Fetch overHttp(rt::HttpClient& http, std::int64_t timeoutMs = 30000);
  static bool isRemote(const std::string& address);

 protected:
  virtual rt::Value contentOf(rt::Bytes bytes) const;

 private:
  std::shared_ptr<rt::FileReader> reader_;
  std::string address_;
  Handler rhand_;
  Handler fhand_;
};

// A KXFile that keeps the bytes undecoded.
class KXByteArray : public KXFile {
 public:
  using KXFile::KXFile;

 protected:
  rt::Value contentOf(rt::Bytes bytes) const override;
};

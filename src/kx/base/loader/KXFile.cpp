/*
 * Loads one address as text or raw bytes: start() picks the installed download or the file reader,
 * and both answer through the same two callbacks. Arrived bytes go through startBytes(), where the
 * virtual contentOf() decides their form before the success handler runs. A failure is logged,
 * clears the data and runs the failure handler.
 */
#include "kx/base/loader/KXFile.h"

#include "kx/util/AppUtil.h"
#include "runtime/net/HttpClient.h"

namespace {
KXFile::Fetch& installedFetch() {
  static KXFile::Fetch fetch;
  return fetch;
}
}  // namespace

void KXFile::installFetch(Fetch fetch) { installedFetch() = std::move(fetch); }

bool KXFile::isRemote(const std::string& address) {
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

KXFile::Fetch KXFile::overHttp(rt::HttpClient& http, std::int64_t timeoutMs) {
  // The client is captured by reference and must outlive the returned function.
  return [&http, timeoutMs](const std::string& url, std::size_t maxBytes, std::function<void(rt::Bytes)> onBytes,
                            std::function<void(const std::string&)> onFail) {
    rt::HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    if (maxBytes > 0) request.maxBodyBytes = maxBytes;
    request.redirects = rt::HttpRequest::Redirects::SameHost;
    http.send(std::move(request),
              [onBytes = std::move(onBytes), onFail = std::move(onFail)](const rt::HttpResponse& r) {
                if (r.ok())
                  onBytes(rt::Bytes(r.body.begin(), r.body.end()));
                else
                  onFail(r.message);
              });
  };
}

KXFile::KXFile(std::shared_ptr<rt::FileReader> reader, std::string address, Handler rhand, Handler fhand)
    : reader_(std::move(reader)), address_(std::move(address)), rhand_(std::move(rhand)), fhand_(std::move(fhand)) {}

void KXFile::start() {
  // Both callbacks hold this strong reference, so the load lives as long as they do, even when the
  // requester keeps none.
  auto self = shared_from_this();
  auto onBytes = [self](rt::Bytes bytes) { self->startBytes(std::move(bytes)); };
  auto onFail = [self](const std::string& error) {
    AppUtil::log(error);
    self->data = rt::Value();
    if (self->fhand_) self->fhand_(self);
  };
  if (isRemote(address_)) {
    if (installedFetch())
      installedFetch()(address_, maxBytes, onBytes, onFail);
    else
      onFail("no download installed for " + address_);
    return;
  }
  // Tested after the remote branch, because a download needs no reader and may be made with a null
  // one.
  if (!reader_) {
    onFail("no file reader for " + address_);
    return;
  }
  reader_->readBytes(address_, onBytes, onFail);
}

void KXFile::startBytes(rt::Bytes bytes) {
  data = contentOf(std::move(bytes));
  if (rhand_) rhand_(shared_from_this());
}

rt::Value KXFile::contentOf(rt::Bytes bytes) const {
  return rt::Value(rt::stripBom(std::string(bytes.begin(), bytes.end())));
}

rt::Value KXByteArray::contentOf(rt::Bytes bytes) const {
  // The bytes are moved in as they came, with any byte-order mark kept.
  auto b = std::make_shared<rt::ByteArray>();
  b->bytes = std::move(bytes);
  return rt::Value(std::move(b));
}

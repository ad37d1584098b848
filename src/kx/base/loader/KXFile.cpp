#include "kx/base/loader/KXFile.h"

#include "kx/util/AppUtil.h"

KXFile::KXFile(std::shared_ptr<rt::FileReader> reader, std::string address, Handler rhand, Handler fhand)
    : reader_(std::move(reader)), address_(std::move(address)), rhand_(std::move(rhand)), fhand_(std::move(fhand)) {}

void KXFile::start() {
  auto self = shared_from_this();
  reader_->readBytes(
      address_, [self](rt::Bytes bytes) { self->startBytes(std::move(bytes)); },
      [self](const std::string& error) {
        AppUtil::log(error);
        self->data = rt::Value();
        if (self->fhand_) self->fhand_(self);
      });
}

void KXFile::startBytes(rt::Bytes bytes) {
  data = contentOf(std::move(bytes));
  if (rhand_) rhand_(shared_from_this());
}

rt::Value KXFile::contentOf(rt::Bytes bytes) const { return rt::Value(rt::stripBom(std::string(bytes.begin(), bytes.end()))); }

rt::Value KXByteArray::contentOf(rt::Bytes bytes) const {
  auto b = std::make_shared<rt::ByteArray>();
  b->bytes = std::move(bytes);
  return rt::Value(std::move(b));
}

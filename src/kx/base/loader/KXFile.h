#pragma once
// One text load from an address under the resource root. The loader keeps itself alive
// until it has answered; `key` holds what the requester needs to match the answer.

#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Value.h"
#include "runtime/io/FileReader.h"

class KXFile : public std::enable_shared_from_this<KXFile> {
 public:
  using Handler = std::function<void(const std::shared_ptr<KXFile>&)>;

  KXFile(std::shared_ptr<rt::FileReader> reader, std::string address, Handler rhand = {}, Handler fhand = {});
  virtual ~KXFile() = default;

  const std::string& address() const { return address_; }
  std::string key;
  rt::Value data;  // the text (bytes for KXByteArray); none after a failure

  // Starts the load; the answer comes in a later turn of the loop.
  void start();
  // Takes the content from bytes in memory and answers at once.
  void startBytes(rt::Bytes bytes);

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

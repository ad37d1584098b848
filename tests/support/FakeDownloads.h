#pragma once
// Downloads answered from `served`, an address it lacks failing with "404"; every answer is
// handed to `later` to run, as a real download answers after the call. Installed as the
// client's downloads for as long as it lives.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kxtest {

class FakeDownloads {
 public:
  using Later = std::function<void(std::function<void()>)>;
  explicit FakeDownloads(Later later);
  ~FakeDownloads();
  FakeDownloads(const FakeDownloads&) = delete;
  FakeDownloads& operator=(const FakeDownloads&) = delete;

  std::map<std::string, std::string> served;
  std::vector<std::string> requested;  // every address asked for, in order
};

}  // namespace kxtest

#pragma once
// Finds a model list's record by its serial without scanning the list at every update. The
// index survives between updates and checks itself against the list at each look-up: appends
// are indexed on the way; a list replaced, shortened or reordered is indexed again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "kx/proxy/VOList.h"

template <class T>
class SerialIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  explicit SerialIndex(std::int32_t T::*serial) : serial_(serial) {}

  // The position of the first record whose serial is `key`, or npos.
  std::size_t find(const VOList<T>& list, std::int32_t key) {
    sync(list);
    auto it = pos_.find(key);
    if (it == pos_.end()) return npos;
    std::size_t p = it->second;
    if (p < list.size() && list[p] && (*list[p]).*serial_ == key) return p;
    // Reordered, or a serial changed in place: start again.
    clear();
    sync(list);
    it = pos_.find(key);
    return it == pos_.end() ? npos : it->second;
  }

 private:
  void clear() {
    pos_.clear();
    size_ = 0;
    last_.reset();
  }
  void sync(const VOList<T>& list) {
    // Unchanged but for appends while the record at the old end is still there.
    bool appendedOnly = size_ <= list.size() && (size_ == 0 || last_.lock() == list[size_ - 1]);
    if (!appendedOnly) clear();
    if (size_ == 0) pos_.reserve(list.size());
    for (std::size_t i = size_; i < list.size(); ++i) {
      if (list[i]) pos_.try_emplace((*list[i]).*serial_, i);
    }
    size_ = list.size();
    if (size_ > 0) last_ = list.back();
  }

  std::int32_t T::*serial_;
  std::unordered_map<std::int32_t, std::size_t> pos_;
  std::size_t size_ = 0;
  std::weak_ptr<T> last_;
};

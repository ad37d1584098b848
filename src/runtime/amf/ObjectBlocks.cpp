#include "runtime/amf/ObjectBlocks.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KX_ASAN 1
#endif
#endif
#ifdef KX_ASAN
#include <sanitizer/asan_interface.h>
// Pooled blocks stay poisoned while free, so that a use after free is still caught.
#define KX_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define KX_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define KX_POISON(p, n) static_cast<void>(0)
#define KX_UNPOISON(p, n) static_cast<void>(0)
#endif

namespace rt {

namespace {

// Freed object blocks kept for the next reply, per thread and by how many values they hold:
// a reply's graph is freed at once, and given back to the system its pages would be faulted
// in again by the next reply.
constexpr std::uint32_t kPoolStep = 4;  // values
constexpr std::size_t kPoolClasses = 64;
constexpr std::size_t kPoolKeep = std::size_t{16} << 20;  // bytes

struct FreeBlock {
  FreeBlock* next;
};
// Trivially destructible, so that blocks freed while the thread ends still find it.
struct BlockPool {
  FreeBlock* lists[kPoolClasses];
  std::size_t bytes[kPoolClasses];  // of each list's blocks
  std::size_t kept;
  bool closed;
};
thread_local BlockPool pool{};

struct PoolDrain {
  PoolDrain() = default;
  PoolDrain(const PoolDrain&) = delete;
  PoolDrain& operator=(const PoolDrain&) = delete;
  ~PoolDrain() {
    pool.closed = true;
    for (std::size_t i = 0; i < kPoolClasses; ++i)
      while (FreeBlock* b = pool.lists[i]) {
        pool.lists[i] = b->next;
        KX_UNPOISON(b, pool.bytes[i]);
        ::operator delete(b);
      }
    pool.kept = 0;
  }
};

bool pooled(std::uint32_t room) { return room && room % kPoolStep == 0 && room / kPoolStep <= kPoolClasses; }

void* takeBlock(std::uint32_t room, std::size_t bytes) {
  if (pooled(room))
    if (FreeBlock*& list = pool.lists[room / kPoolStep - 1]; list && pool.bytes[room / kPoolStep - 1] == bytes) {
      FreeBlock* b = list;
      KX_UNPOISON(b, bytes);
      list = b->next;
      pool.kept -= bytes;
      return b;
    }
  return ::operator new(bytes);
}

void giveBlock(void* p, std::uint32_t room, std::size_t bytes) {
  if (!pooled(room) || pool.closed || pool.kept + bytes > kPoolKeep) {
    ::operator delete(p);
    return;
  }
  thread_local PoolDrain drain;  // frees the pool when the thread ends
  std::size_t i = room / kPoolStep - 1;
  pool.lists[i] = ::new (p) FreeBlock{pool.lists[i]};
  pool.bytes[i] = bytes;
  pool.kept += bytes;
  KX_POISON(p, bytes);
  KX_UNPOISON(p, sizeof(FreeBlock));
}

// Allocates a shared object's block with room for `room` values after it, where its members
// are read: one allocation per object rather than two, and one to free.
template <class T>
struct WithValues {
  using value_type = T;
  WithValues(std::uint32_t r, Value** s) : room(r), storage(s) {}
  template <class U>
  WithValues(const WithValues<U>& o) : room(o.room), storage(o.storage) {}  // NOLINT: converts as allocators do
  T* allocate(std::size_t n) {
    static_assert(sizeof(T) % alignof(Value) == 0);
    void* p = takeBlock(room, bytes(n));
    *storage = reinterpret_cast<Value*>(static_cast<char*>(p) + n * sizeof(T));
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) { giveBlock(p, room, bytes(n)); }
  std::size_t bytes(std::size_t n) const { return n * sizeof(T) + std::size_t{room} * sizeof(Value); }
  template <class U>
  bool operator==(const WithValues<U>& o) const {
    return room == o.room;
  }

  std::uint32_t room;
  Value** storage;  // told where the values go; only at the allocation
};

}  // namespace

std::uint32_t blockRoom(std::uint32_t wanted) {
  std::uint32_t up = (wanted + kPoolStep - 1) / kPoolStep * kPoolStep;
  return up / kPoolStep <= kPoolClasses ? up : wanted;
}

ObjectPtr makeObject(std::uint32_t room, Value*& storage) {
  storage = nullptr;
  if (!room) return std::make_shared<Object>();
  return std::allocate_shared<Object>(WithValues<Object>(room, &storage));
}

}  // namespace rt

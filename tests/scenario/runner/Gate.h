#pragma once
// Holds the client's pending work back so a scenario can let it through one piece at a time:
// the answer of a remote call or a download, or a file read. While the gate is open, nothing
// changes: answers run when they arrive and reads are posted as usual.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/EventLoop.h"

namespace scenario {

class Gate {
 public:
  struct Piece {
    std::string name;  // the call's method, the download's address or the file's path
    bool held = true;
    bool ready = false;          // its answer is in (a read is ready from the start)
    rt::EventLoop::Task answer;  // what runs when it is let through
  };
  using Ticket = std::shared_ptr<Piece>;

  explicit Gate(rt::EventLoop& loop) : loop_(loop) {}
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

  // Whether new work is held; turning it off lets nothing through that is held already.
  void setHolding(bool on) { holding_ = on; }
  bool holding() const { return holding_; }

  // Work whose answer comes later, from elsewhere: a ticket while holding, else null.
  Ticket open(std::string name);
  // The answer of an opened piece: kept while the piece is held, else run now.
  static void arrive(const Ticket& ticket, rt::EventLoop::Task answer);
  // Work that can run at any time: held while holding, else posted to the loop.
  void add(std::string name, rt::EventLoop::Task work);

  // The oldest held piece whose name contains `match` (the oldest of all for ""), or null.
  Ticket find(std::string_view match) const;
  // Lets one piece through: its answer is posted now, or runs when it arrives.
  void release(Ticket ticket);
  // Lets every held piece through in order and stops holding.
  void releaseAll();
  // Drops what is held without running it.
  void clear();

  std::vector<std::string> names() const;

 private:
  rt::EventLoop& loop_;
  bool holding_ = false;
  std::deque<Ticket> held_;
};

}  // namespace scenario

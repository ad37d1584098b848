#include "Gate.h"

#include <algorithm>
#include <utility>

namespace scenario {

Gate::Ticket Gate::open(std::string name) {
  if (!holding_) return nullptr;
  auto t = std::make_shared<Piece>();
  t->name = std::move(name);
  held_.push_back(t);
  return t;
}

void Gate::arrive(const Ticket& ticket, rt::EventLoop::Task answer) {
  if (ticket && ticket->held) {
    ticket->answer = std::move(answer);
    ticket->ready = true;
    return;
  }
  // Let through before it arrived: it runs as it would without the gate.
  if (answer) answer();
}

void Gate::add(std::string name, rt::EventLoop::Task work) {
  if (!holding_) {
    loop_.post(std::move(work));
    return;
  }
  auto t = std::make_shared<Piece>();
  t->name = std::move(name);
  t->ready = true;
  t->answer = std::move(work);
  held_.push_back(std::move(t));
}

Gate::Ticket Gate::find(std::string_view match) const {
  auto it = std::find_if(held_.begin(), held_.end(),
                         [&](const Ticket& t) { return t->name.find(match) != std::string::npos; });
  return it == held_.end() ? nullptr : *it;
}

// By value: the caller's reference may be the queue's own element.
void Gate::release(Ticket ticket) {  // NOLINT(performance-unnecessary-value-param)
  auto it = std::find(held_.begin(), held_.end(), ticket);
  if (it == held_.end()) return;
  held_.erase(it);
  ticket->held = false;
  if (ticket->ready && ticket->answer) loop_.post(std::move(ticket->answer));
}

void Gate::releaseAll() {
  holding_ = false;
  while (!held_.empty()) release(held_.front());
}

void Gate::clear() {
  holding_ = false;
  for (auto& t : held_) {
    t->held = true;  // an answer still on its way stays unused
    t->answer = nullptr;
  }
  held_.clear();
}

std::vector<std::string> Gate::names() const {
  std::vector<std::string> out;
  for (const auto& t : held_) out.push_back(t->name);
  return out;
}

}  // namespace scenario

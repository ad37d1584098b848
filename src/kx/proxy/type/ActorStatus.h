#pragma once
// Working state of an actor.

struct ActorStatus {
  static constexpr int NORMAL = 1;
  static constexpr int WORK = 2;
};

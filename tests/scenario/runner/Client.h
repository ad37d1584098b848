#pragma once
// The real client, headless, on a manual clock: the edition's application object on a
// 1024 by 768 stage, resources from the data tree with the runner's test screens beside the
// game's own, and local storage in the scenario's folder.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Gate.h"
#include "Options.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventLoop.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/io/FileReader.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/kit/Tweens.h"
#include "runtime/net/HttpClient.h"

class APKGame;

namespace scenario {

class Client {
 public:
  // How long a game call may take before it fails as a network error.
  static constexpr std::int64_t kCallTimeoutMs = 2000;

  explicit Client(const Options& options);
  ~Client();

  void start();
  // Moves the clock, running timers, tweens and frames on the way.
  void advance(std::int64_t ms);
  // Runs what is due now without moving the clock.
  void settle();
  // Runs the loop in real time until no HTTP exchange is running; false after `boundMs`.
  bool pumpNetwork(std::int64_t boundMs = 10000);

  // From now until the next advance, answers and file reads wait to be let through.
  void hold() { gate_.setHolding(true); }
  // Lets the oldest held piece whose name contains `match` through, waiting in real time for
  // its answer when it is not in yet, and runs what it sets off now; returns its name.
  std::string next(const std::string& match);
  // Runs `work` without holding what it starts, for the runner's own calls.
  template <class F>
  void unheld(F&& work) {
    bool was = gate_.holding();
    gate_.setHolding(false);
    work();
    gate_.setHolding(was);
  }

  rt::HeadlessHost& host() { return host_; }
  rt::Stage& stage() { return host_.stage(); }

  std::optional<std::string> storage(const std::string& key) const;
  void setStorage(const std::string& key, const std::string& value);

 private:
  // A resource tree holding data/ with the test screens' packages added to its texts.
  std::filesystem::path composeRoot() const;

  const Options& options_;
  rt::ManualClock clock_;
  rt::EventLoop loop_{clock_};
  Gate gate_{loop_};
  rt::HeadlessHost host_{loop_, 1024, 768};
  rt::Tweens tweens_{loop_};
  // Game calls go over real HTTP on loopback; only they wait in real time.
  rt::HttpClient http_{loop_};
  std::shared_ptr<rt::LocalStorage> storage_;
  std::filesystem::path root_;
  std::shared_ptr<rt::FileReader> files_;
  std::shared_ptr<APKGame> game_;
};

}  // namespace scenario

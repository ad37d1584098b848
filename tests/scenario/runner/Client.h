#pragma once
// The real client on a manual clock: the edition's application object on a 1024 by 768 stage,
// resources from the data tree with the runner's test screens beside the game's own, and local
// storage in the scenario's folder. Headless, input goes straight to the stage; in a window,
// it goes through the X server and SDL as a player's does.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Gate.h"
#include "Options.h"
#include "XInput.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventLoop.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/SdlHost.h"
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

  rt::Stage& stage() { return host_->stage(); }

  // A clock for the stand-in's thread: `unixSeconds` now, moving on as this client's manual
  // clock moves. Safe to call from any thread, also after the client has gone.
  std::function<double()> serverClock(double unixSeconds) const;

  // The player's input, at stage coordinates.
  void moveTo(double x, double y);
  void press(double x, double y);
  void release(double x, double y);
  void click(double x, double y);
  // Enter, Backspace and End, by the stage's key codes.
  void key(int keyCode);
  void type(const std::string& text);
  bool screenshot(const std::string& path);

  std::optional<std::string> storage(const std::string& key) const;
  void setStorage(const std::string& key, const std::string& value);

  // From now on the device clock stands `ms` before its next local midnight and moves with the
  // manual clock, so a day can end within a scenario.
  void deviceBeforeMidnight(std::int64_t ms);

 private:
  // A resource tree holding data/ with the test screens' packages added to its texts.
  std::filesystem::path composeRoot() const;
  // After X input: lets SDL's queue take what the X server sent and the client handle it.
  void takeInput();

  const Options& options_;
  rt::ManualClock clock_;
  // The manual clock's time for readers on other threads, taken at every turn of the loop, so
  // a call that a timer sends on the way is answered at the time it was sent.
  std::shared_ptr<std::atomic<std::int64_t>> shownMs_ = std::make_shared<std::atomic<std::int64_t>>(0);
  struct Mirror : rt::LoopSource {
    Mirror(const rt::ManualClock& c, std::shared_ptr<std::atomic<std::int64_t>> to) : clock(c), shown(std::move(to)) {}
    std::int64_t timeoutMs() override { return -1; }
    void process() override { shown->store(clock.monotonicMs()); }
    const rt::ManualClock& clock;
    std::shared_ptr<std::atomic<std::int64_t>> shown;
  } mirror_{clock_, shownMs_};
  rt::EventLoop loop_{clock_};
  struct DeviceClock final : rt::Clock {
    explicit DeviceClock(const rt::ManualClock& c) : base(c) {}
    std::int64_t monotonicMs() const override { return base.monotonicMs(); }
    std::int64_t wallMs() const override { return base.monotonicMs() + offsetMs; }
    const rt::ManualClock& base;
    std::int64_t offsetMs = 0;
  } device_{clock_};
  Gate gate_{loop_};
  std::shared_ptr<rt::Stage> stage_ = std::make_shared<rt::Stage>(1024, 768);
  std::unique_ptr<rt::HeadlessHost> headless_;
  std::unique_ptr<rt::SdlHost> window_;
  std::unique_ptr<XInput> input_;
  rt::Host* host_ = nullptr;
  rt::Tweens tweens_{loop_};
  // Game calls go over real HTTP on loopback; only they wait in real time.
  rt::HttpClient http_{loop_};
  std::shared_ptr<rt::LocalStorage> storage_;
  std::filesystem::path root_;
  std::shared_ptr<rt::FileReader> files_;
  std::shared_ptr<APKGame> game_;
};

}  // namespace scenario

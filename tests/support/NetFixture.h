#pragma once
// An in-process stand-in on a loopback port and a loop whose waiter polls the HTTP client.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "runtime/core/EventLoop.h"
#include "runtime/net/HttpClient.h"
#include "standin/Standin.h"

namespace rt {

class NetFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(server.start(), 0);
    loop.setWaiter([this](std::int64_t ms) { http.wait(ms); });
  }
  // The client goes first: its closed connections let the server's workers end at once.
  void TearDown() override {
    client.reset();
    server.stop();
  }

  // Runs the loop until `done` holds; fails after `limitMs` of real time.
  void runUntil(const std::function<bool()>& done, int limitMs = 10000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) {
        ADD_FAILURE() << "timed out";
        return;
      }
      loop.runOnce(true);
    }
  }

  void addAccount(const std::string& name, const std::string& password) {
    auto hold = server.lock();
    server.world().accounts.create(name, password);
  }
  void addFault(standin::Fault f) {
    auto hold = server.lock();
    server.faults().add(std::move(f));
  }

  standin::Standin server;
  EventLoop loop;
  std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>(loop);
  HttpClient& http = *client;
};

}  // namespace rt

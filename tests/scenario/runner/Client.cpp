/*
 * Drives the game on a manual clock while its HTTP exchanges run in real time. The constructor
 * sets up a host, windowed or headless, and installs process-wide hooks that pass remote calls,
 * downloads and file reads through the gate; start() then builds the game on the same loop, files
 * and storage. advance() opens the gate and moves the clock, while next() lets one held piece
 * through and leaves the clock alone. Both end in settle(), which empties the loop and draws a
 * frame, so a scenario sees the finished result of each step.
 */
#include "Client.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "HeldIo.h"
#include "Recorder.h"
#include "apk/APKGame.h"
#include "kx/base/loader/KXFile.h"
#include "kx/base/net/AMFTransport.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/util/AppUtil.h"
#include "kx/util/TweenUtil.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/kit/Format.h"

namespace fs = std::filesystem;

namespace scenario {

// Options are kept by reference, so the caller's object must outlive the client.
Client::Client(const Options& options)
    : options_(options), storage_(std::make_shared<rt::LocalStorage>(fs::path(options.storage) / "storage.json")) {
  // Both branches set host_, but input_ exists only with a window; the input methods below test it
  // to choose between X and the headless host.
  if (options.window) {
    rt::SdlHostOptions window;
    // The process id tells this window from those of other runners on the same display, since the
    // title is all XInput is given.
    window.title = "kx_scenario_" + std::to_string(getpid());
    window_ = rt::SdlHost::create(loop_, stage_, window);
    if (!window_) throw std::runtime_error("no SDL window can be opened on this display");
    host_ = window_.get();
    input_ = std::make_unique<XInput>(window.title);
  } else {
    headless_ = std::make_unique<rt::HeadlessHost>(loop_, stage_);
    host_ = headless_.get();
  }
  TweenUtil::install(loop_, tweens_);
  // Waits are short so a timer of the manual clock never holds up the network.
  loop_.setWaiter([this](std::int64_t ms) { http_.wait(ms < 0 ? 20 : std::min<std::int64_t>(ms, 20)); });
  loop_.addSource(&mirror_);
  // Short, so a call held up by the stand-in times out within a scenario.
  AMFTransport::install(heldTransport(gate_, AMFTransport::overHttp(http_, kCallTimeoutMs)));
  // The server list and server files, downloaded as on a device.
  KXFile::installFetch(heldFetch(gate_, KXFile::overHttp(http_, kCallTimeoutMs)));
  stage_->setColor(0x1e1e24);
  root_ = composeRoot();
  files_ = std::make_shared<rt::FileReader>(loop_, root_);
  files_->setSchedule([this](const std::string& path, rt::EventLoop::Task read) { gate_.add(path, std::move(read)); });
}

Client::~Client() {
  // The hooks set here are process-wide and lead to members of this object, so they are taken back
  // before the members go.
  ModelClock::setDevice(nullptr);
  loop_.removeSource(&mirror_);
  // Clearing marks the pieces as held again, so an answer that still arrives during teardown is
  // stored and not run.
  gate_.clear();
  files_->setSchedule({});
  KXFile::installFetch({});
  AMFTransport::install({});
}

fs::path Client::composeRoot() const {
  // A copy, not links: the client's file reader refuses anything that leads out of its root.
  fs::path root = fs::path(options_.storage) / "root";
  fs::path data = root / "data";
  std::error_code ec;
  // The storage folder outlasts a restart, so the tree of an earlier run may still be here. Only
  // root is removed; storage.json lies beside it and survives.
  fs::remove_all(root, ec);
  fs::create_directories(root, ec);
  fs::copy(options_.data, data, fs::copy_options::recursive, ec);
  if (ec) std::cerr << "cannot copy " << options_.data << ": " << ec.message() << "\n";
  if (!options_.fixtures.empty()) {
    fs::create_directories(data / "res" / "lang" / "cn", ec);
    // A fixture with the same name as a game file replaces it in the copy; the source data stays
    // untouched.
    fs::copy(fs::path(options_.fixtures) / "lang" / "cn", data / "res" / "lang" / "cn",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) std::cerr << "cannot copy " << options_.fixtures << ": " << ec.message() << "\n";
  }
  return root;
}

void Client::start() {
  BaseGame::Device device;
  device.loop = &loop_;
  device.files = files_;
  device.storage = storage_;
  device.screenWidth = host_->screenWidth();
  device.screenHeight = host_->screenHeight();
  device.openUrl = [](const std::string&) { record("open_url"); };
  device.fail = [](const std::string& why) { std::cerr << "the client cannot start: " << why << "\n"; };
  game_ = std::make_shared<APKGame>(std::move(device));
  stage_->addChild(game_);
  game_->init();
  // The server clock moves on from each reply by the client's own clock.
  AppUtil::severTime = rt::ServerClock(clock_);
  settle();
}

void Client::deviceBeforeMidnight(std::int64_t ms) {
  const auto midnight = static_cast<std::int64_t>(rt::nextLocalMidnight(static_cast<double>(ModelClock::deviceMs())));
  // The device's wall time is the manual clock plus this offset. With the clock at 5000 and ms at
  // 3000, the offset is midnight - 8000: the device reads midnight - 3000 now, and midnight once
  // the clock reaches 8000.
  device_.offsetMs = midnight - ms - clock_.monotonicMs();
  ModelClock::setDevice(&device_);
}

void Client::advance(std::int64_t ms) {
  // This also ends holding, so a scenario that wants answers held after an advance must call
  // hold() again.
  gate_.releaseAll();
  // Replies first, so what they start runs on the clock from here.
  bool quiet = pumpNetwork();
  loop_.advance(clock_, ms);
  // The call stands left of && so that the network is pumped even when the first round already ran
  // out of time.
  quiet = pumpNetwork() && quiet;
  settle();
  if (!quiet) throw std::runtime_error("a remote call neither ended nor timed out within 10 s");
}

bool Client::pumpNetwork(std::int64_t boundMs) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
  loop_.runUntilIdle();
  while (http_.active() > 0) {
    if (std::chrono::steady_clock::now() > end) return false;
    // Blocks for at most the waiter's 20 ms, so the time limit is checked again soon even when
    // nothing arrives.
    loop_.runOnce(true);
    loop_.runUntilIdle();
  }
  return true;
}

std::string Client::next(const std::string& match) {
  Gate::Ticket piece = gate_.find(match);
  if (!piece) {
    std::string held;
    for (const auto& n : gate_.names()) held += (held.empty() ? "" : ", ") + n;
    throw std::runtime_error((match.empty() ? std::string("nothing is held") : "nothing held matches " + match) +
                             " (held: " + (held.empty() ? "none" : held) + ")");
  }
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The ticket shares ownership of the piece, so it stays valid while the loop runs. Only a remote
  // call or download can be unready here; a file read is ready from the start.
  while (!piece->ready) {
    if (std::chrono::steady_clock::now() > end)
      throw std::runtime_error(piece->name + " neither ended nor timed out within 10 s");
    loop_.runOnce(true);
    loop_.runUntilIdle();
  }
  // Release only posts the answer; settle() runs it. The gate keeps holding, so calls and reads
  // the answer starts are held in their turn.
  gate_.release(piece);
  settle();
  return piece->name;
}

std::function<double()> Client::serverClock(double unixSeconds) const {
  // The closure owns a share of the counter and does not touch the client, which lets it outlive
  // the client. If the counter stood at 2000 and now shows 3500, the result is unixSeconds + 1.5.
  std::shared_ptr<std::atomic<std::int64_t>> shown = shownMs_;
  std::int64_t from = shown->load();
  return [shown, from, unixSeconds] { return unixSeconds + static_cast<double>(shown->load() - from) / 1000.0; };
}

void Client::settle() {
  loop_.runUntilIdle();
  host_->renderNow();
}

void Client::takeInput() {
  // The X server passes the events on at once; a short real-time pause lets SDL read them all.
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
  while (std::chrono::steady_clock::now() < end) {
    // Does not block, so the loop turns about every 5 ms until the pause is over.
    loop_.runOnce(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  settle();
}

void Client::moveTo(double x, double y) {
  if (!input_) return headless_->moveTo(x, y);
  input_->moveTo(x, y);
  takeInput();
}

void Client::press(double x, double y) {
  if (!input_) return headless_->press(x, y);
  // The X press carries no position, so the pointer has to be there first.
  input_->moveTo(x, y);
  input_->press();
  takeInput();
}

void Client::release(double x, double y) {
  if (!input_) return headless_->release(x, y);
  input_->moveTo(x, y);
  input_->release();
  takeInput();
}

void Client::click(double x, double y) {
  press(x, y);
  release(x, y);
}

void Client::key(int keyCode) {
  // Only Enter carries a character code; the other keys pass 0.
  if (!input_) return headless_->key(keyCode, keyCode == rt::Keyboard::ENTER ? '\r' : 0);
  switch (keyCode) {
    case rt::Keyboard::ENTER:
      input_->key("Return");
      break;
    case rt::Keyboard::BACKSPACE:
      input_->key("BackSpace");
      break;
    case rt::Keyboard::END:
      input_->key("End");
      break;
    default:
      // A window run knows just these three keys, while the headless host is handed any code.
      throw std::runtime_error("no X key for key code " + std::to_string(keyCode));
  }
  takeInput();
}

void Client::type(const std::string& text) {
  if (!input_) return headless_->type(text);
  input_->type(text);
  takeInput();
}

bool Client::screenshot(const std::string& path) {
  return window_ ? window_->screenshot(path) : headless_->screenshot(path);
}

std::optional<std::string> Client::storage(const std::string& key) const {
  // Read back from the file, as the next start would.
  rt::LocalStorage disk(storage_->file());
  // A missing key gives nullopt, which keeps it apart from a stored empty text.
  if (!disk.has(key)) return std::nullopt;
  return disk.get(key).toString();
}

void Client::setStorage(const std::string& key, const std::string& value) { storage_->setText(key, value); }

}  // namespace scenario

/*
 * Checks how the facade registers mediators, commands and proxies and delivers notifications to
 * them. The helpers append to one string on registration, removal and delivery, so a single
 * comparison proves both what ran and in what order. Mediators and commands share one observer
 * order per notification name. The later parameterised test changes the registrations from inside
 * a handler and compares the log of that delivery with the log of the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/mvc/Facade.h"
#include "runtime/mvc/MacroCommand.h"

namespace {

using rt::Facade;
using rt::Notification;

// A mediator whose reactions are given by the test.
class TestMediator : public rt::Mediator {
 public:
  using Handler = std::function<void(TestMediator&, const Notification&)>;
  TestMediator(std::string name, std::vector<std::string> interests, std::string* log, Handler h = {})
      : Mediator(std::move(name)), interests_(std::move(interests)), log_(log), handler_(std::move(h)) {}

  std::vector<std::string> listNotificationInterests() const override { return interests_; }
  // Logs before it runs the handler, so whatever the handler causes appears after this mediator's
  // own entry.
  void handleNotification(const Notification& n) override {
    *log_ += getMediatorName() + ":" + n.getName() + " ";
    if (handler_) handler_(*this, n);
  }
  void onRegister() override { *log_ += "+" + getMediatorName() + " "; }
  void onRemove() override { *log_ += "-" + getMediatorName() + " "; }

 private:
  std::vector<std::string> interests_;
  std::string* log_;
  Handler handler_;
};

// A command that logs a tag and then runs an optional action.
rt::CommandFactory logCommand(std::string* log, const std::string& tag,
                              const std::function<void(rt::SimpleCommand&)>& act = {}) {
  // A local type that the factory fills in after construction, since commands are made without
  // arguments.
  struct Cmd : rt::SimpleCommand {
    std::string* log;
    std::string tag;
    std::function<void(rt::SimpleCommand&)> act;
    void execute(const Notification& n) override {
      *log += tag + ":" + n.getName() + " ";
      if (act) act(*this);
    }
  };
  // Copies the tag and the action, because the factory runs long after this function has returned.
  // The log is kept as a bare pointer and must outlive the sends.
  return [=] {
    auto c = std::make_unique<Cmd>();
    c->log = log;
    c->tag = tag;
    c->act = act;
    return c;
  };
}

std::shared_ptr<TestMediator> mediator(std::string name, std::vector<std::string> interests, std::string* log,
                                       TestMediator::Handler h = {}) {
  return std::make_shared<TestMediator>(std::move(name), std::move(interests), log, std::move(h));
}

TEST(Facade, ObserversRunInRegistrationOrderAndRemappingKeepsThePlace) {
  Facade f;
  std::string log;
  f.registerMediator(mediator("A", {"X"}, &log));
  f.registerCommand("X", logCommand(&log, "c1"));
  f.registerMediator(mediator("B", {"X"}, &log));
  // Drops the "+A +B " written by the registrations, so the log holds deliveries alone.
  log.clear();
  f.sendNotification("X");
  EXPECT_EQ(log, "A:X c1:X B:X ");

  log.clear();
  // Mapping over an existing command swaps the factory but keeps the observer's place between A
  // and B.
  f.registerCommand("X", logCommand(&log, "c2"));
  f.sendNotification("X");
  EXPECT_EQ(log, "A:X c2:X B:X ");

  // Unmapped and mapped again, the command is a new observer and goes last.
  log.clear();
  f.removeCommand("X");
  f.registerCommand("X", logCommand(&log, "c3"));
  f.sendNotification("X");
  EXPECT_EQ(log, "A:X B:X c3:X ");
}

TEST(Facade, NotificationCarriesBodyAndType) {
  Facade f;
  std::string log;
  rt::Any seenBody;
  std::string seenType;
  f.registerMediator(mediator("A", {"X"}, &log, [&](TestMediator&, const Notification& n) {
    seenBody = n.getBody();
    seenType = n.getType();
  }));
  // Passed as a shared pointer so that the test can check that the very same object arrives, not
  // an equal copy.
  auto obj = std::make_shared<std::string>("payload");
  f.sendNotification("X", obj, "T");
  EXPECT_TRUE(seenBody.same(obj));
  EXPECT_EQ(seenType, "T");
  f.sendNotification("X", 101);
  EXPECT_EQ(seenBody.value().toString(), "101");
  // A send without a type delivers an empty one, so the "T" of the earlier send does not linger.
  EXPECT_EQ(seenType, "");
}

TEST(Facade, CommandCanUnmapItselfDuringItsRun) {
  Facade f;
  std::string log;
  // The command removes its own mapping while the notification is still being delivered. A must
  // still hear that first "X", and the second "X" must reach A alone.
  f.registerCommand("X", logCommand(&log, "once", [](rt::SimpleCommand& c) { c.facade()->removeCommand("X"); }));
  f.registerMediator(mediator("A", {"X"}, &log));
  f.sendNotification("X");
  f.sendNotification("X");
  EXPECT_EQ(log, "+A once:X A:X A:X ");
  EXPECT_FALSE(f.hasCommand("X"));
}

TEST(Facade, EveryNotificationMakesANewCommand) {
  Facade f;
  int made = 0;
  // Counts the calls of the factory, so an instance reused for the second send would leave the
  // count at 1.
  f.registerCommand("X", [&] {
    ++made;
    return std::make_unique<rt::SimpleCommand>();
  });
  f.sendNotification("X");
  f.sendNotification("X");
  EXPECT_EQ(made, 2);
}

// Initialisation logs and maps a command; the two sub-commands log with the notification.
class Startup : public rt::MacroCommand {
 public:
  // Static because registerCommand<Startup>() takes no arguments to pass a log through. It must be
  // set before a Startup is made, as the constructor writes through it.
  static inline std::string* log = nullptr;
  Startup() { *log += "ctor "; }

 protected:
  // Runs after the constructor and already has a facade, which it needs to map "Y".
  void initializeMacroCommand() override {
    *log += "init ";
    addSubCommand(logCommand(log, "sub1"));
    addSubCommand(logCommand(log, "sub2"));
    facade()->registerCommand("Y", logCommand(log, "y"));
  }
};

TEST(Facade, MacroCommandInitialisesAtCreationThenRunsSubCommandsInOrder) {
  Facade f;
  std::string log;
  Startup::log = &log;
  f.registerCommand<Startup>("INIT");
  // Mapping the command creates nothing; the first "INIT" does.
  EXPECT_EQ(log, "");
  f.sendNotification("INIT");
  EXPECT_EQ(log, "ctor init sub1:INIT sub2:INIT ");
  EXPECT_TRUE(f.hasCommand("Y"));
}

TEST(Facade, MediatorUnderTakenNameLeavesTheFirst) {
  Facade f;
  std::string log;
  auto first = mediator("M", {"X"}, &log);
  EXPECT_TRUE(f.registerMediator(first));
  // The refused mediator leaves no trace: it logs no "+M", and its interest in "Y" is not taken
  // up, so the "Y" below reaches nobody.
  EXPECT_FALSE(f.registerMediator(mediator("M", {"X", "Y"}, &log)));
  EXPECT_EQ(f.retrieveMediator("M"), first);
  f.sendNotification("X");
  f.sendNotification("Y");
  EXPECT_EQ(log, "+M M:X ");
}

TEST(Facade, MediatorRegistrationRemovalAndLookUp) {
  Facade f;
  std::string log;
  auto m = mediator("M", {"X", "X"}, &log);  // a name listed twice is delivered once
  EXPECT_FALSE(f.hasMediator("M"));
  EXPECT_EQ(m->facade(), nullptr);
  f.registerMediator(m);
  EXPECT_TRUE(f.hasMediator("M"));
  EXPECT_EQ(m->facade(), &f);
  EXPECT_EQ(f.retrieveMediatorAs<TestMediator>("M"), m);
  f.sendNotification("X");
  EXPECT_EQ(f.removeMediator("M"), m);
  // Removing an unknown name gives null rather than failing.
  EXPECT_EQ(f.removeMediator("M"), nullptr);
  EXPECT_EQ(f.retrieveMediator("M"), nullptr);
  // Removal also cuts the mediator's link to the facade, although the test still holds the object.
  EXPECT_EQ(m->facade(), nullptr);
  f.sendNotification("X");
  EXPECT_EQ(log, "+M M:X -M ");
}

TEST(Facade, ProxyRegistrationRemovalAndLookUp) {
  struct P : rt::Proxy {
    std::string* log;
    // The 7 is the proxy's data, read back through getData() below.
    P(std::string name, std::string* l) : Proxy(std::move(name), 7), log(l) {}
    void onRegister() override { *log += "+" + getProxyName() + " "; }
    void onRemove() override { *log += "-" + getProxyName() + " "; }
  };
  Facade f;
  std::string log;
  auto p = std::make_shared<P>("UserProxy", &log);
  f.registerProxy(p);
  EXPECT_TRUE(f.hasProxy("UserProxy"));
  EXPECT_EQ(f.retrieveProxyAs<P>("UserProxy"), p);
  EXPECT_EQ(f.retrieveProxy("UserProxy")->getData().value().toInt(), 7);
  auto q = std::make_shared<P>("UserProxy", &log);
  // Unlike a mediator, a proxy under a taken name takes the place of the first. The old one's "-"
  // comes before the new one's "+".
  f.registerProxy(q);  // replaces, and the old one hears its removal
  EXPECT_EQ(f.retrieveProxy("UserProxy"), q);
  EXPECT_EQ(f.removeProxy("UserProxy"), q);
  EXPECT_FALSE(f.hasProxy("UserProxy"));
  EXPECT_EQ(log, "+UserProxy -UserProxy +UserProxy -UserProxy ");
}

// What an observer changes while a notification is being delivered.
struct DuringDelivery {
  const char* name;
  // Gets the log as an argument, since the functions in the table capture nothing and some of them
  // register new logging observers.
  std::function<void(Facade&, std::string*)> firstReacts;  // run by A on "X"
  const char* firstSend;                                   // log of one "X"
  const char* secondSend;                                  // log of the next "X"
};

class FacadeDuringDelivery : public testing::TestWithParam<DuringDelivery> {};

TEST_P(FacadeDuringDelivery, ChangesApplyAsDocumented) {
  const DuringDelivery& c = GetParam();
  Facade f;
  std::string log;
  bool reacted = false;
  f.registerMediator(mediator("A", {"X"}, &log, [&](TestMediator&, const Notification&) {
    // The change is made once. Without this guard the second "X" would repeat it and blur what the
    // next delivery shows.
    if (reacted) return;
    reacted = true;
    c.firstReacts(f, &log);
  }));
  // B comes after A, so A's change happens while B is still due. "Y" is there for the nested case,
  // where B hears it before its turn for "X".
  f.registerMediator(mediator("B", {"X", "Y"}, &log));
  // The registrations are not part of the expected texts.
  log.clear();
  f.sendNotification("X");
  EXPECT_EQ(log, c.firstSend);
  log.clear();
  f.sendNotification("X");
  EXPECT_EQ(log, c.secondSend);
}

// Removals count at once, while additions wait for the next notification. In the first case A
// removes B before B's turn, so B logs its removal but no "X"; in the third C logs "+C" but hears
// "X" only on the second send.
INSTANTIATE_TEST_SUITE_P(
    Cases, FacadeDuringDelivery,
    testing::Values(DuringDelivery{"RemovedLaterObserverIsNotCalled",
                                   [](Facade& f, std::string*) { f.removeMediator("B"); }, "A:X -B ", "A:X "},
                    DuringDelivery{"RemovingItselfStillLetsOthersRun",
                                   [](Facade& f, std::string*) { f.removeMediator("A"); }, "A:X -A B:X ", "B:X "},
                    DuringDelivery{"AddedObserverHearsTheNextNotification",
                                   [](Facade& f, std::string* log) { f.registerMediator(mediator("C", {"X"}, log)); },
                                   "A:X +C B:X ", "A:X B:X C:X "},
                    DuringDelivery{"MappedCommandRunsFromTheNextNotification",
                                   [](Facade& f, std::string* log) { f.registerCommand("X", logCommand(log, "c")); },
                                   "A:X B:X ", "A:X B:X c:X "},
                    DuringDelivery{"NestedNotificationIsDeliveredAtOnce",
                                   [](Facade& f, std::string*) { f.sendNotification("Y"); }, "A:X B:Y B:X ",
                                   "A:X B:X "},
                    DuringDelivery{"RemovedAndRegisteredAgainWaitsForTheNext",
                                   [](Facade& f, std::string* log) {
                                     // The old B is gone and the new one was not there when the
                                     // delivery began, so neither hears this "X".
                                     f.removeMediator("B");
                                     f.registerMediator(mediator("B", {"X"}, log));
                                   },
                                   "A:X -B +B ", "A:X B:X "}),
    [](const testing::TestParamInfo<DuringDelivery>& i) { return std::string(i.param.name); });

}  // namespace

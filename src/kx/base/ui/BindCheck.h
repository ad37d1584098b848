#pragma once
// What binding does when a bind entry finds no child of its name in the package: the code and
// the art disagree, and the screen would run with a control that shows and does nothing.
// Strict builds (every build type but Release and MinSizeRel, so the tests and the scenario
// runner) throw BindError; release builds write a log line. Tests may choose either mode, or
// hand every miss to a handler of their own.

#include <functional>
#include <stdexcept>
#include <string>

struct BindMiss {
  std::string owner;     // the owner's class, with the screen's NAME when it has one
  std::string fileName;  // the base name its texts and, for a screen, its package come from
  std::string control;   // the bind entry's name
  std::string text() const;
};

class BindError : public std::logic_error {
 public:
  explicit BindError(const BindMiss& miss) : std::logic_error(miss.text()), miss_(miss) {}
  const BindMiss& miss() const { return miss_; }

 private:
  BindMiss miss_;
};

class BindCheck {
 public:
  enum class Mode { Throw, Log };
  using Handler = std::function<void(const BindMiss&)>;

  static Mode buildDefault();
  static Mode mode();
  static void setMode(Mode mode);
  // A handler replaces the mode until it is reset to none.
  static void setHandler(Handler handler);
  static void report(const BindMiss& miss);

  // Sets a mode for one scope and restores the previous one.
  class Scoped {
   public:
    explicit Scoped(Mode m) : previous_(mode()) { setMode(m); }
    ~Scoped() { setMode(previous_); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

   private:
    Mode previous_;
  };

 private:
  static Mode mode_;
  static Handler handler_;
};

#pragma once
// The loading state's view: the loading art over the whole screen with its progress clip and
// text. The art arrives with its package; a percentage set before that is shown once it is in.

#include <memory>

#include "kx/base/StateBase.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

class LoadingState : public StateBase {
 public:
  static constexpr const char* lang = "@ui.loading";
  // The package that holds the art class UI_Loading.
  static constexpr const char* PACKAGE = "loading";

  LoadingState();
  ~LoadingState() override;

  // From 0 to 1.
  void percent(double p);
  // The whole per cent shown, the fraction cut.
  int shownPercent() const { return percent_; }

  std::shared_ptr<rt::MovieClip> loading;  // loading_mc: frames 1 to 100
  std::shared_ptr<rt::TextField> txt;      // loading_txt

  // Puts the art in place, drawn for a stage of `width` by `height`, stretched to the screen.
  void setArt(const rt::DisplayObjectPtr& art, double width, double height);

 private:
  void show();

  int percent_ = 0;
  bool set_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

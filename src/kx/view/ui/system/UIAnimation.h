#pragma once
// The opening story, told in two parts on one full-screen screen; its data is the part.
// Part 1 ends in role creation, part 2 in company creation. Each fade of a picture must end
// before the story takes the next click.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIMovieClip.h"

class UserProxy;

class UIAnimation : public UIBase {
 public:
  static constexpr const char* NAME = "cg_animation";
  static constexpr const char* FILE_NAME = NAME;
  static constexpr double FADE_STEP = 0.05;  // opacity lost per frame

  UIAnimation();

  Items<UIMovieClip> itemsImage;
  std::shared_ptr<UIButton> btnText = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> stageClick = std::make_shared<UIButton>([this](UIButton&) { clickHandler(); });
  std::shared_ptr<UIMovieClip> companion = std::make_shared<UIMovieClip>();
  int index = 1;
  int move = 1;
  std::shared_ptr<UIMovieClip> uiMovie;
  std::shared_ptr<UserProxy> userProxy;

  const BindTable& bindTable() const override;
  void setData(rt::Any value) override;
  void onRegister() override;
  void update() override;
  bool fading() const { return fadeTask_ != 0; }

 protected:
  void loadRhand() override;

 private:
  void start();
  void showImage(std::size_t number);
  void clickHandler();
  void fade();
  void stopFade();
  void setStory(const std::string& text);
  int fadeTask_ = 0;
  double fadeAlpha_ = 1;
};

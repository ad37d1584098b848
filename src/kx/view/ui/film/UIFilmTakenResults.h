/*
 * Declares the results panel, whose parts are all filled from one film at a time. fill() picks the
 * film and sets releaseSn, and the button's handler releases that number, so the two must stay in
 * step.
 */
#pragma once
// The shooting results of the shot film (status 2): scores, stars, cost and rewards, and its
// release.

#include <cstdint>
#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"

class UIFilmTakenResults : public UIBase {
 public:
  // Unlike the other film screens here, the two names differ: NAME is what the release passes to
  // hide the screen, FILE_NAME is the first name given to UIBase. One cannot stand in for the
  // other.
  static constexpr const char* NAME = "UIFilmTakenResults";
  static constexpr const char* FILE_NAME = "film_takenresults";

  UIFilmTakenResults();

  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTime = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtType = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTheme = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtGroup = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtScenarist = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtDirector = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtActor = std::make_shared<UIText>();
  // The script's score, with mcStar1 as its stars; txtScore2 and mcStar2 do the same for the
  // film's score.
  std::shared_ptr<UIText> txtScore1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtScore2 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtActorAdd1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtActorAdd2 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtActorAdd3 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtActorAdd4 = std::make_shared<UIText>();
  // Shows experience and is always filled with 0, while the four parts before it show the
  // proficiency gain.
  std::shared_ptr<UIText> txtActorAdd5 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtPrestige = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMoney = std::make_shared<UIText>();
  std::shared_ptr<UIStar> mcStar1 = std::make_shared<UIStar>();
  std::shared_ptr<UIStar> mcStar2 = std::make_shared<UIStar>();
  std::shared_ptr<UIMovieClip> mcLevel = std::make_shared<UIMovieClip>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { releaseHandler(); });

  // The film the release goes to; 0 while no shot film waits.
  std::int32_t releaseSn = 0;

  const BindTable& bindTable() const override;
  // Looks the film up again, so the panel follows a changed film list.
  void update() override { fill(); }

 protected:
  void loadRhand() override;

 private:
  void fill();
  void releaseHandler();
};

#pragma once
// The crew screen: the chosen script with its automatically picked lead actor and director,
// whether the actor meets the script's requirement, and the start of the shooting.

#include <memory>
#include <string>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/DirectorVO.h"
#include "kx/proxy/vo/FilmVO.h"
#include "kx/view/ui/film/UIFilmChoosePeopleList.h"

class UIFilmChoosePeople : public UIBase {
 public:
  static constexpr const char* NAME = "film_choose_people";
  static constexpr const char* FILE_NAME = NAME;
  static constexpr const char* SELECT_ACTOR = "UIFilChoosePeople.SELECT_ACTOR";
  static constexpr const char* SELECT_DIRECTOR = "UIFilChoosePeople.SELECT_DIRECTOR";

  UIFilmChoosePeople();

  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>([this](UIButton&) { backHandler(); });
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>([this](UIButton&) { shootHandler(); });
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTime = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtType = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTheme = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtGroup = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtAsk = std::make_shared<UIText>();
  Items<UIText> itemsType;
  std::shared_ptr<UIStar> mcStar = std::make_shared<UIStar>();
  Items<UIFilmChoosePeopleList> itemsLine;

  std::shared_ptr<ActorVO> actor;
  std::shared_ptr<DirectorVO> director;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  // No film: the screen hides itself; a film is filled with the automatic picks.
  void setData(rt::Any value) override;
  std::shared_ptr<FilmVO> film() const { return data().get<FilmVO>(); }

  // Whether the actor meets the completion the script asks for.
  static bool meets(const FilmVO& film, const ActorVO& actor);

 protected:
  void loadRhand() override;

 private:
  void fill();
  void showActor();
  void showDirector();
  void backHandler();
  void shootHandler();
};

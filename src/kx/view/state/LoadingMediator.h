#pragma once
// The loading state: fetches the player's record, reloads the common and guide texts, opens
// the table archive once per run, shows the progress, and then leads into the opening story or
// the start-of-game lists.

#include <functional>
#include <memory>

#include "kx/view/state/LoadingState.h"
#include "runtime/core/Value.h"
#include "runtime/mvc/Mediator.h"

class UserProxy;

class LoadingMediator : public rt::Mediator {
 public:
  static constexpr const char* NAME = "LoadUserinfoMediator";
  // Fetches the start-of-game lists, with true: the game state follows.
  static constexpr const char* INIT_PLAYER_LIST = "InitPlayerListCommand";

  LoadingMediator();
  ~LoadingMediator() override;

  void onRegister() override;
  void onRemove() override;

  std::shared_ptr<LoadingState> view() const { return getViewComponent().get<LoadingState>(); }

  std::int32_t step = 0;
  std::int32_t max = 0;
  std::function<void()> rhand;
  std::shared_ptr<UserProxy> userProxy;

  // True from the start of a loading until its player record is in: a re-login then has no
  // player of this sign-in to renew.
  static bool awaitingPlayer();
  // The story's first part without a player name, the second without a company name, else
  // the start-of-game lists (`toGame`: switch to the game state, or refresh the player).
  static void next(rt::Facade& facade, const UserProxy& user, bool toGame);

 private:
  void addStep();
  void playerRhand(const rt::Value& data);
  void loadLang(const char* name);
  void loadDB();
  void complete();

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bool failed_ = false;
  static const LoadingMediator* awaiting_;
};

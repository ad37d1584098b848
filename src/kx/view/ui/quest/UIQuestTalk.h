#pragma once
// The plot of a quest: a full-screen typewriter that plays the quest's story lines one by one
// and then hands the quest to the accept panel.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/QuestVO.h"
#include "runtime/core/Timer.h"

class UIQuestTalk : public UIBase {
 public:
  static constexpr const char* NAME = "UIQuestTalk";
  static constexpr const char* FILE_NAME = "talk_main";
  static constexpr std::int64_t TICK_MS = 30;

  UIQuestTalk();
  ~UIQuestTalk() override;

  std::shared_ptr<UIText> txtTalk = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  void setData(rt::Any value) override;
  void update() override;
  void hide() override;
  void onRemove() override;

  // A press anywhere: completes the line being typed, else starts the next line, else opens
  // the accept panel once every line was played.
  void press();

  std::shared_ptr<QuestVO> quest() const { return data().get<QuestVO>(); }
  // The quest's lines in dialogue order, the player's name filled in.
  const std::vector<std::string>& lines() const { return lines_; }
  bool typing() const { return timer_ && timer_->running(); }

  // The first `n` characters (not bytes) of a UTF-8 text; all of it when shorter.
  static std::string_view firstChars(std::string_view text, std::size_t n);
  static std::size_t charCount(std::string_view text);
  // What the text field shows of a typed part: highlighted keywords, the rest literal.
  static std::string shown(std::string_view part);

 protected:
  void loadRhand() override;

 private:
  void fit();
  void restart();
  void gather();
  void startLine();
  void tick();
  void finishLine();
  void stopTimer();

  std::vector<std::string> lines_;
  std::size_t next_ = 0;  // the line the next start types
  std::size_t typed_ = 0;
  std::unique_ptr<rt::Timer> timer_;
  rt::ListenerId pressListener_ = 0;
};

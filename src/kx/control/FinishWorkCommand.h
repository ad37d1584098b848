#pragma once
// Reports an ended part-time job to the server: the job goes along as the notification's body,
// so its own serial is reported once, whether the studio's set-up screen was ever shown or not.

#include "runtime/mvc/SimpleCommand.h"

class FinishWorkCommand : public rt::SimpleCommand {
 public:
  static constexpr const char* NAME = "UIStartWorkSet_FLUSHWORKDATA";
  static constexpr const char* FINISH_WORK = "Vr_work.finish_work";

  void execute(const rt::Notification& note) override;
};

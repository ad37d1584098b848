#include "kx/control/FinishWorkCommand.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/vo/WorkVO.h"
#include "kx/util/AppUtil.h"

void FinishWorkCommand::execute(const rt::Notification& note) {
  // Without a job there is nothing to report: another job's serial would finish the wrong one.
  auto job = note.getBody().get<WorkVO>();
  if (!job || !AppUtil::AMF) return;
  AppUtil::AMF->open(FINISH_WORK, {rt::Value(job->work_sn)});
}

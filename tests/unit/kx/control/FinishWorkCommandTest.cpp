#include <gtest/gtest.h>

#include "kx/control/FinishWorkCommand.h"
#include "kx/proxy/vo/WorkVO.h"
#include "support/ScreenFixture.h"

using namespace kxtest;

namespace {

class FinishWork : public ::testing::Test, protected ScreenFixture {
 protected:
  FinishWork() : ScreenFixture(ScreenSetup::started()) {}
};

// No screen of the studio has been made: the report still goes out, with the ended job's own
// serial, once.
TEST_F(FinishWork, AnEndedJobIsReportedOnceWithItsOwnSerial) {
  auto job = std::make_shared<WorkVO>();
  job->work_sn = 62;
  send(FinishWorkCommand::NAME, rt::Any(job));
  auto reports = callsOf(FinishWorkCommand::FINISH_WORK);
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_EQ(reports[0]->args.size(), 1u);
  EXPECT_EQ(reports[0]->args[0].toInt(), 62);
}

TEST_F(FinishWork, WithoutAJobNothingIsReported) {
  send(FinishWorkCommand::NAME);
  EXPECT_TRUE(callsOf(FinishWorkCommand::FINISH_WORK).empty());
}

}  // namespace

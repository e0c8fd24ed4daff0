// The usual remote stop: a servant shuts its ORB down without waiting while main sits in run and then destroys the
// ORB. The caller of the stop, and of a call in progress beside it, hears the truth: an answer when the servant ran,
// COMPLETED_NO only for what never ran.
#include <thread>

#include "models.h"

namespace models_test {
namespace {

class StopCall : public testing::TestWithParam<ModelPair> {
 protected:
  void SetUp() override { orb_ = client_in(std::get<1>(GetParam())); }
  void TearDown() override { orb_->destroy(); }

  std::vector<std::string> server_options() const { return {std::get<0>(GetParam()).option}; }

  CORBA::ORB_var orb_;
};

TEST_P(StopCall, StopIsAnsweredAndTheServerEnds) {
  // The fault it guards against came in every run; a few make a fluke pass unlikely.
  for (int run = 0; run < 5; ++run) {
    ControlServer server(server_options());
    Models::Control_var control = server.control(orb_.in());
    EXPECT_NO_THROW(control->stop()) << "run " << run;
    EXPECT_EQ(server.ended(), 0);
    EXPECT_EQ(server.status(), 0);
  }
}

TEST_P(StopCall, ACallBesideTheStopIsAnsweredOrNeverRan) {
  ControlServer server(server_options());
  Models::Control_var control = server.control(orb_.in());
  control->paused();  // connected
  bool answered = false;
  CORBA::completion_status failed = CORBA::COMPLETED_YES;
  std::thread beside([&] {
    try {
      control->pause(300);
      answered = true;
    } catch (const CORBA::SystemException& ex) {
      failed = ex.completed();
    }
  });
  EXPECT_NO_THROW(control->stop());
  beside.join();
  const long ran = server.ended();
  EXPECT_EQ(server.status(), 0);
  if (answered) {
    EXPECT_EQ(ran, 1);
  } else if (failed == CORBA::COMPLETED_NO) {
    EXPECT_EQ(ran, 0) << "a call that ran was reported as not completed";
  } else {
    EXPECT_EQ(failed, CORBA::COMPLETED_MAYBE);
  }
}

INSTANTIATE_TEST_SUITE_P(Models, StopCall,
                         testing::Combine(testing::ValuesIn(server_models), testing::ValuesIn(client_models)),
                         pair_name);

}  // namespace
}  // namespace models_test

// A caller whose process has run out of descriptors, in every client model, in a client and in a server whose
// servant calls out: the calls that cannot connect fail with a system exception, the connection that was never made
// is forgotten, and once descriptors are free again the next call connects anew and is answered.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <latch>
#include <memory>
#include <thread>

#include "models.h"
#include "support/descriptors_left.h"
#include "support/sanitizers.h"

namespace models_test {
namespace {

using std::chrono::steady_clock;

// Long enough for a loaded machine to fail a call that cannot connect; a working test ends far sooner.
constexpr auto failing_bound = std::chrono::seconds(10);
// The call once descriptors are back.
const auto answer_bound = std::chrono::seconds(support::sanitized ? 5 : 1);

// How a call ended: refused is CORBA::COMM_FAILURE, not completed, the answer to a call that cannot connect.
enum class Ended { answered, refused, raised_else, waiting };

void PrintTo(Ended ended, std::ostream* out) {
  constexpr const char* names[] = {"answered", "refused", "raised another exception", "still waiting"};
  *out << names[static_cast<int>(ended)];
}

// Makes call from `callers` threads that start together, and waits for them until bound. When some still wait then,
// rescue is to end their calls and answer TRUE; when it cannot, the threads are left to themselves, what they use
// must outlive the process, and stranded is set.
template <class Call, class Rescue>
std::vector<Ended> call_at_once(int callers, std::chrono::milliseconds bound, Call call, Rescue rescue,
                                bool& stranded) {
  auto start = std::make_shared<std::latch>(callers);
  std::vector<std::future<Ended>> ends;
  std::vector<std::thread> threads;
  for (int i = 0; i < callers; ++i) {
    std::packaged_task<Ended()> task([start, call] {
      start->arrive_and_wait();
      try {
        call();
        return Ended::answered;
      } catch (const CORBA::COMM_FAILURE& failure) {
        return failure.completed() == CORBA::COMPLETED_NO ? Ended::refused : Ended::raised_else;
      } catch (const CORBA::SystemException&) {
        return Ended::raised_else;
      }
    });
    ends.push_back(task.get_future());
    threads.emplace_back(std::move(task));
  }
  const auto deadline = steady_clock::now() + bound;
  std::vector<Ended> ended;
  for (std::future<Ended>& end : ends) {
    ended.push_back(end.wait_until(deadline) == std::future_status::ready ? end.get() : Ended::waiting);
  }
  const bool ends_now = std::find(ended.begin(), ended.end(), Ended::waiting) == ended.end() || rescue();
  for (std::thread& thread : threads) ends_now ? thread.join() : thread.detach();
  stranded = stranded || !ends_now;
  return ended;
}

// A client model, and how many descriptors the caller's process has left when it first calls.
using Starved = std::tuple<Model, int>;

std::string starved_name(const testing::TestParamInfo<Starved>& info) {
  return std::string(std::get<0>(info.param).name) + std::to_string(std::get<1>(info.param)) + "Left";
}

class ClientOutOfDescriptors : public testing::TestWithParam<Starved> {};

// Two threads call a server they have no connection to yet while their process has 0, 1 or 2 descriptors left:
// each call is answered or refused, a refusal keeps no descriptor, and with none left both are refused. A connection
// limit of one shows that no connection that failed is still counted.
TEST_P(ClientOutOfDescriptors, CallsAgainOnceDescriptorsAreBack) {
  if (support::needs_free_descriptors) GTEST_SKIP() << "the sanitizer's own checks need descriptors";
  const Model& model = std::get<0>(GetParam());
  const int left = std::get<1>(GetParam());
  CORBA::ORB_var orb = orb_with_options({model.option, "-ORBNoIIOPServer", "-ORBConnLimit", "1"});
  // A call that waits inside the client is not ended by anything: its thread keeps the reference and the ORB.
  const auto no_rescue = [] { return false; };
  bool stranded = false;
  {
    ControlServer server({});
    Models::Control_var control = server.control(orb.in());
    Models::Control_ptr target = control.in();
    const long before = support::open_descriptors(::getpid());
    std::vector<Ended> starved;
    {
      const support::DescriptorsLeft few(left);
      ASSERT_TRUE(few);
      starved = call_at_once(
          2, failing_bound, [target] { target->paused(); }, no_rescue, stranded);
    }
    for (const Ended ended : starved) {
      if (left == 0) {
        EXPECT_EQ(ended, Ended::refused);
      } else {
        EXPECT_TRUE(ended == Ended::refused || ended == Ended::answered) << testing::PrintToString(ended);
      }
    }
    if (std::count(starved.begin(), starved.end(), Ended::refused) == 2) {
      EXPECT_EQ(support::open_descriptors(::getpid()), before);
    }
    if (!stranded) {
      const Ended again = call_at_once(
          1, answer_bound, [target] { target->paused(); }, no_rescue, stranded)[0];
      EXPECT_EQ(again, Ended::answered) << "within " << answer_bound.count() << " s";
    }
    if (stranded) control._retn();
  }
  if (stranded) {
    orb._retn();
  } else {
    orb->destroy();
  }
}

INSTANTIATE_TEST_SUITE_P(Models, ClientOutOfDescriptors,
                         testing::Combine(testing::ValuesIn(client_models), testing::Values(0, 1, 2)), starved_name);

class Listener_impl : public virtual POA_Models::Listener {
 public:
  CORBA::Long heard(CORBA::Long value) override { return -value; }
};

class ServerOutOfDescriptors : public testing::TestWithParam<Starved> {};

// A server in the client model given calls this process back from two threads of its servant at once while it has
// 0, 1 or 2 descriptors left, then once more when they are back, which it answers within the bound.
TEST_P(ServerOutOfDescriptors, CallsOutAgainOnceDescriptorsAreBack) {
  if (support::needs_free_descriptors) GTEST_SKIP() << "the sanitizer's own checks need descriptors";
  const Model& model = std::get<0>(GetParam());
  const int left = std::get<1>(GetParam());
  Listener_impl listener_servant;  // outlives the ORB, which may run it until destroy
  CORBA::ORB_var orb = client_in(client_models[0], true);
  CORBA::Object_var root = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(root.in());
  PortableServer::POAManager_var(poa->the_POAManager())->activate();
  std::thread runner([&orb] { orb->run(); });
  PortableServer::ObjectId_var id = poa->activate_object(&listener_servant);
  CORBA::Object_var obj = poa->id_to_reference(id.in());
  Models::Listener_var listener = Models::Listener::_narrow(obj.in());
  {
    ControlServer server({model.option});
    Models::Control_var control = server.control(orb.in());
    // Connected before the server runs short, so that only its calls out need descriptors.
    EXPECT_EQ(control->paused(), 0u);
    Models::Control_ptr target = control.in();
    Models::Listener_ptr called = listener.in();
    // A call whose server waits for ever ends when the server does.
    const auto end_server = [&server] {
      server.kill();
      return true;
    };
    bool stranded = false;
    CORBA::ULong answered = 0;
    const Ended starved = call_at_once(
        1, failing_bound, [&answered, target, called, left] { answered = target->call_back_short(called, 5, left); },
        end_server, stranded)[0];
    EXPECT_EQ(starved, Ended::answered);
    if (left == 0) {
      EXPECT_EQ(answered, 0u);
    }
    if (starved == Ended::answered) {
      CORBA::Long heard = 0;
      const Ended again = call_at_once(
          1, answer_bound, [&heard, target, called] { heard = target->call_back(called, 6); }, end_server, stranded)[0];
      EXPECT_EQ(again, Ended::answered) << "within " << answer_bound.count() << " s";
      if (again == Ended::answered) {
        EXPECT_EQ(heard, -6);
      }
    }
  }
  orb->shutdown(TRUE);
  runner.join();
  orb->destroy();
}

INSTANTIATE_TEST_SUITE_P(Models, ServerOutOfDescriptors,
                         testing::Combine(testing::ValuesIn(client_models), testing::Values(0, 1, 2)), starved_name);

}  // namespace
}  // namespace models_test

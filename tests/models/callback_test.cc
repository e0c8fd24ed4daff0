// A client that serves an object of its own, which the server it calls calls back before it answers, in the two
// forms that docs/options.md gives: the reactive client, whose calling thread serves while it waits, and the threaded
// client with `orb->run()` on a thread of its own. A client whose only thread waits in a threaded call serves nothing
// and deadlocks with its server; the waits here are bounded, so that a deadlock fails the test instead of hanging it.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "models.h"

namespace models_test {
namespace {

struct ServingClient {
  Model model;
  bool runs_orb_beside;  // orb->run() on a thread of its own while another calls
};
void PrintTo(const ServingClient& client, std::ostream* out) { *out << client.model.name; }

const std::vector<ServingClient> serving_clients{{{"ReactiveOnlyThread", "-ORBClientReactive"}, false},
                                                 {{"ThreadedRunBeside", "-ORBClientThreaded"}, true}};

using CallbackCase = std::tuple<Model, ServingClient>;

std::string case_name(const testing::TestParamInfo<CallbackCase>& info) {
  return std::string(std::get<0>(info.param).name) + "Server" + std::get<1>(info.param).model.name + "Client";
}

// Answers the negation of what it hears, after a call of its own to the server when it has one to call, and after
// sending the oneways asked for.
class Listener_impl : public virtual POA_Models::Listener {
 public:
  CORBA::Long heard(CORBA::Long value) override {
    if (!CORBA::is_nil(nested_.in())) nested_->paused();
    if (!CORBA::is_nil(oneways_to_.in())) {
      for (CORBA::ULong i = 0; i < oneways_; ++i) oneways_to_->pause_oneway(0);
    }
    return -value;
  }
  Models::Control_var nested_;
  Models::Control_var oneways_to_;
  CORBA::ULong oneways_ = 0;
};

class Callback : public testing::TestWithParam<CallbackCase> {
 protected:
  void SetUp() override {
    const auto& [server_model, client] = GetParam();
    orb_ = client_in(client.model, true);
    CORBA::Object_var root = orb_->resolve_initial_references("RootPOA");
    poa_ = PortableServer::POA::_narrow(root.in());
    PortableServer::POAManager_var(poa_->the_POAManager())->activate();
    if (client.runs_orb_beside) runner_ = std::thread([this] { orb_->run(); });
    server_.emplace(std::vector<std::string>{server_model.option});
    control_ = server_->control(orb_.in());
  }
  void TearDown() override {
    if (runner_.joinable()) {
      orb_->shutdown(TRUE);
      runner_.join();
    }
    // Nothing runs the servant any more; the references go before their ORB.
    listener_.nested_ = Models::Control::_nil();
    listener_.oneways_to_ = Models::Control::_nil();
    control_ = Models::Control::_nil();
    orb_->destroy();
  }

  // The listener's reference; with nested, its servant calls the server while the server's call back waits.
  Models::Listener_ptr listener(bool nested) {
    // Set before the servant is active, so that the thread that runs it finds it set.
    if (nested) listener_.nested_ = Models::Control::_duplicate(control_.in());
    PortableServer::ObjectId_var id = poa_->activate_object(&listener_);
    CORBA::Object_var obj = poa_->id_to_reference(id.in());
    return Models::Listener::_narrow(obj.in());
  }

  // The server's answer to call_back, or nothing when the call failed. The call is made on a thread of its own, the
  // only one that calls, so that the test's thread can bound the wait: a call not answered in time is a deadlock,
  // which killing the server ends.
  std::optional<CORBA::Long> call_back(Models::Listener_ptr listener, CORBA::Long value) {
    std::packaged_task<CORBA::Long()> task([&] { return control_->call_back(listener, value); });
    std::future<CORBA::Long> answer = task.get_future();
    std::thread caller(std::move(task));
    if (answer.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      ADD_FAILURE() << "the call back deadlocked";
      server_->kill();
    }
    caller.join();
    try {
      return answer.get();
    } catch (const CORBA::SystemException& ex) {
      ADD_FAILURE() << "the call back failed with " << ex._repoid();
      return std::nullopt;
    }
  }

  Listener_impl listener_;  // outlives the ORB, which may run it until destroy
  CORBA::ORB_var orb_;
  PortableServer::POA_var poa_;
  std::thread runner_;
  std::optional<ControlServer> server_;
  Models::Control_var control_;
};

TEST_P(Callback, TheServerCallsTheClientBackWhileTheClientWaitsForItsAnswer) {
  Models::Listener_var listener = this->listener(false);
  // The second and third go over the connections that the first opened in both directions.
  for (const CORBA::Long value : {41, 42, 43}) ASSERT_EQ(call_back(listener.in(), value), -value);
}

INSTANTIATE_TEST_SUITE_P(Models, Callback,
                         testing::Combine(testing::ValuesIn(server_models), testing::ValuesIn(serving_clients)),
                         case_name);

// The client's servant calls the server again, over the connection whose call waits for it, while the server's
// worker waits: a free worker of the request pool takes the nested call, in the thread pool and with a thread per
// request. A thread per connection would find its one thread waiting, and deadlock.
class NestedCallback : public Callback {};

TEST_P(NestedCallback, AFreeWorkerServesTheClientsCallFromInsideTheCallBack) {
  Models::Listener_var listener = this->listener(true);
  EXPECT_EQ(call_back(listener.in(), 7), -7);
}

INSTANTIATE_TEST_SUITE_P(Models, NestedCallback,
                         testing::Combine(testing::Values(server_models[0], server_models[2]),
                                          testing::ValuesIn(serving_clients)),
                         case_name);

// The client's servant sends oneways over the connection whose call waits for it: they wait on the server for the
// call to end, which they do not hold up, and run after it, before the client's next call.
class OnewaysBehindCallback : public Callback {};

TEST_P(OnewaysBehindCallback, RunOnceTheCallBackHasEnded) {
  constexpr CORBA::ULong oneways = 50;
  listener_.oneways_to_ = Models::Control::_duplicate(control_.in());
  listener_.oneways_ = oneways;
  Models::Listener_var listener = this->listener(false);
  EXPECT_EQ(call_back(listener.in(), 7), -7);
  EXPECT_EQ(control_->paused(), oneways);
}

INSTANTIATE_TEST_SUITE_P(Models, OnewaysBehindCallback,
                         testing::Combine(testing::ValuesIn(server_models), testing::ValuesIn(serving_clients)),
                         case_name);

// What a monitor's calls leave behind at the client: how many came, how many came after one that was sent later,
// and whether done came last.
class Monitor_impl : public virtual POA_Models::Monitor {
 public:
  void negotiate() override {
    std::lock_guard<std::mutex> lock(mutex_);
    negotiated_ = true;
  }
  void working(CORBA::ULong n) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!negotiated_ || finished_ || (heard_ != 0 && n <= latest_)) ++out_of_order_;
    latest_ = std::max(latest_, n);
    ++heard_;
  }
  void done() override {
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    ended_.notify_all();
  }

  // Waits, bounded, for done; then how many working calls came, and how many of them out of order.
  std::pair<CORBA::ULong, CORBA::ULong> awaited() {
    std::unique_lock<std::mutex> lock(mutex_);
    ended_.wait_for(lock, std::chrono::seconds(20), [this] { return finished_; });
    return {heard_, out_of_order_};
  }
  void reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    negotiated_ = finished_ = false;
    heard_ = out_of_order_ = latest_ = 0;
  }

 private:
  std::mutex mutex_;  // guards everything below
  std::condition_variable ended_;
  bool negotiated_ = false;
  bool finished_ = false;
  CORBA::ULong heard_ = 0;
  CORBA::ULong latest_ = 0;
  CORBA::ULong out_of_order_ = 0;
};

// A client in a server model of its own, called back by a monitor of the server: once two-way, then 1,000 times one
// way, then done. The requests of one connection start in the order they came, and a oneway runs alone, so that
// every callback runs in the order the monitor sent it, and done after the last, in every server model.
class CallbackStream : public testing::TestWithParam<Model> {};

TEST_P(CallbackStream, OnewayCallbacksRunInTheOrderTheServerSentThem) {
  constexpr CORBA::ULong count = 1000;
  Monitor_impl monitor;  // outlives the ORB, which may run it until destroy
  CORBA::ORB_var orb = client_in(GetParam(), true);
  {
    CORBA::Object_var root = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var poa = PortableServer::POA::_narrow(root.in());
    PortableServer::POAManager_var(poa->the_POAManager())->activate();
    PortableServer::ObjectId_var id = poa->activate_object(&monitor);
    CORBA::Object_var obj = poa->id_to_reference(id.in());
    Models::Monitor_var reference = Models::Monitor::_narrow(obj.in());
    std::thread runner([&] { orb->run(); });
    {
      ControlServer server({});
      Models::Control_var control = server.control(orb.in());
      // The later streams go over the connection that the first opened.
      for (int stream = 0; stream < 3; ++stream) {
        monitor.reset();
        control->monitor(reference.in(), count);
        const auto [heard, out_of_order] = monitor.awaited();
        EXPECT_EQ(heard, count) << "stream " << stream;
        EXPECT_EQ(out_of_order, 0u) << "stream " << stream;
      }
    }
    orb->shutdown(TRUE);
    runner.join();
  }
  orb->destroy();
}

INSTANTIATE_TEST_SUITE_P(Models, CallbackStream, testing::ValuesIn(server_models),
                         [](const testing::TestParamInfo<Model>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace models_test

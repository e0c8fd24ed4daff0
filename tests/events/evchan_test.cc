// The event channel daemon serves channels to suppliers and consumers of other processes: events reach push and
// pull consumers in order, a pull waits for the next event, a dead consumer costs nobody else anything, linked
// channels forward and come apart, the factory is found in the naming service, and SIGINT ends the daemon with
// status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "events/evchan_fixture.h"
#include "support/naming_daemon.h"
#include "support/run_program.h"

namespace {

using namespace evchan_test;
using Events = std::vector<CORBA::Long>;

// A pull supplier of the test whose first pull is answered only once the test lets it, with 100; later pulls are
// answered at once, with 101, 102 and so on.
class HeldPullSupplier : public virtual POA_CosEventComm::PullSupplier {
 public:
  CORBA::Any* pull() override {
    std::unique_lock hold(lock_);
    ++asked_;
    changed_.notify_all();
    changed_.wait_for(hold, kDeadline, [&] { return released_; });
    return new CORBA::Any(event(next_++));
  }
  CORBA::Any* try_pull(CORBA::Boolean& has_event) override {
    has_event = FALSE;
    return new CORBA::Any();
  }
  void disconnect_pull_supplier() override {
    std::lock_guard hold(lock_);
    disconnected_ = true;
    changed_.notify_all();
  }

  bool wait_until_asked() {
    std::unique_lock hold(lock_);
    return changed_.wait_for(hold, kDeadline, [&] { return asked_ > 0; });
  }
  void release() {
    std::lock_guard hold(lock_);
    released_ = true;
    changed_.notify_all();
  }
  bool wait_until_disconnected() {
    std::unique_lock hold(lock_);
    return changed_.wait_for(hold, kDeadline, [&] { return disconnected_; });
  }

 private:
  std::mutex lock_;  // guards the members below
  std::condition_variable changed_;
  int asked_ = 0;
  bool released_ = false;
  bool disconnected_ = false;
  CORBA::Long next_ = 100;
};

// A push consumer that refuses every event.
class RefusingConsumer : public PushLog {
 public:
  void push(const CORBA::Any& data) override {
    PushLog::push(data);
    throw CosEventComm::Disconnected();
  }
};

constexpr CORBA::Long kDisconnected = -2;  // the pull raised CosEventComm::Disconnected
constexpr CORBA::Long kUnanswered = -3;    // not before the deadline
constexpr CORBA::Long kRefused = -4;       // a system exception: the daemon did not take the pull

// A pull of the proxy in a thread of its own: its event, or one of the three above.
std::future<CORBA::Long> pull_later(CosEventChannelAdmin::ProxyPullSupplier_ptr proxy) {
  return std::async(std::launch::async, [proxy = CosEventChannelAdmin::ProxyPullSupplier::_duplicate(proxy)] {
    CosEventChannelAdmin::ProxyPullSupplier_var held = proxy;
    try {
      CORBA::Any_var any = held->pull();
      return value_of(any.in());
    } catch (const CosEventComm::Disconnected&) {
      return kDisconnected;
    } catch (const CORBA::SystemException&) {
      return kRefused;
    }
  });
}

CORBA::Long answer_of(std::future<CORBA::Long>& pull) {
  if (pull.wait_for(kDeadline) != std::future_status::ready) return kUnanswered;
  return pull.get();
}

Events try_pull_all(CosEventChannelAdmin::ProxyPullSupplier_ptr proxy) {
  Events found;
  for (;;) {
    CORBA::Boolean has_event = FALSE;
    CORBA::Any_var any = proxy->try_pull(has_event);
    if (!has_event) return found;
    found.push_back(value_of(any.in()));
  }
}

class EvchanDaemon : public testing::Test {
 protected:
  ScratchDir scratch_;
  ServingOrb orb_;
};

TEST_F(EvchanDaemon, PushAndPullConsumersGetEveryEventInOrder) {
  Evchan daemon(orb_, scratch_, {});
  ASSERT_FALSE(CORBA::is_nil(daemon.factory())) << daemon.err();
  EXPECT_EQ(daemon.registered_name(), "EventChannelFactory");
  CosEventChannelAdmin::EventChannel_var channel = daemon.factory()->create_eventchannel();
  Ends ends(channel.in());
  PushLog* log = orb_.make<PushLog>();
  CosEventComm::PushConsumer_var consumer = log->_this();
  CosEventChannelAdmin::ProxyPushSupplier_var out = ends.push_out(consumer.in());
  CosEventChannelAdmin::ProxyPullSupplier_var pulled = ends.pull_out();
  CosEventChannelAdmin::ProxyPushConsumer_var in = ends.push_in();

  for (CORBA::Long value : {1, 2, 3}) in->push(event(value));

  EXPECT_EQ(log->wait_for(3), (Events{1, 2, 3}));
  for (CORBA::Long value : {1, 2, 3}) {
    CORBA::Any_var any = pulled->pull();
    EXPECT_EQ(value_of(any.in()), value);
  }
  EXPECT_EQ(try_pull_all(pulled.in()), Events{});
  EXPECT_THROW(out->connect_push_consumer(consumer.in()), CosEventChannelAdmin::AlreadyConnected);
  EXPECT_EQ(daemon.stop(SIGINT), 0) << daemon.err();
  EXPECT_EQ(daemon.err(), "");
}

// The channel pulls its pull suppliers only while a consumer waits, and a pull that waits is answered by the next
// event, wherever it comes from; at the daemon's stop a waiting pull is answered with Disconnected.
TEST_F(EvchanDaemon, APullSentFirstIsAnsweredByTheNextPush) {
  Evchan daemon(orb_, scratch_, {});
  ASSERT_FALSE(CORBA::is_nil(daemon.factory())) << daemon.err();
  CosEventChannelAdmin::EventChannel_var channel = daemon.factory()->create_eventchannel();
  Ends ends(channel.in());
  HeldPullSupplier* source = orb_.make<HeldPullSupplier>();
  CosEventComm::PullSupplier_var source_ref = source->_this();
  CosEventChannelAdmin::ProxyPullConsumer_var puller = ends.suppliers->obtain_pull_consumer();
  puller->connect_pull_supplier(source_ref.in());
  CosEventChannelAdmin::ProxyPullSupplier_var pulled = ends.pull_out();
  CosEventChannelAdmin::ProxyPushConsumer_var in = ends.push_in();

  std::future<CORBA::Long> first = pull_later(pulled.in());
  // The waiting pull makes the channel pull its supplier, which holds that pull.
  ASSERT_TRUE(source->wait_until_asked());
  in->push(event(1));
  EXPECT_EQ(answer_of(first), 1);

  // What the supplier answers at last is queued for the next pull.
  source->release();
  std::future<CORBA::Long> second = pull_later(pulled.in());
  EXPECT_EQ(answer_of(second), 100);

  puller->disconnect_pull_consumer();
  EXPECT_TRUE(source->wait_until_disconnected());
  std::future<CORBA::Long> unanswered = pull_later(pulled.in());
  in->push(event(2));
  EXPECT_EQ(answer_of(unanswered), 2);
  std::future<CORBA::Long> at_stop = pull_later(pulled.in());
  EXPECT_EQ(try_pull_all(pulled.in()), Events{});
  EXPECT_EQ(daemon.stop(SIGINT), 0) << daemon.err();
  const CORBA::Long last = answer_of(at_stop);
  EXPECT_TRUE(last == kDisconnected || last == kRefused) << last;
}

// A consumer on a closed port and one that refuses its first event are let go at once, while the supplier's pushes
// return and the other consumers get every event.
TEST_F(EvchanDaemon, FailingConsumersAreLetGoAndThePushesGoOn) {
  Evchan daemon(orb_, scratch_, {});
  ASSERT_FALSE(CORBA::is_nil(daemon.factory())) << daemon.err();
  CosEventChannelAdmin::EventChannel_var channel = daemon.factory()->create_eventchannel();
  Ends ends(channel.in());
  CosEventComm::PushConsumer_var gone =
      on_closed_port<CosEventComm::PushConsumer>("IDL:omg.org/CosEventComm/PushConsumer:1.0");
  CosEventChannelAdmin::ProxyPushSupplier_var to_gone = ends.push_out(gone.in());
  RefusingConsumer* refusing = orb_.make<RefusingConsumer>();
  CosEventComm::PushConsumer_var refusing_ref = refusing->_this();
  CosEventChannelAdmin::ProxyPushSupplier_var to_refusing = ends.push_out(refusing_ref.in());
  PushLog* log = orb_.make<PushLog>();
  CosEventComm::PushConsumer_var consumer = log->_this();
  CosEventChannelAdmin::ProxyPushSupplier_var out = ends.push_out(consumer.in());
  CosEventChannelAdmin::ProxyPushConsumer_var in = ends.push_in();

  for (CORBA::Long value : {1, 2, 3}) in->push(event(value));

  EXPECT_EQ(log->wait_for(3), (Events{1, 2, 3}));
  EXPECT_TRUE(refusing->wait_until_disconnected());
  EXPECT_EQ(refusing->events(), Events{1});
  // Once the failure is reported, the proxy has let the dead consumer go, so it takes a new one.
  ASSERT_TRUE(daemon.wait_for_err("evchan: push failed with: IDL:omg.org/CORBA/COMM_FAILURE:1.0")) << daemon.err();
  to_gone->connect_push_consumer(consumer.in());
  in->push(event(4));
  EXPECT_EQ(log->wait_for(5), (Events{1, 2, 3, 4, 4}));
  EXPECT_EQ(daemon.stop(SIGINT), 0);
  // One line for each, in either order: the closed port's transport failure, and the refusal as seen by a request
  // that expects no user exception.
  std::istringstream err(daemon.err());
  std::vector<std::string> lines;
  for (std::string line; std::getline(err, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u) << daemon.err();
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines[0].rfind("evchan: push failed with: IDL:omg.org/CORBA/COMM_FAILURE:1.0", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("evchan: push failed with: IDL:omg.org/CORBA/UNKNOWN:1.0", 0), 0u) << lines[1];
}

// first hands its events on to second, by push or by pull, and each end of the link knows the other as its client:
// each tells the other when it goes.
enum class Link { push, pull };

void link(Ends& first, Ends& second, Link kind) {
  if (kind == Link::push) {
    CosEventChannelAdmin::ProxyPushConsumer_var far_in = second.suppliers->obtain_push_consumer();
    CosEventChannelAdmin::ProxyPushSupplier_var near_out = first.push_out(far_in.in());
    far_in->connect_push_supplier(near_out.in());
  } else {
    CosEventChannelAdmin::ProxyPullConsumer_var far_in = second.suppliers->obtain_pull_consumer();
    CosEventChannelAdmin::ProxyPullSupplier_var near_out = first.consumers->obtain_pull_supplier();
    near_out->connect_pull_consumer(far_in.in());
    far_in->connect_pull_supplier(near_out.in());
  }
}

TEST_F(EvchanDaemon, LinkedChannelsForwardAndComeApartOnDestroy) {
  Evchan daemon(orb_, scratch_, {});
  ASSERT_FALSE(CORBA::is_nil(daemon.factory())) << daemon.err();
  for (Link kind : {Link::push, Link::pull}) {
    SCOPED_TRACE(kind == Link::push ? "push" : "pull");
    CosEventChannelAdmin::EventChannel_var first = daemon.factory()->create_eventchannel();
    CosEventChannelAdmin::EventChannel_var second = daemon.factory()->create_eventchannel();
    Ends a(first.in()), b(second.in());
    link(a, b, kind);
    PushLog* log = orb_.make<PushLog>();
    CosEventComm::PushConsumer_var consumer = log->_this();
    CosEventChannelAdmin::ProxyPushSupplier_var out = b.push_out(consumer.in());
    CosEventChannelAdmin::ProxyPushConsumer_var in = a.push_in();

    for (CORBA::Long value : {1, 2, 3}) in->push(event(value));
    EXPECT_EQ(log->wait_for(3), (Events{1, 2, 3}));

    first->destroy();
    EXPECT_THROW(in->push(event(4)), CosEventComm::Disconnected);
    // destroy only disconnects: the channel still answers, and its new proxies work.
    Ends again(first.in());
    CosEventChannelAdmin::ProxyPullSupplier_var pulled = again.pull_out();
    CosEventChannelAdmin::ProxyPushConsumer_var in_again = again.push_in();
    in_again->push(event(6));
    EXPECT_EQ(try_pull_all(pulled.in()), Events{6});
    // Only what went through the link before it came apart reached second.
    CosEventChannelAdmin::ProxyPushConsumer_var into_second = b.push_in();
    into_second->push(event(7));
    EXPECT_EQ(log->wait_for(4), (Events{1, 2, 3, 7}));
  }
  EXPECT_EQ(daemon.stop(SIGINT), 0) << daemon.err();
  // The pull that second had under way when first went is answered with Disconnected, which second reports unless
  // it let the pull go first.
  const std::string err = daemon.err();
  EXPECT_TRUE(err.empty() || err.rfind("evchan: pull failed with: IDL:omg.org/CORBA/UNKNOWN:1.0", 0) == 0) << err;
  EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(EvchanDaemon, OptionsNameTheFactoryAndLimitTheQueues) {
  struct Case {
    std::vector<std::string> options;
    const char* name;
    Events pulled;
  } const cases[] = {
      {{"--max-queue-size", "2", "stray"}, "EventChannelFactory", {1, 2}},
      {{"--regname", "Events", "--max-queue-size", "none"}, "Events", {}},
      {{"--max-queue-size", "1", "--max-queue-size", "-1"}, "EventChannelFactory", {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options[1]);
    Evchan daemon(orb_, scratch_, c.options);
    ASSERT_FALSE(CORBA::is_nil(daemon.factory())) << daemon.err();
    EXPECT_EQ(daemon.registered_name(), c.name);
    CosEventChannelAdmin::EventChannel_var channel = daemon.factory()->create_eventchannel();
    Ends ends(channel.in());
    CosEventChannelAdmin::ProxyPullSupplier_var pulled = ends.pull_out();
    CosEventChannelAdmin::ProxyPushConsumer_var in = ends.push_in();
    for (CORBA::Long value : {1, 2, 3}) in->push(event(value));
    EXPECT_EQ(try_pull_all(pulled.in()), c.pulled);
    EXPECT_EQ(daemon.stop(SIGINT), 0) << daemon.err();
  }
}

TEST_F(EvchanDaemon, WithoutANamingServiceItServesUnregisteredAndSilent) {
  Evchan daemon(orb_, scratch_, {}, true);
  ASSERT_TRUE(daemon.wait_until_catching(SIGINT));
  EXPECT_FALSE(daemon.catches(SIGTERM));
  EXPECT_EQ(daemon.stop(SIGINT), 0);
  EXPECT_EQ(daemon.err(), "");
}

TEST_F(EvchanDaemon, RegistersWithTheNamingDaemonUnderAStringifiedName) {
  NamingDaemon names(NamingDaemon::Start{NMSRV, scratch_.dir(), scratch_.path("nmsrv.err")});
  CosNaming::NamingContextExt_var root = names.root(orb_.orb());
  ASSERT_FALSE(CORBA::is_nil(root.in())) << names.err();
  // The daemon registers once it is up, through a root of the test's in front of the naming daemon's.
  ForwardingNamingContext* front = orb_.make<ForwardingNamingContext>(root.in());
  Evchan daemon(orb_, scratch_,
                {"-ORBInitRef", "NameService=" + orb_.reference(front), "--regname", "events/channels.factory"}, true);
  CORBA::Object_var bound = front->bindings().wait_for("events/channels.factory");
  ASSERT_FALSE(CORBA::is_nil(bound.in())) << daemon.err();
  CORBA::Object_var found = root->resolve_str("events/channels.factory");
  SimpleEventChannelAdmin::EventChannelFactory_var factory =
      SimpleEventChannelAdmin::EventChannelFactory::_narrow(found.in());
  ASSERT_FALSE(CORBA::is_nil(factory.in())) << daemon.err();
  CORBA::Object_var context = root->resolve_str("events");
  CosNaming::NamingContext_var made = CosNaming::NamingContext::_narrow(context.in());
  EXPECT_FALSE(CORBA::is_nil(made.in()));

  CosEventChannelAdmin::EventChannel_var channel = factory->create_eventchannel();
  Ends ends(channel.in());
  CosEventChannelAdmin::ProxyPullSupplier_var pulled = ends.pull_out();
  CosEventChannelAdmin::ProxyPushConsumer_var in = ends.push_in();
  in->push(event(9));
  EXPECT_EQ(try_pull_all(pulled.in()), Events{9});
  EXPECT_EQ(daemon.stop(SIGINT), 0) << daemon.err();
  EXPECT_EQ(daemon.err(), "");
}

TEST(EvchanCommandLine, AnOptionWithoutItsValueGivesTheUsage) {
  ScratchDir scratch;
  const Outcome run = run_program({EVCHAN, "--regname"}, scratch.dir(), scratch.path("out"), scratch.path("err"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "missing argument for option --regname\nusage: " EVCHAN
                     " [<options>]\n"
                     "possible <options> are:\n"
                     "    --regname <naming service name>\n"
                     "    --max-queue-size <max event queue size>\n");
}

}  // namespace

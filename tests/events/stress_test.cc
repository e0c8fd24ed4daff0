// Four suppliers push into one channel while eight consumers take its events: four stay connected throughout, two
// come and go (through the same proxy and through new ones), and two are channels of daemons that are killed on the
// way, with consumers on closed ports joining besides. Every push returns, each steady consumer sees each supplier's
// events once and in order, each passing one sees an ordered part of them, and the daemon ends cleanly.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "events/evchan_fixture.h"

namespace {

using namespace evchan_test;
using Events = std::vector<CORBA::Long>;

constexpr int kSuppliers = 4;
constexpr int kEvents = 400;  // per supplier
constexpr CORBA::Long kStride = 1000;

// Each supplier's sequence numbers, in the order they came.
std::map<CORBA::Long, Events> by_supplier(const Events& events) {
  std::map<CORBA::Long, Events> split;
  for (CORBA::Long value : events) split[value / kStride].push_back(value % kStride);
  return split;
}

bool strictly_increasing(const Events& seq) {
  for (std::size_t i = 1; i < seq.size(); ++i) {
    if (seq[i - 1] >= seq[i]) return false;
  }
  return true;
}

TEST(EvchanStress, SuppliersAndConsumersComeAndGoAndEveryOneSeesItsEventsInOrder) {
  ScratchDir scratch;
  ServingOrb orb;
  Evchan daemon(orb, scratch, {});
  Evchan doomed[2] = {{orb, scratch, {}}, {orb, scratch, {}}};
  ASSERT_FALSE(CORBA::is_nil(daemon.factory())) << daemon.err();
  CosEventChannelAdmin::EventChannel_var channel = daemon.factory()->create_eventchannel();
  Ends ends(channel.in());

  std::vector<PushLog*> steady;
  std::vector<CosEventChannelAdmin::ProxyPushSupplier_var> steady_proxies;
  for (int i = 0; i < 4; ++i) {
    steady.push_back(orb.make<PushLog>());
    CosEventComm::PushConsumer_var consumer = steady.back()->_this();
    steady_proxies.emplace_back(ends.push_out(consumer.in()));
  }
  std::vector<CosEventChannelAdmin::EventChannel_var> doomed_channels;
  for (Evchan& other : doomed) {
    ASSERT_FALSE(CORBA::is_nil(other.factory())) << other.err();
    doomed_channels.emplace_back(other.factory()->create_eventchannel());
    Ends far(doomed_channels.back().in());
    CosEventChannelAdmin::ProxyPushConsumer_var far_in = far.suppliers->obtain_push_consumer();
    CosEventChannelAdmin::ProxyPushSupplier_var link = ends.push_out(far_in.in());
  }

  std::atomic<int> suppliers_done{0};
  std::atomic<int> halfway{0};
  std::vector<std::thread> suppliers;
  for (CORBA::Long s = 0; s < kSuppliers; ++s) {
    suppliers.emplace_back([&, s] {
      CosEventChannelAdmin::ProxyPushConsumer_var in = ends.push_in();
      for (CORBA::Long i = 0; i < kEvents; ++i) {
        if (i == kEvents / 2) ++halfway;
        in->push(event(s * kStride + i));
      }
      ++suppliers_done;
    });
  }

  // Two consumers that come and go: one through the same proxy each time, one through a new proxy each time, with a
  // consumer on a closed port joining now and then. Each connection is a servant of its own.
  std::vector<std::vector<PushLog*>> passing(2);
  std::vector<std::thread> churners;
  for (int c = 0; c < 2; ++c) {
    churners.emplace_back([&, c] {
      CosEventChannelAdmin::ProxyPushSupplier_var same = ends.consumers->obtain_push_supplier();
      for (int round = 0; suppliers_done < kSuppliers; ++round) {
        PushLog* log = orb.make<PushLog>();
        passing[c].push_back(log);
        CosEventComm::PushConsumer_var consumer = log->_this();
        CosEventChannelAdmin::ProxyPushSupplier_var proxy =
            c == 0 ? CosEventChannelAdmin::ProxyPushSupplier::_duplicate(same.in())
                   : ends.consumers->obtain_push_supplier();
        proxy->connect_push_consumer(consumer.in());
        if (round % 4 == 0) {
          CosEventComm::PushConsumer_var gone =
              on_closed_port<CosEventComm::PushConsumer>("IDL:omg.org/CosEventComm/PushConsumer:1.0");
          CosEventChannelAdmin::ProxyPushSupplier_var dead = ends.push_out(gone.in());
        }
        log->wait_briefly_for(5);
        proxy->disconnect_push_supplier();
      }
    });
  }

  while (halfway < kSuppliers && suppliers_done < kSuppliers) std::this_thread::yield();
  for (Evchan& other : doomed) other.stop(SIGKILL);
  for (std::thread& t : suppliers) t.join();
  for (std::thread& t : churners) t.join();

  Events all(kEvents);
  std::iota(all.begin(), all.end(), 0);
  for (PushLog* log : steady) {
    const auto split = by_supplier(log->wait_for(kSuppliers * kEvents));
    ASSERT_EQ(split.size(), std::size_t{kSuppliers});
    for (const auto& [supplier, seq] : split) EXPECT_EQ(seq, all) << "supplier " << supplier;
  }
  std::size_t connections = 0;
  for (const auto& logs : passing) {
    for (PushLog* log : logs) {
      ++connections;
      for (const auto& [supplier, seq] : by_supplier(log->events())) {
        EXPECT_TRUE(strictly_increasing(seq)) << "supplier " << supplier;
      }
    }
  }
  EXPECT_GE(connections, 2u);
  EXPECT_EQ(daemon.stop(SIGINT), 0) << daemon.err();
  EXPECT_NE(daemon.err().find("evchan: push failed with: "), std::string::npos);
}

}  // namespace

// The server that the tests of the server models start: it takes the ORB's options from its arguments, serves one
// Models::Control in the root POA, prints its reference on a line, and lives as servers usually do, in
// `orb->run(); orb->destroy();`, until a client calls stop or its standard input closes. Then it prints how many
// pauses ran and ends with status 0.
#include <CORBA.h>
#include <control.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <latch>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "support/descriptors_left.h"
#include "support/process_usage.h"

namespace {

class Control_impl : public virtual POA_Models::Control {
 public:
  explicit Control_impl(CORBA::ORB_ptr orb) : orb_(orb) {}

  void stop() override { orb_->shutdown(FALSE); }

  void pause(CORBA::ULong ms) override {
    const CORBA::ULong now = ++running_;
    CORBA::ULong most = most_.load();
    while (now > most && !most_.compare_exchange_weak(most, now)) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    --running_;
    ++paused_;
  }
  void pause_oneway(CORBA::ULong ms) override { pause(ms); }
  void pause_in_turn(CORBA::ULong sender, CORBA::ULong index) override { in_turn(sender, index); }
  void in_turn(CORBA::ULong sender, CORBA::ULong index) override {
    {
      std::lock_guard<std::mutex> lock(turns_mutex_);
      const auto [last, first] = last_index_.try_emplace(sender, index);
      if (!first && index <= last->second) ++out_of_turn_;
      last->second = std::max(last->second, index);
      ++ran_in_turn_;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  CORBA::ULong ran_in_turn() override {
    std::lock_guard<std::mutex> lock(turns_mutex_);
    return ran_in_turn_;
  }
  CORBA::ULong out_of_turn() override {
    std::lock_guard<std::mutex> lock(turns_mutex_);
    return out_of_turn_;
  }

  Models::Octets* octets(CORBA::ULong length) override {
    auto* result = new Models::Octets;
    result->length(length);
    std::fill_n(result->get_buffer(), length, CORBA::Octet{0x5a});
    return result;
  }

  CORBA::ULong paused() override { return paused_; }
  CORBA::ULong most_at_once() override { return most_; }

  CORBA::Long call_back(Models::Listener_ptr listener, CORBA::Long value) override { return listener->heard(value); }
  CORBA::ULong call_back_short(Models::Listener_ptr listener, CORBA::Long value, CORBA::ULong spare) override {
    std::atomic<CORBA::ULong> answered{0};
    const support::DescriptorsLeft few(static_cast<int>(spare));
    if (!few) throw CORBA::NO_RESOURCES(0, CORBA::COMPLETED_NO);
    std::latch start(2);
    auto call = [&] {
      start.arrive_and_wait();
      try {
        listener->heard(value);
        ++answered;
      } catch (const CORBA::SystemException&) {
      }
    };
    std::thread first(call);
    std::thread second(call);
    first.join();
    second.join();
    return answered;
  }
  void monitor(Models::Monitor_ptr monitor, CORBA::ULong count) override {
    std::lock_guard<std::mutex> lock(monitors_mutex_);
    monitors_.emplace_back([target = Models::Monitor_var(Models::Monitor::_duplicate(monitor)), count] {
      try {
        target->negotiate();
        for (CORBA::ULong n = 0; n < count; ++n) target->working(n);
        target->done();
      } catch (const CORBA::SystemException& ex) {
        std::cerr << "monitor: " << ex._repoid() << std::endl;
      }
    });
  }
  // Before the ORB goes.
  void join_monitors() {
    std::lock_guard<std::mutex> lock(monitors_mutex_);
    for (std::thread& monitor : monitors_) monitor.join();
    monitors_.clear();
  }

  CORBA::ULong open_descriptors() override { return static_cast<CORBA::ULong>(support::open_descriptors(::getpid())); }
  CORBA::ULongLong resident_octets() override {
    return static_cast<CORBA::ULongLong>(support::resident_octets(::getpid()));
  }

 private:
  CORBA::ORB_ptr orb_;
  std::atomic<CORBA::ULong> running_{0};
  std::atomic<CORBA::ULong> most_{0};
  std::atomic<CORBA::ULong> paused_{0};
  std::mutex turns_mutex_;                           // guards the three below
  std::map<CORBA::ULong, CORBA::ULong> last_index_;  // of each sender, the latest index that ran
  CORBA::ULong ran_in_turn_ = 0;
  CORBA::ULong out_of_turn_ = 0;
  std::mutex monitors_mutex_;  // guards monitors_
  std::vector<std::thread> monitors_;
};

}  // namespace

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  CORBA::Object_var root = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(root.in());
  Control_impl control(orb.in());
  PortableServer::ObjectId_var id = poa->activate_object(&control);
  CORBA::Object_var obj = poa->id_to_reference(id.in());
  PortableServer::POAManager_var(poa->the_POAManager())->activate();
  CORBA::String_var ior = orb->object_to_string(obj.in());
  std::cout << ior.in() << std::endl;
  // The test may also end the server by closing its input.
  std::thread stopper([&orb] {
    char octet;
    while (::read(0, &octet, 1) > 0) {
    }
    orb->shutdown(FALSE);
  });
  stopper.detach();
  // A client may stop the server before main reaches run, which then refuses the ORB that is shut down already.
  try {
    orb->run();
  } catch (const CORBA::BAD_INV_ORDER&) {
  }
  control.join_monitors();
  orb->destroy();
  // What ran, for the test to hold against what its calls were told.
  std::cout << "paused " << control.paused() << std::endl;
  // The stopper may still wait on the input, and must not wake to an ORB that is gone.
  std::_Exit(0);
}

// A child with an ORB, for the process tests: started as
//
//   process_orb_child FIFO
//
// it writes "running" to the named pipe FIFO from inside orb->run(), and "stopped" once run has returned, then exits
// with status 0. Its parent stops it through the process wrapper.
#include <zorv/core/orb.h>
#include <zorv/core/select_dispatcher.h>
#include <zorv/core/unix_process.h>
#include <zorv/reference/object.h>
#include <zorv/thread/thread.h>

#include <fstream>

#include "core/orb_impl.h"

namespace {

// Announces, from the first pass of the running ORB, that a stop will find it serving.
class Announce : public CORBA::DispatcherCallback {
 public:
  explicit Announce(std::ofstream& out) : out_(out) {}
  void callback(CORBA::Dispatcher*, CORBA::Dispatcher::Event ev) override {
    if (ev == CORBA::Dispatcher::Timer) out_ << "running" << std::endl;
  }

 private:
  std::ofstream& out_;
};

// The process ORB, with what of ORB_init the stop needs: a dispatcher, this thread as the main one, and the child
// side of the stop protocol.
CORBA::ORB_ptr make_orb() {
  int argc = 0;
  auto* orb = new CORBA::ORB(argc, nullptr, "");
  orb->dispatcher_factory(new ZORV::SelectDispatcherFactory);
  orb->dispatcher(orb->create_dispatcher());
  orb->set_main_thread_id(ZORVMT::Thread::self());
  ZORV::ProcessOrb::set(CORBA::ORB::_duplicate(orb));
  ZORV::UnixProcess::_init();
  return orb;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ofstream out(argv[1]);
  CORBA::ORB_var orb = make_orb();
  Announce announce(out);
  orb->dispatcher()->tm_event(&announce, 0);
  orb->run();
  orb->dispatcher()->remove(&announce, CORBA::Dispatcher::All);
  out << "stopped" << std::endl;
  orb->destroy();
  return 0;
}

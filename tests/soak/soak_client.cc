// The soak's client: calls Soak::Echo from several threads in the concurrency model its ORB options choose, through
// a port that may differ from the one the reference names (the soak's relay), and prints how each call ended.
//
//   soak_client <reference> <port> <first id> <calls> <threads> <payload octets> <ORB options>...
//
// Thread t makes the calls of ids first + t, first + t + threads, ... Each payload is made from its id, so that a
// reply that belongs to another call is told from its own. A payload of 0 octets means sizes from 16 to 4 KiB with a
// 48 KiB payload every 64th call. The last line printed is
//   ok <n> system <n> wrong <n> fds <before> <after>
// where the descriptors are counted before the ORB starts and after it is destroyed.
#include <CORBA.h>
#include <unistd.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <vector>

#include "soak.h"
#include "support/process_usage.h"

namespace {

struct Outcomes {
  std::atomic<unsigned long> ok{0}, system{0}, wrong{0};
};

CORBA::ULong payload_size(CORBA::ULongLong id, CORBA::ULong fixed) {
  if (fixed != 0) return fixed;
  if (id % 64 == 63) return 48 * 1024;
  return 16 + static_cast<CORBA::ULong>((id * 2654435761u) % 4080);
}

Soak::Payload payload_of(CORBA::ULongLong id, CORBA::ULong fixed) {
  Soak::Payload payload;
  payload.length(payload_size(id, fixed));
  for (CORBA::ULong i = 0; i < payload.length(); ++i) payload[i] = static_cast<CORBA::Octet>(id * 131 + i);
  return payload;
}

// The reference with each IIOP profile's address replaced by 127.0.0.1:port.
CORBA::Object_ptr through(CORBA::Object_ptr published, CORBA::UShort port) {
  const CORBA::IOR& ior = *published->_ior();
  std::vector<CORBA::IORProfile*> profiles;
  for (CORBA::ULong i = 0; i < ior.profile_count(); ++i) {
    CORBA::IORProfile* p = ior.get_profile(i)->clone();
    if (auto* iiop = dynamic_cast<ZORV::IIOPProfile*>(p)) iiop->addr(ZORV::InetAddress("127.0.0.1", port));
    profiles.push_back(p);
  }
  return published->_orbnc()->ior_to_object(new CORBA::IOR(ior.objid(), profiles));
}

void call_all(Soak::Echo_ptr echo, CORBA::ULongLong first, CORBA::ULongLong calls, CORBA::ULongLong step,
              CORBA::ULong fixed, Outcomes& outcomes) {
  for (CORBA::ULongLong id = first; id < first + calls; id += step) {
    const Soak::Payload sent = payload_of(id, fixed);
    try {
      Soak::Payload_var back = echo->round_trip(id, sent);
      const bool same = back->length() == sent.length() &&
                        std::equal(sent.get_buffer(), sent.get_buffer() + sent.length(), back->get_buffer());
      ++(same ? outcomes.ok : outcomes.wrong);
    } catch (const CORBA::SystemException&) {
      ++outcomes.system;
    } catch (const CORBA::Exception&) {
      ++outcomes.wrong;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::cerr
        << "usage: soak_client <reference> <port> <first id> <calls> <threads> <payload octets> <ORB options>...\n";
    return 2;
  }
  const int fds_before = support::open_descriptors(::getpid());
  const std::string reference = argv[1];
  const auto port = static_cast<CORBA::UShort>(std::strtoul(argv[2], nullptr, 10));
  const CORBA::ULongLong first = std::strtoull(argv[3], nullptr, 10);
  const CORBA::ULongLong calls = std::strtoull(argv[4], nullptr, 10);
  const CORBA::ULongLong threads = std::strtoull(argv[5], nullptr, 10);
  const auto fixed = static_cast<CORBA::ULong>(std::strtoul(argv[6], nullptr, 10));
  argv[6] = argv[0];
  argc -= 6;
  argv += 6;

  Outcomes outcomes;
  {
    CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
    {
      CORBA::Object_var published = orb->string_to_object(reference.c_str());
      CORBA::Object_var relayed = through(published.in(), port);
      Soak::Echo_var echo = Soak::Echo::_narrow(relayed.in());
      std::vector<std::thread> callers;
      for (CORBA::ULongLong t = 0; t < threads && t < calls; ++t) {
        callers.emplace_back(call_all, echo.in(), first + t, calls - t, threads, fixed, std::ref(outcomes));
      }
      for (std::thread& caller : callers) caller.join();
    }
    orb->destroy();
  }
  std::cout << "ok " << outcomes.ok << " system " << outcomes.system << " wrong " << outcomes.wrong << " fds "
            << fds_before << ' ' << support::open_descriptors(::getpid()) << std::endl;
  return 0;
}

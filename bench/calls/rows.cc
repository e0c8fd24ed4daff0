// The server and the client rows that measure one call at a time beside the floor.
#include <zorv/intercept/portable_interceptor.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench.h"
#include "floor.h"
#include "measure.h"
#include "modes.h"
#include "support/serve_until_input_closes.h"

namespace bench {

namespace {

// The servant behind both the separate server and the collocated calls. The echoes return new
// copies because the caller of a servant's method takes over the result.
class Target_impl : public virtual POA_Bench::Target {
 public:
  void ping() override {}
  void notice() override {}
  Bench::Octets* echo_octets(const Bench::Octets& data) override { return new Bench::Octets(data); }
  Bench::Records* echo_records(const Bench::Records& data) override { return new Bench::Records(data); }
  void populate(CORBA::ULong count) override {
    PortableServer::POA_var poa = _default_POA();
    for (CORBA::ULong i = 0; i < count; ++i) {
      others_.push_back(std::make_unique<Target_impl>());
      // The id is not used further; the _var is there to free it. The servant itself is kept by
      // others_, so it lives as long as this target does.
      PortableServer::ObjectId_var id = poa->activate_object(others_.back().get());
    }
  }

 private:
  std::vector<std::unique_ptr<Target_impl>> others_;  // only populate touches them, one call at a time
};

// Activates a target in the root POA and answers its reference.
Bench::Target_ptr activate(CORBA::ORB_ptr orb, PortableServer::Servant servant) {
  // The servant stays the caller's: serve and colloc keep it on their stack, where it outlasts
  // orb->destroy().
  CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(object.in());
  PortableServer::ObjectId_var id = poa->activate_object(servant);
  object = poa->id_to_reference(id.in());
  PortableServer::POAManager_var manager = poa->the_POAManager();
  // The root POA's manager starts out holding requests, so without this step calls to the target
  // would wait.
  manager->activate();
  return Bench::Target::_narrow(object.in());
}

// i * 7 alone repeats every 256 octets; the shifted term adds one for each block of 4,096, so that
// neighbouring blocks differ and a misplaced one shows. Octet 1 is 7, octet 4,096 is 1 (28,672 is
// 0 modulo 256, plus 1). The whole repeats after 1 MiB.
std::vector<std::uint8_t> pattern(std::size_t size) {
  std::vector<std::uint8_t> octets(size);
  for (std::size_t i = 0; i < size; ++i) octets[i] = static_cast<std::uint8_t>(i * 7 + (i >> 12));
  return octets;
}

Bench::Records records(CORBA::ULong count) {
  Bench::Records result;
  result.length(count);
  for (CORBA::ULong i = 0; i < count; ++i) {
    // "record " takes 7 characters, the number 9 and the terminator 1, which fills the 17 for any
    // index below 1,000,000,000.
    char name[17];
    std::snprintf(name, sizeof name, "record %09u", i);
    result[i].id = static_cast<CORBA::Long>(i);
    result[i].value = i * 0.25;
    // The cast matters: from a const char* the string member copies, while from a plain char* it
    // would take ownership of this stack array and later free it.
    result[i].name = static_cast<const char*>(name);
  }
  return result;
}

// Values are compared exactly, which works because multiples of 0.25 of this size have an exact
// binary form and come back bit for bit.
bool same(const Bench::Records& a, const Bench::Records& b) {
  if (a.length() != b.length()) return false;
  for (CORBA::ULong i = 0; i < a.length(); ++i) {
    if (a[i].id != b[i].id || a[i].value != b[i].value || std::strcmp(a[i].name.in(), b[i].name.in()) != 0)
      return false;
  }
  return true;
}

// Checking the reply happens inside the timed call, so its cost is part of the target's figure.
Medians octet_row(FloorClient& floor, Bench::Target_ptr target, std::size_t size, int rounds, int calls) {
  const std::vector<std::uint8_t> payload = pattern(size);
  Bench::Octets data;
  data.length(static_cast<CORBA::ULong>(size));
  std::copy(payload.begin(), payload.end(), data.get_buffer());
  return interleave(
      rounds, calls, [&] { return floor.echo(payload); },
      [&] {
        Bench::Octets_var back = target->echo_octets(data);
        // The length is compared first because std::equal reads as many octets from the reply as
        // the payload has, and would run past a shorter one.
        return back->length() == data.length() &&
               std::equal(payload.begin(), payload.end(), static_cast<const CORBA::Octet*>(back->get_buffer()));
      });
}

// Oneway calls in bursts, each ended by a null call, which returns once the server has run every oneway of the
// burst: a oneway starts after the requests sent before it, and nothing sent after it starts before it ends. Seconds
// per oneway.
Medians oneway_row(FloorClient& floor, Bench::Target_ptr target) {
  // One call of the timed lambda is a whole burst, so a round is 40 bursts or 4,000 oneways,
  // against 40 echoes of the floor.
  constexpr int kBurst = 100;
  const std::vector<std::uint8_t> nothing;
  Medians m = interleave(
      9, 40, [&] { return floor.echo(nothing); },
      [&] {
        for (int i = 0; i < kBurst; ++i) target->notice();
        target->ping();
        return true;
      });
  // The median is per burst until here: a burst of 500 microseconds becomes 5 per oneway, with the
  // closing ping's time spread over the hundred. The floor's figure is already per call.
  m.zorv /= kBurst;
  return m;
}

// A client interceptor that looks at every request, as a tracer does, and sends nothing more.
class Looking final : public PortableInterceptor::ClientRequestInterceptor, public CORBA::LocalObject {
 public:
  // The caller frees the name, hence a fresh copy each time.
  char* name() override { return CORBA::string_dup("looking"); }
  void destroy() override {}
  void send_request(PortableInterceptor::ClientRequestInfo* info) override { seen_ += info->request_id(); }
  void send_poll(PortableInterceptor::ClientRequestInfo*) override {}
  void receive_reply(PortableInterceptor::ClientRequestInfo* info) override { seen_ += info->request_id(); }
  void receive_exception(PortableInterceptor::ClientRequestInfo*) override {}
  void receive_other(PortableInterceptor::ClientRequestInfo*) override {}

 private:
  CORBA::ULong seen_ = 0;  // what the compiler may not leave out
};

// Interceptors can be added only while an ORB is being initialised, so this object carries the
// registration into ORB_init.
class LookingInitializer final : public PortableInterceptor::ORBInitializer, public CORBA::LocalObject {
 public:
  void pre_init(PortableInterceptor::ORBInitInfo* info) override {
    PortableInterceptor::ClientRequestInterceptor_var looking = new Looking;
    info->add_client_request_interceptor(looking.in());
  }
  void post_init(PortableInterceptor::ORBInitInfo*) override {}
};

}  // namespace

// ORB_init may take the options it knows out of argc and argv; it does so in these local copies,
// and the caller's options stay whole. The added first word stands in the place of the program's
// name.
CORBA::ORB_ptr make_orb(const Args& options) {
  std::vector<std::string> words{"call_bench"};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  // The null ends the array as in main and is not counted in argc, which comes from words.
  argv.push_back(nullptr);
  int argc = static_cast<int>(words.size());
  return CORBA::ORB_init(argc, argv.data());
}

int serve(const Args& orb_options) {
  CORBA::ORB_var orb = make_orb(orb_options);
  Target_impl servant;
  Bench::Target_var target = activate(orb.in(), &servant);
  CORBA::String_var reference = orb->object_to_string(target.in());
  // The port is read out of the reference's own IIOP profile; 0 is written if its address is not
  // an internet one.
  const auto* inet = dynamic_cast<const ZORV::InetAddress*>(target->_ior()->addr(CORBA::IORProfile::TAG_INTERNET_IOP));
  std::printf("%s\n%u\n", reference.in(), inet != nullptr ? inet->port() : 0u);
  // Output to a pipe is buffered in full, so without the flush a driver waiting for these lines
  // would get nothing while the server runs.
  std::fflush(stdout);
  serve_until_input_closes(orb.in());
  orb->destroy();
  return 0;
}

int row(const Args& args) {
  const std::string& kind = args.at(0);
  FloorClient floor(std::stoul(args.at(1)));
  // Initialisers run inside ORB_init, so this one must be registered before make_orb. The other
  // kinds run without it.
  if (kind == "intercepted") {
    PortableInterceptor::ORBInitializer_var init = new LookingInitializer;
    PortableInterceptor::register_orb_initializer(init.in());
  }
  CORBA::ORB_var orb = make_orb(Args(args.begin() + 3, args.end()));
  CORBA::Object_var object = orb->string_to_object(args.at(2).c_str());
  Bench::Target_var target = Bench::Target::_narrow(object.in());
  // The empty payload is the floor for the null, intercepted and records rows; only the octet rows
  // send the floor as much as the target.
  const std::vector<std::uint8_t> nothing;
  Medians m;
  if (kind == "null" || kind == "intercepted") {
    m = interleave(
        9, 4000, [&] { return floor.echo(nothing); },
        [&] {
          target->ping();
          return true;
        });
  } else if (kind == "oneway") {
    m = oneway_row(floor, target.in());
  } else if (kind == "octets1") {
    m = octet_row(floor, target.in(), std::size_t(1) << 20, 9, 60);
  } else if (kind == "octets64") {
    // Two calls a round, as each moves 64 MiB both ways; the warm-up is then a single call, since
    // 2 / 4 is 0 and interleave raises it to 1.
    m = octet_row(floor, target.in(), std::size_t(64) << 20, 5, 2);
  } else {
    // Any kind not named above ends up here, not just "records".
    const Bench::Records data = records(1000);
    m = interleave(
        9, 400, [&] { return floor.echo(nothing); },
        [&] {
          Bench::Records_var back = target->echo_records(data);
          return same(back.in(), data);
        });
  }
  std::printf("floor %.9g zorv %.9g\n", m.floor, m.zorv);
  orb->destroy();
  return 0;
}

int colloc(const Args& args) {
  FloorClient floor(std::stoul(args.at(0)));
  CORBA::ORB_var orb = make_orb(Args(args.begin() + 1, args.end()));
  Target_impl servant;
  Bench::Target_var target = activate(orb.in(), &servant);
  const std::vector<std::uint8_t> nothing;
  // Rounds of the same length in time: many more collocated calls than round trips.
  std::vector<double> floors, zorvs;
  // The two call counts differ, 2,000 against 400,000, so interleave, which takes one count for
  // both, does not fit. There is no separate warm-up round; the median of nine keeps one slow
  // first round from setting the figure.
  for (int r = 0; r < 9; ++r) {
    floors.push_back(time_round(2000, [&] { return floor.echo(nothing); }));
    zorvs.push_back(time_round(400000, [&] {
      target->ping();
      return true;
    }));
  }
  std::printf("floor %.9g zorv %.9g\n", median(floors), median(zorvs));
  orb->destroy();
  return 0;
}

}  // namespace bench

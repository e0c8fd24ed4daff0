// What the tests of the server models share: the control server as a child process in a chosen server model, the
// test process's ORB in a chosen client model, and the names of both for the tests' parameters.
#pragma once

#include <CORBA.h>
#include <control.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "support/child_server.h"
#include "support/client_orb.h"
#include "support/process_usage.h"

namespace models_test {

struct Model {
  const char* name;
  const char* option;
};
inline void PrintTo(const Model& model, std::ostream* out) { *out << model.name; }

inline const std::vector<Model> server_models{
    {"Pool", "-ORBThreadPool"}, {"PerConnection", "-ORBThreadPerConnection"}, {"PerRequest", "-ORBThreadPerRequest"}};
inline const std::vector<Model> client_models{
    {"Threaded", "-ORBClientThreaded"}, {"Blocking", "-ORBClientThreadedBlocking"}, {"Reactive", "-ORBClientReactive"}};

// The control server, listening on loopback with the options given and, when descriptor_limit is not 0, at most
// that many descriptors open; it ends when the object goes, or has ended already once a client stopped it.
class ControlServer {
 public:
  explicit ControlServer(std::vector<std::string> options, rlim_t descriptor_limit = 0)
      : child_(CONTROL_SERVER, with_address(std::move(options)), descriptor_limit) {
    child_.read_line(ior_);
  }
  ControlServer(const ControlServer&) = delete;
  ControlServer& operator=(const ControlServer&) = delete;

  Models::Control_ptr control(CORBA::ORB_ptr orb) const {
    CORBA::Object_var obj = orb->string_to_object(ior_.c_str());
    return Models::Control::_narrow(obj.in());
  }

  // Waits for the server to end by itself, and answers how many pauses it ran, or -1 when it did not say.
  long ended() {
    std::string line;
    while (child_.read_line(line)) {
      if (line.rfind("paused ", 0) == 0) {
        status_ = child_.stop();
        return std::stol(line.substr(7));
      }
    }
    status_ = child_.stop();
    return -1;
  }
  // The server's resident memory in octets, read without a call that the server would notice.
  long resident_octets() const { return support::resident_octets(child_.pid()); }
  // The descriptors the server has open, read alike.
  long open_descriptors() const { return support::open_descriptors(child_.pid()); }
  int status() const { return status_; }
  // Ends the server at once: a call to it that waits then fails.
  void kill() { status_ = child_.kill(); }

 private:
  static std::vector<std::string> with_address(std::vector<std::string> options) {
    options.insert(options.begin(), {"-ORBIIOPAddr", "inet:127.0.0.1:0"});
    return options;
  }

  ChildServer child_;
  std::string ior_;
  int status_ = -1;
};

// The test process's ORB in a client model; it serves objects of its own only when serving is TRUE.
inline CORBA::ORB_ptr client_in(const Model& model, bool serving = false) {
  std::vector<std::string> options{model.option};
  if (serving) {
    options.insert(options.end(), {"-ORBIIOPAddr", "inet:127.0.0.1:0"});
  } else {
    options.push_back("-ORBNoIIOPServer");
  }
  return orb_with_options(options);
}

using ModelPair = std::tuple<Model, Model>;

inline std::string pair_name(const testing::TestParamInfo<ModelPair>& info) {
  return std::string(std::get<0>(info.param).name) + "Server" + std::get<1>(info.param).name + "Client";
}

}  // namespace models_test

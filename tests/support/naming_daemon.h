// The naming daemon run as a child process for a test: in a directory of the test's own, listening on loopback at a
// port the system picks (or one given, for a restart at the same address), printing its root context's reference on
// its standard output, which the start reads. The test ends it with a signal and gets its exit status and what it
// wrote on its error stream. A test target that uses it depends on nmsrv and passes its path, for example as
// NMSRV="$<TARGET_FILE:nmsrv>".
#pragma once

#include <CORBA.h>
#include <coss/CosNaming.h>
#include <signal.h>
#include <sys/resource.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>

#include <string>
#include <vector>

#include "support/child_process.h"

class NamingDaemon {
 public:
  struct Start {
    std::string program{};               // the path of nmsrv
    std::string directory{};             // where it runs
    std::string err{};                   // the file its error stream goes to
    std::vector<std::string> options{};  // behind "--ior -" and the listening address
    unsigned port = 0;                   // 0: one the system picks
    rlim_t file_size_limit = 0;          // 0: none; otherwise SIGXFSZ is ignored, so that a write beyond it fails
  };

  explicit NamingDaemon(const Start& start) : process_(child(start)) {
    // The reference, once the database is loaded; nothing when the daemon ends first.
    reference_ = process_.read_line();
    process_.close_output();
  }
  NamingDaemon(const NamingDaemon&) = delete;
  NamingDaemon& operator=(const NamingDaemon&) = delete;

  // Empty when the daemon ended before it served.
  const std::string& reference() const { return reference_; }

  CosNaming::NamingContextExt_ptr root(CORBA::ORB_ptr orb) const {
    CORBA::Object_var object = orb->string_to_object(reference_.c_str());
    return CosNaming::NamingContextExt::_narrow(object.in());
  }

  // The port the daemon listens at, read from its reference; 0 when it has none.
  unsigned port(CORBA::ORB_ptr orb) const {
    if (reference_.empty()) return 0;
    CORBA::Object_var object = orb->string_to_object(reference_.c_str());
    const CORBA::Address* addr = object->_ior()->addr(CORBA::IORProfile::TAG_INTERNET_IOP);
    const auto* inet = dynamic_cast<const ZORV::InetAddress*>(addr);
    return inet != nullptr ? inet->port() : 0;
  }

  pid_t pid() const { return process_.pid(); }

  // Sends signal and returns at once.
  void signal(int signal) const { ::kill(process_.pid(), signal); }

  // Sends signal, waits for the end and answers the exit status, or 256 plus the signal that ended it.
  int stop(int signal = SIGTERM) { return process_.stop(signal); }

  // Waits for a daemon that ended before it served, or kills one that serves; the exit status as for stop.
  int end() { return stop(reference_.empty() ? 0 : SIGKILL); }

  // What the daemon wrote on its error stream so far.
  std::string err() const { return process_.err(); }

 private:
  static ChildProcess::Start child(const Start& start) {
    std::vector<std::string> words{start.program, "--ior", "-", "-ORBIIOPAddr",
                                   "inet:127.0.0.1:" + std::to_string(start.port)};
    words.insert(words.end(), start.options.begin(), start.options.end());
    return {words, start.directory, "/dev/null", "", start.err, start.file_size_limit};
  }

  ChildProcess process_;
  std::string reference_;
};

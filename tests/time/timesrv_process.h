// timesrv started for a test, and the test's client ORB.
#pragma once

#include <CORBA.h>
#include <coss/CosTime.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/client_orb.h"
#include "support/scratch_dir.h"

// The daemon on loopback at a port the system picks, with options, in the scratch directory; its error stream goes
// to the file err there.
struct Timesrv {
  Timesrv(const ScratchDir& scratch, const std::vector<std::string>& options) {
    std::vector<std::string> words{TIMESRV, "--ior", "-ORBIIOPAddr", "inet:127.0.0.1:0"};
    words.insert(words.end(), options.begin(), options.end());
    process =
        std::make_unique<ChildProcess>(ChildProcess::Start{words, scratch.dir(), "/dev/null", "", scratch.path("err")});
    reference = process->read_line();
  }

  // The service, through orb; nil when the daemon printed no reference.
  CosTime::TimeService_ptr service(CORBA::ORB_ptr orb) const {
    if (reference.rfind("IOR:", 0) != 0) return CosTime::TimeService::_nil();
    CORBA::Object_var object = orb->string_to_object(reference.c_str());
    return CosTime::TimeService::_narrow(object.in());
  }

  std::unique_ptr<ChildProcess> process;
  std::string reference;
};

// For a test of ORB_init in a program whose other tests share one process ORB (test_orb): while it lives, the
// process has no ORB, so that ORB_init makes one from the test's own words, and the shared ORB is neither handed out
// nor destroyed by the test. When it goes, whatever ORB the test left is destroyed and the shared one comes back.
#pragma once

#include <zorv/core/orb.h>

#include "core/orb_impl.h"

namespace support {

class ProcessOrbAside {
 public:
  ProcessOrbAside() : shared_(ZORV::ProcessOrb::take()) {}
  ~ProcessOrbAside() {
    if (CORBA::ORB_ptr left = ZORV::ProcessOrb::get()) {
      left->destroy();
      CORBA::release(left);
    }
    if (shared_ != nullptr) ZORV::ProcessOrb::set(shared_);
  }
  ProcessOrbAside(const ProcessOrbAside&) = delete;
  ProcessOrbAside& operator=(const ProcessOrbAside&) = delete;

 private:
  CORBA::ORB_ptr shared_;
};

}  // namespace support

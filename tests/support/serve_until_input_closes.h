// The main loop of the tests' server programs: the parent ends a server by closing its standard input.
#pragma once

#include <CORBA.h>
#include <unistd.h>

#include <thread>

// Runs orb until the standard input closes, then shuts it down; a servant may have shut it down already, even before
// it ran.
inline void serve_until_input_closes(CORBA::ORB_ptr orb) {
  std::thread stopper([orb] {
    char octet;
    while (::read(0, &octet, 1) > 0) {
    }
    try {
      orb->shutdown(FALSE);
    } catch (const CORBA::BAD_INV_ORDER&) {
    }
  });
  // Requests are served before run is entered (by connection threads, say), so a servant may shut the ORB down
  // first, and run then refuses a shut-down ORB.
  try {
    orb->run();
  } catch (const CORBA::BAD_INV_ORDER&) {
  }
  stopper.join();
}

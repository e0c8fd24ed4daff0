// The test process's ORB: as a client only, which listens nowhere, or with the options given.
#pragma once

#include <CORBA.h>

#include <string>
#include <vector>

inline CORBA::ORB_ptr client_orb() {
  int argc = 2;
  char name[] = "client_tests", no_server[] = "-ORBNoIIOPServer";
  char* argv[] = {name, no_server, nullptr};
  return CORBA::ORB_init(argc, argv);
}

// ORB_init with the words given after the program's name.
inline CORBA::ORB_ptr orb_with_options(std::vector<std::string> words) {
  words.insert(words.begin(), "client");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(words.size());
  return CORBA::ORB_init(argc, argv.data());
}

/*
 * Turns the command line or one word of input into an object reference and prints the IOR behind
 * it. run starts the ORB, which takes its own options out of argc and argv, and dump then chooses
 * the source by the words left. A system exception while reading or binding becomes a nil
 * reference, which dump turns into a message and status 1.
 */
#include "refdump.h"

#include <CORBA.h>
#include <zorv/core/orb.h>
#include <zorv/reference/ior.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace refdump {

namespace {

int usage(const char* program) {
  std::printf("usage:\n");
  std::printf("  %s               -- reads IOR from stdin\n", program);
  std::printf("  %s IOR           -- reads IOR from command line\n", program);
  std::printf("  %s repoid [tag]  -- binds to repoid using tag\n", program);
  return 1;
}

int illegal(const std::string& text) {
  std::printf("error: illegal object reference: `%s'\n", text.c_str());
  return 1;
}

// A text the ORB cannot read is no reference, whatever exception says so.
CORBA::Object_ptr read_reference(CORBA::ORB_ptr orb, const std::string& text) {
  try {
    return orb->string_to_object(text.c_str());
  } catch (const CORBA::SystemException&) {
    return CORBA::Object::_nil();
  }
}

CORBA::Object_ptr bind(CORBA::ORB_ptr orb, int argc, char** argv) {
  // Without a tag word a default-constructed tag is passed; either one is freed when bind returns.
  const std::unique_ptr<CORBA::ORB::ObjectTag> tag(argc == 3 ? CORBA::ORB::string_to_tag(argv[2])
                                                             : new CORBA::ORB::ObjectTag);
  try {
    return orb->bind(argv[1], *tag);
  } catch (const CORBA::SystemException&) {
    return CORBA::Object::_nil();
  }
}

int print(CORBA::Object_ptr object, const std::string& text) {
  const CORBA::IOR* ior = object->_ior();
  if (!ior) {
    std::printf("error: locality-constrained object: `%s'\n", text.c_str());
    return 1;
  }
  std::cout << "\n";
  ior->print(std::cout);
  std::cout << std::endl;
  return 0;
}

int dump(CORBA::ORB_ptr orb, int argc, char** argv) {
  if (argc > 1 && argv[1][0] == '-') return usage(argv[0]);
  if (argc == 1) {
    // One word, however long: a reference is never cut short.
    std::string word;
    // Extraction skips leading white space, so input of nothing but blank lines counts as empty.
    if (!(std::cin >> word)) return 0;
    CORBA::Object_var object = read_reference(orb, word);
    if (CORBA::is_nil(object.in())) return illegal(word);
    return print(object.in(), word);
  }
  // "IDL:Bank:1.0" is bound as a repository id, while "IOR:" followed by hex digits goes on to
  // read_reference.
  if (std::string_view(argv[1]).starts_with("IDL")) {
    CORBA::Object_var object = bind(orb, argc, argv);
    if (CORBA::is_nil(object.in())) {
      if (argc == 3) {
        std::printf("error: cannot bind to `%s' using tag `%s'\n", argv[1], argv[2]);
      } else {
        std::printf("error: cannot bind to `%s'\n", argv[1]);
      }
      return 1;
    }
    return print(object.in(), argv[1]);
  }
  // A second word has a meaning only as the tag of a bind, so after any other reference it is a
  // usage error.
  if (argc > 2) return usage(argv[0]);
  CORBA::Object_var object = read_reference(orb, argv[1]);
  if (CORBA::is_nil(object.in())) return illegal(argv[1]);
  return print(object.in(), argv[1]);
}

}  // namespace

int run(int argc, char** argv) {
  CORBA::ORB_var orb;
  try {
    orb = CORBA::ORB_init(argc, argv, "zorv-local-orb");
  } catch (const CORBA::SystemException& e) {
    // Like every error of the tool, on the standard output.
    const std::string refusal = ZORV::orb_init_refusal();
    // When the ORB left no refusal text, the exception's repository id is printed instead.
    std::printf("%s\n", refusal.empty() ? e._repoid() : refusal.c_str());
    return 1;
  }
  const int status = dump(orb.in(), argc, argv);
  // By now dump has released its references, and text that printf still buffers goes out before
  // the ORB is torn down.
  std::fflush(stdout);
  orb->destroy();
  return status;
}

}  // namespace refdump

/*
 * Runs naming commands, either one from the command line or a series read at a prompt. Both ways
 * end in run_shell_command, which finds the command in kTable, calls it with a Call and turns
 * CORBA exceptions into messages and a failed result. Commands answer true or false, work through
 * the NamingClient and write results to standard output, while help and complaints go to the error
 * stream. run starts the ORB before it looks for the root context, and releases that context
 * before it destroys the ORB.
 */
#include "naming/shell/shell.h"

#include <signal.h>
#include <zorv/core/orb.h>
#include <zorv/mapping/url_escape.h>
#include <zorv/reference/address.h>
#include <zorv/reference/ior.h>

#include <iostream>
#include <string_view>

#include "daemon/unusable_reference.h"

namespace nmadmin {

namespace {

constexpr const char* kBanner = "CosNaming administration tool for ZORV(tm)";

// This text is separate from kTable, so a command added there needs its own line here. exit is
// listed although it has no table entry, since run_shell_command handles it before the lookup.
constexpr const char* kCommands =
    "\thelp           - print this message\n"
    "\tpwd            - print the current naming context\n"
    "\tls [context]   - list the naming context\n"
    "\tcd context     - change the current naming context\n"
    "\tmkdir context  - create a new naming context\n"
    "\tbind name oref - create a new binding for the object\n"
    "\tbind_context name oref - connect a naming context\n"
    "\tcat entry      - show entry\n"
    "\trefdump entry  - refdump entry\n"
    "\trepoid entry   - show repoid\n"
    "\turl entry      - show corbaname url for entry\n"
    "\tlocurl entry   - show corbaloc url for entry\n"
    "\trm entry       - delete the naming entry\n"
    "\texit           - quit nmadmin\n";

// One command line: the command word and its arguments, null where the line has none.
struct Call {
  NamingClient& client;
  CORBA::ORB_ptr orb;
  // Both pointers lead into the word list given to run_shell_command and hold only while that call
  // runs. A command that needs an argument must test for null before it reads one.
  const std::string* first;
  const std::string* second;
};

// Always answers false, so that a command can print its message and fail in one return statement.
bool complain(const char* message) {
  std::cerr << message << std::endl;
  return false;
}

// The object the call's first argument names, with the IOR that every command on it reads; null, after the
// message for an illegal reference, when the entry is nil.
const CORBA::IOR* resolve_ior(const Call& call, CORBA::Object_var& object) {
  // The reference is left in the caller's variable, so it is still held while the caller reads the
  // IOR.
  object = call.client.resolve_path(*call.first);
  const CORBA::IOR* ior = CORBA::is_nil(object.in()) ? nullptr : object->_ior();
  if (!ior) std::cerr << "error: illegal object reference: " << *call.first << std::endl;
  return ior;
}

bool help(const Call&) {
  std::cerr << kBanner << "\navailable commands:\n" << kCommands << std::flush;
  return true;
}

bool pwd(const Call& call) {
  std::cout << call.client.pwd() << std::endl;
  return true;
}

bool ls(const Call& call) {
  // first may be null here, which the client takes as the current context.
  call.client.ls(call.orb, call.first, std::cout);
  return true;
}

bool cd(const Call& call) {
  if (!call.first) return complain("syntax error");
  call.client.cd(*call.first);
  return true;
}

bool mkdir(const Call& call) {
  if (!call.first) return complain("syntax error");
  call.client.mkdir(*call.first);
  return true;
}

bool rm(const Call& call) {
  if (!call.first) return complain("syntax error");
  call.client.rm(*call.first);
  return true;
}

// The reference is echoed before it is bound, so that what the service holds can be compared with it.
bool bind(const Call& call) {
  if (!call.first || !call.second) return complain("syntax error");
  try {
    // A text that cannot be read as a reference raises a system exception here, before anything is
    // bound.
    CORBA::Object_var object = call.orb->string_to_object(call.second->c_str());
    CORBA::String_var text = call.orb->object_to_string(object.in());
    std::cout << text.in() << std::endl;
    call.client.bind(*call.first, object.in());
  } catch (const CORBA::SystemException&) {
    return complain("invalid stringified IOR");
  }
  return true;
}

bool bind_context(const Call& call) {
  if (!call.first || !call.second) return complain("syntax error: bind_context name oref");
  try {
    CORBA::Object_var object = call.orb->string_to_object(call.second->c_str());
    CORBA::String_var text = call.orb->object_to_string(object.in());
    std::cout << text.in() << std::endl;
    CosNaming::NamingContext_var context = CosNaming::NamingContext::_narrow(object.in());
    // The check comes before the bind, so an object that is no naming context never reaches the
    // service as one.
    if (CORBA::is_nil(context.in())) return complain("Object is no Namingcontext ");
    call.client.bind_context(*call.first, context.in());
  } catch (const CORBA::SystemException&) {
    return complain("invalid stringified IOR");
  }
  return true;
}

bool cat(const Call& call) {
  // No check for an argument: null asks for the reference of the current context.
  std::cout << call.client.cat(call.orb, call.first) << std::endl;
  return true;
}

bool refdump(const Call& call) {
  if (!call.first) return complain("syntax error: refdump <name>");
  CORBA::Object_var object;
  const CORBA::IOR* ior = resolve_ior(call, object);
  if (!ior) return false;
  std::cout << "\n";
  ior->print(std::cout);
  std::cout << std::endl;
  return true;
}

bool repoid(const Call& call) {
  if (!call.first) return complain("syntax error: repoid <name>");
  CORBA::Object_var object;
  const CORBA::IOR* ior = resolve_ior(call, object);
  if (!ior) return false;
  std::cout << ior->objid() << std::endl;
  return true;
}

bool url(const Call& call) {
  if (!call.first) return complain("syntax error");
  return call.client.url(*call.first, std::cout, std::cerr);
}

// The entry's first reachable IIOP address and its object key, as a "corbaloc:" URL.
bool locurl(const Call& call) {
  if (!call.first) return complain("syntax error: locurl <name>");
  CORBA::Object_var object;
  const CORBA::IOR* ior = resolve_ior(call, object);
  if (!ior) return false;
  const CORBA::IORProfile* profile = ior->profile(CORBA::IORProfile::TAG_INTERNET_IOP);
  if (!profile || !profile->addr()) return complain("No TAG_INTERNET_IIOP in url - try refdump ");
  const std::string address = profile->addr()->stringify();
  // The text up to the first colon is dropped, so "inet:h:2809" would give "corbaloc::h:2809",
  // where the empty protocol means IIOP. Without a colon, find answers npos, npos + 1 wraps to 0
  // and the whole text is kept.
  std::cout << "corbaloc::" << address.substr(address.find(':') + 1);
  CORBA::ULong length = 0;
  const CORBA::Octet* key = profile->objectkey(length);
  // With no key, or an empty one, the URL ends after the address, without a slash.
  if (key && length > 0) {
    // An object key is arbitrary octets with an explicit length, not a C string, so it is encoded
    // before it is printed.
    CORBA::String_var escaped = zorv_url_encode(key, length);
    std::cout << "/" << escaped.in();
  }
  std::cout << std::endl;
  return true;
}

// Ties a command word to its function; all commands share one signature so that they fit in one
// table.
struct Entry {
  std::string_view word;
  bool (*run)(const Call&);
};

constexpr Entry kTable[] = {
    {"help", help},     {"pwd", pwd},         {"ls", ls},         {"cd", cd},
    {"mkdir", mkdir},   {"rm", rm},           {"bind", bind},     {"bind_context", bind_context},
    {"cat", cat},       {"refdump", refdump}, {"repoid", repoid}, {"url", url},
    {"locurl", locurl},
};

bool dispatch(const std::string& word, const Call& call) {
  // The word must match an entry exactly; abbreviations and other letter case count as unknown,
  // which is a failure like any other.
  for (const Entry& entry : kTable) {
    if (entry.word == word) return entry.run(call);
  }
  std::cerr << "unknown command: " << word << std::endl;
  return false;
}

const char* reason(CosNaming::NamingContext::NotFoundReason why) {
  switch (why) {
    case CosNaming::NamingContext::missing_node:
      return "Missing Node";
    case CosNaming::NamingContext::not_context:
      return "Not Context";
    case CosNaming::NamingContext::not_object:
      return "Not Object";
  }
  // Reached only for a value outside the three enumerators; the message then simply has no reason
  // in it.
  return "";
}

// SIGINT is ignored for the whole run, for a single command as well as at the prompt. The prompt
// is left by exit or by the end of the input.
void ignore_interrupts() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

// The naming service's root context; nil when the ORB has none, or it is no naming context. One that cannot be read
// or reached ends the shell with status 1, after a line that names it.
CosNaming::NamingContext_ptr find_root(CORBA::ORB_ptr orb) {
  // Declared outside the try block because the handler passes it on: it is still nil when the
  // lookup failed, and set when the narrowing did.
  CORBA::Object_var service;
  try {
    service = orb->resolve_initial_references("NameService");
    return CosNaming::NamingContext::_narrow(service.in());
  } catch (const CORBA::ORB::InvalidName&) {
  } catch (const CORBA::SystemException& e) {
    ZORV::exit_unusable("NameService", service.in(), e);
  }
  return CosNaming::NamingContext::_nil();
}

int interact(NamingClient& client, CORBA::ORB_ptr orb) {
  std::cerr << kBanner << std::endl;
  for (;;) {
    std::cout << "nmadmin> " << std::flush;
    std::string line;
    // A line cut off by the end of the input is not run.
    if (!std::getline(std::cin, line) || std::cin.eof()) return 0;
    const std::vector<std::string> words = split_words(line);
    if (words.empty()) continue;
    // Only exit ends the loop here. A failed command has already printed its message, and the next
    // line is read; the status is 0 whatever the commands did.
    if (run_shell_command(client, orb, words) == CommandResult::exit) return 0;
  }
}

}  // namespace

// Blanks and tabs in a row count as one separator, and there is no quoting: "bind  a b" gives
// "bind", "a" and "b". An empty or blank line gives no words.
std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  for (;;) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) return words;
    const std::size_t end = line.find_first_of(" \t", at);
    // For the last word end may be npos. The length is then larger than what is left and substr
    // stops at the end of the line; the next search starts at npos and finds nothing, which ends
    // the loop.
    words.push_back(line.substr(at, end - at));
    at = end;
  }
}

// Both modes run their commands through here, so the CORBA exceptions named below become a message
// and a failed result instead of ending the shell.
CommandResult run_shell_command(NamingClient& client, CORBA::ORB_ptr orb, const std::vector<std::string>& words) {
  if (words.empty()) return CommandResult::done;
  const std::string& word = words[0];
  if (word == "exit") return CommandResult::exit;
  // Words after the second argument are ignored. The pointers stay valid because words is not
  // changed during the call.
  const std::string* first = words.size() > 1 ? &words[1] : nullptr;
  const std::string* second = words.size() > 2 ? &words[2] : nullptr;
  // Used only in the messages below, where it is empty for a command given without an argument.
  const std::string argument = first ? *first : std::string();
  try {
    return dispatch(word, Call{client, orb, first, second}) ? CommandResult::done : CommandResult::failed;
  } catch (const CosNaming::NamingContext::NotFound& e) {
    // rest_of_name is the part the service could not resolve, which shows how far along the path
    // it came.
    std::cerr << "NotFound: " << argument << "\n" << reason(e.why) << " (Rest of name: ";
    print_name(std::cerr, e.rest_of_name);
    std::cerr << ")\n" << std::endl;
  } catch (const CosNaming::NamingContext::CannotProceed&) {
    std::cerr << "CannotProceed: " << argument << std::endl;
  } catch (const CosNaming::NamingContext::InvalidName&) {
    std::cerr << "InvalidName: " << argument << std::endl;
  } catch (const CosNaming::NamingContext::AlreadyBound&) {
    std::cerr << "AlreadyBound: " << argument << std::endl;
  } catch (const CORBA::SystemException& e) {
    // An entry bound to an object that cannot be reached, or a naming service that has gone away: one dead entry
    // must not end a shell that is walking the rest of the graph.
    std::cerr << ZORV::exception_name(e) << ": " << argument << std::endl;
  }
  return CommandResult::failed;
}

namespace {

// The command of the command line, or else the interactive loop, on the naming service's root context.
int serve(CosNaming::NamingContext_ptr root, CORBA::ORB_ptr orb, int argc, char** argv) {
  // The client lives in this function so that its references are released before run destroys the
  // ORB.
  NamingClient client(root);
  if (argc < 2) return interact(client, orb);
  // argv[0] is the program's own name and is left out. These words are not split again, so an
  // argument may contain blanks here, unlike at the prompt.
  const std::vector<std::string> words(argv + 1, argv + argc);
  // Only a failed command gives status 1; exit given as the command counts as success.
  return run_shell_command(client, orb, words) == CommandResult::failed ? 1 : 0;
}

}  // namespace

int run(int argc, char** argv) {
  ignore_interrupts();
  CORBA::ORB_var orb = ZORV::start_orb(argc, argv, "zorv-local-orb");
  CosNaming::NamingContext_var root = find_root(orb.in());
  // Stays 1 when there is no naming service to work on.
  int status = 1;
  if (CORBA::is_nil(root.in())) {
    std::cerr << "no name service available, use -ORBNamingAddr ..." << std::endl;
  } else {
    status = serve(root.in(), orb.in(), argc, argv);
  }
  // Assigning nil releases the reference now; left to the end of the function, that would happen
  // after the ORB was destroyed.
  root = CosNaming::NamingContext::_nil();
  orb->destroy();
  return status;
}

}  // namespace nmadmin

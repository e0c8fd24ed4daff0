// The ORB's options: where ORB_init finds them (the configuration file, then the command line), the table it reads
// them with, and the settings they give once applied in their order. Any thread may call these functions.
#pragma once

#include <zorv/base/option_parser.h>
#include <zorv/base/types.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "thread/mt_manager.h"

namespace ZORV {

// A service whose reference ORB_init makes an initial reference: from its reference string, else by a bind at its
// address. Empty texts were not given.
struct ServiceOption {
  std::string ior;
  std::string addr;
};

// What the options say, with each default. Texts are kept as given; ORB_init checks them when it makes the ORB.
struct OrbSettings {
  std::string rcfile;  // the configuration file that was read
  bool no_iiop_server = false;
  bool no_iiop_proxy = false;
  std::vector<std::string> iiop_addrs;
  std::string iiop_proxy;  // empty: profiles name the address listened on
  bool iiop_blocking = false;
  std::string iiop_version = "1.0";
  std::string giop_version = "1.0";
  std::string giop_max_size;          // empty: no limit
  std::string conn_backlog = "1M";    // what one server connection may have waiting; 0: no bound
  std::optional<std::string> orb_id;  // the first -ORBId
  CORBA::ULong conn_limit = 0;
  CORBA::ULong request_limit = 4;
  MTManager::ConcurrencyModel server_model = MTManager::ServerThreadPool;
  MTManager::ConcurrencyModel client_model = MTManager::ClientThreaded;
  ServiceOption impl_repo;
  ServiceOption iface_repo;
  ServiceOption naming;
  ServiceOption trading;
  std::vector<std::string> bind_addrs;
  std::vector<std::string> init_refs;
  std::optional<std::string> default_init_ref;
  bool mem_trace = false;
};

// Reads the options of the configuration file and of argv, removes those of argv from it (argc is lowered and the
// rest keeps its order; nothing after a word "--" is read or removed) and applies them in order: the -ORBDebug levels
// are switched on, -ORBNoResolve takes effect, and the rest is answered. The configuration file is the one that
// -ORBConfFile on the command line names, else $ZORVRC, else ".zorvrc" beside the program. argc may be 0 with a null
// argv. CORBA::INITIALIZE for a syntax error, which the option parser has printed, or for a limit that is not a
// decimal number.
OrbSettings read_orb_options(int& argc, char** argv);

// Parses argv as read_orb_options does, against a table of option names, each TRUE when the option takes a value;
// unknown words are skipped. Answers the options found, in order. CORBA::INITIALIZE for a syntax error.
ZORVGetOpt::Options remove_options(int& argc, char** argv, const std::map<std::string, bool>& table);

// ".zorvrc" in the directory of the program's executable file; empty when that cannot be found.
std::string default_config_file();

// A GIOP or IIOP version: "1.0", "1.1" or "1.2", as major times 256 plus minor.
std::optional<CORBA::UShort> parse_version(std::string_view text);
// A maximum message size: decimal digits, each "k" or "K" multiplying what was read by 1024 and each "m" or "M" by
// 1048576 ("1K1" is 10241). Nothing for any other character or a size beyond 32 bits.
std::optional<CORBA::ULong> parse_message_size(std::string_view text);

// Keeps message as the calling thread's answer to ZORV::orb_init_refusal and logs it at level Error, when that level
// is on. An empty message forgets the one kept, as every ORB_init does first.
void tell_refusal(const std::string& message);

// Tells message, when it is not empty, and raises CORBA::INITIALIZE (minor 0, not completed).
[[noreturn]] void refuse_init(const std::string& message);

}  // namespace ZORV

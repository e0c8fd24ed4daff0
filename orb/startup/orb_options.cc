/*
 * Turns the configuration file and the command line into one OrbSettings. A first pass over argv
 * finds the configuration file. One parser then reads that file and argv, and each option it found
 * is looked up in a table whose functions write the settings in the order given. Other helpers
 * read versions and sizes from their texts. Failures end in refuse_init, which keeps a message for
 * the calling thread and raises CORBA::INITIALIZE.
 */
#include "startup/orb_options.h"

#include "base/log_line.h"

#include <zorv/base/logger.h>
#include <zorv/base/program_path.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/inet_address.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace ZORV {

namespace {

using Apply = void (*)(OrbSettings&, const std::string&);

// One row of the option table. The same rows tell the parser which names exist and tell
// read_orb_options what to do with them. Functions without captures convert to plain pointers, so
// the table can be constexpr.
struct OptionRule {
  const char* name;
  bool takes_value;
  Apply apply;
};

// The whole text must be digits that fit a ULong. from_chars takes no sign or leading space for an
// unsigned type, so "-1" is refused; "12x" stops before the end and is refused too, as is a number
// too large.
CORBA::ULong decimal_limit(const char* option, const std::string& value) {
  CORBA::ULong number = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  if (value.empty() || error != std::errc() || stop != end) {
    refuse_init(std::string("Error: ORB_init(): invalid ") + option + " value: " + value);
  }
  return number;
}

// The ORB's options, each with what it does to the settings. -ORBConfFile is read in a pass of its own, and -ORBDebug
// before the others, so that what they log is written.
constexpr OptionRule option_rules[] = {
    {"-ORBNoIIOPServer", false, [](OrbSettings& s, const std::string&) { s.no_iiop_server = true; }},
    {"-ORBNoIIOPProxy", false, [](OrbSettings& s, const std::string&) { s.no_iiop_proxy = true; }},
    {"-ORBIIOPAddr", true, [](OrbSettings& s, const std::string& v) { s.iiop_addrs.push_back(v); }},
    {"-ORBIIOPProxy", true, [](OrbSettings& s, const std::string& v) { s.iiop_proxy = v; }},
    {"-ORBIIOPBlocking", false, [](OrbSettings& s, const std::string&) { s.iiop_blocking = true; }},
    {"-ORBIIOPVersion", true, [](OrbSettings& s, const std::string& v) { s.iiop_version = v; }},
    {"-ORBGIOPVersion", true, [](OrbSettings& s, const std::string& v) { s.giop_version = v; }},
    {"-ORBGIOPMaxSize", true, [](OrbSettings& s, const std::string& v) { s.giop_max_size = v; }},
    {"-ORBConnBacklog", true, [](OrbSettings& s, const std::string& v) { s.conn_backlog = v; }},
    {"-ORBId", true,
     [](OrbSettings& s, const std::string& v) {
       // The first -ORBId stays, where a repeated -ORBGIOPVersion, for instance, replaces the
       // value before it.
       if (!s.orb_id) s.orb_id = v;
     }},
    {"-ORBConnLimit", true,
     [](OrbSettings& s, const std::string& v) { s.conn_limit = decimal_limit("-ORBConnLimit", v); }},
    {"-ORBRequestLimit", true,
     [](OrbSettings& s, const std::string& v) { s.request_limit = decimal_limit("-ORBRequestLimit", v); }},
    {"-ORBImplRepoIOR", true, [](OrbSettings& s, const std::string& v) { s.impl_repo.ior = v; }},
    {"-ORBImplRepoAddr", true, [](OrbSettings& s, const std::string& v) { s.impl_repo.addr = v; }},
    {"-ORBIfaceRepoIOR", true, [](OrbSettings& s, const std::string& v) { s.iface_repo.ior = v; }},
    {"-ORBIfaceRepoAddr", true, [](OrbSettings& s, const std::string& v) { s.iface_repo.addr = v; }},
    {"-ORBNamingIOR", true, [](OrbSettings& s, const std::string& v) { s.naming.ior = v; }},
    {"-ORBNamingAddr", true, [](OrbSettings& s, const std::string& v) { s.naming.addr = v; }},
    {"-ORBTradingIOR", true, [](OrbSettings& s, const std::string& v) { s.trading.ior = v; }},
    {"-ORBTradingAddr", true, [](OrbSettings& s, const std::string& v) { s.trading.addr = v; }},
    {"-ORBDebug", true, [](OrbSettings&, const std::string&) {}},
    {"-ORBBindAddr", true, [](OrbSettings& s, const std::string& v) { s.bind_addrs.push_back(v); }},
    {"-ORBInitRef", true, [](OrbSettings& s, const std::string& v) { s.init_refs.push_back(v); }},
    {"-ORBDefaultInitRef", true, [](OrbSettings& s, const std::string& v) { s.default_init_ref = v; }},
    {"-ORBMemTrace", false, [](OrbSettings& s, const std::string&) { s.mem_trace = true; }},
    {"-ORBNoResolve", false, [](OrbSettings&, const std::string&) { InetAddress::resolve(FALSE); }},
    {"-ORBThreadPool", false,
     [](OrbSettings& s, const std::string&) {
       s.server_model = MTManager::ServerThreadPool;
       // Drops a limit given earlier: "-ORBConnLimit 20 -ORBThreadPool" leaves 0, the reverse
       // order leaves 20.
       s.conn_limit = 0;
     }},
    // The models that give each connection a thread of its own need a limit.
    {"-ORBThreadPerConnection", false,
     [](OrbSettings& s, const std::string&) {
       s.server_model = MTManager::ServerThreadPerConnection;
       // A nonzero limit already set stays: after "-ORBConnLimit 5" it is 5, with none it becomes
       // 10.
       if (s.conn_limit == 0) s.conn_limit = 10;
     }},
    {"-ORBThreadPerRequest", false,
     [](OrbSettings& s, const std::string&) {
       s.server_model = MTManager::ServerThreadPerRequest;
       if (s.conn_limit == 0) s.conn_limit = 10;
     }},
    {"-ORBClientReactive", false,
     [](OrbSettings& s, const std::string&) { s.client_model = MTManager::ClientReactive; }},
    {"-ORBClientThreaded", false,
     [](OrbSettings& s, const std::string&) { s.client_model = MTManager::ClientThreaded; }},
    {"-ORBClientThreadedBlocking", false,
     [](OrbSettings& s, const std::string&) { s.client_model = MTManager::ClientThreadedBlocking; }},
};

constexpr const char* conf_file_option = "-ORBConfFile";
constexpr const char* debug_option = "-ORBDebug";

// The name must be in option_rules, since the result is dereferenced without a check for the end.
// This holds while the parser is built by orb_table from the same rows.
const OptionRule& rule_of(const std::string& name) {
  const auto* rule = std::find_if(std::begin(option_rules), std::end(option_rules),
                                  [&](const OptionRule& r) { return name == r.name; });
  return *rule;  // the parser answers only names of the table
}

ZORVGetOpt::OptionTable parser_table(const std::map<std::string, bool>& table) {
  ZORVGetOpt::OptionTable result;
  for (const auto& [name, takes_value] : table) result.emplace(name, takes_value ? "arg-expected" : "");
  return result;
}

ZORVGetOpt::OptionTable orb_table() {
  ZORVGetOpt::OptionTable result;
  for (const OptionRule& rule : option_rules) result.emplace(rule.name, rule.takes_value ? "arg-expected" : "");
  return result;
}

// Each source overwrites the one before, so the order of the steps is the precedence. ZORVRC
// counts even when it is set to an empty text.
std::string config_file(int& argc, char** argv) {
  std::string rcfile = default_config_file();
  if (const char* env = std::getenv("ZORVRC")) rcfile = env;
  ZORVGetOpt first_pass(ZORVGetOpt::OptionTable{{conf_file_option, "arg-expected"}});
  if (!first_pass.parse_options(argc, argv)) refuse_init("");
  // With several -ORBConfFile the last one counts.
  for (const auto& [name, value] : first_pass.opts()) rcfile = value;
  return rcfile;
}

// A comma-separated list of level names, optionally followed by "=" and the file they are written to.
void switch_debug_levels(const std::string& value) {
  // Only the first "=" splits, so the file name may itself contain one.
  const std::size_t equals = value.find('=');
  const std::string levels = value.substr(0, equals);
  const std::string file = equals == std::string::npos ? std::string() : value.substr(equals + 1);
  // For "a,,b" the steps start at 0, 2 and 3: "a", an empty name that is skipped, then "b". The
  // last name ends at the text's size, 4, which moves the start to 5 and ends the loop.
  for (std::size_t at = 0; at <= levels.size();) {
    const std::size_t comma = std::min(levels.find(',', at), levels.size());
    const std::string level = levels.substr(at, comma - at);
    // Without "=" the file is null; with "=" and nothing after it, an empty text is passed
    // instead.
    if (!level.empty()) Logger::Log(level.c_str(), true, equals == std::string::npos ? nullptr : file.c_str());
    at = comma + 1;
  }
}

}  // namespace

OrbSettings read_orb_options(int& argc, char** argv) {
  OrbSettings settings;
  settings.rcfile = config_file(argc, argv);

  // One parser collects both sources. The file is parsed first, so a command-line option that
  // overwrites a setting prevails over the same option in the file.
  ZORVGetOpt parser(orb_table());
  if (!parser.parse(settings.rcfile, true)) refuse_init("");
  if (!parser.parse_options(argc, argv)) refuse_init("");

  // A pass of its own, so that a refusal from a rule below can be logged even when -ORBDebug comes
  // after the option refused.
  for (const auto& [name, value] : parser.opts()) {
    if (name == debug_option) switch_debug_levels(value);
  }
  // Meets -ORBDebug a second time; its empty rule keeps the lookup valid and does nothing.
  for (const auto& [name, value] : parser.opts()) rule_of(name).apply(settings, value);
  return settings;
}

ZORVGetOpt::Options remove_options(int& argc, char** argv, const std::map<std::string, bool>& table) {
  ZORVGetOpt parser(parser_table(table));
  if (!parser.parse_options(argc, argv)) refuse_init("");
  return parser.opts();
}

std::string default_config_file() {
  const std::string directory = ZORV::program_directory();
  // Joined without a separator, so the directory has to end in one.
  return directory.empty() ? std::string() : directory + ".zorvrc";
}

std::optional<CORBA::UShort> parse_version(std::string_view text) {
  // The length is tested first, which keeps the indexing in range and also refuses "1.10".
  if (text.size() != 3 || text[0] != '1' || text[1] != '.' || text[2] < '0' || text[2] > '2') return std::nullopt;
  // "1.2" gives 0x0102, that is 258.
  return static_cast<CORBA::UShort>(0x0100 + (text[2] - '0'));
}

// An empty text gives 0. "4095M" is 4293918720 and fits, while "4096M" is one more than the
// largest ULong and is refused.
std::optional<CORBA::ULong> parse_message_size(std::string_view text) {
  constexpr unsigned long long largest = std::numeric_limits<CORBA::ULong>::max();
  unsigned long long size = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      size = size * 10 + static_cast<unsigned>(c - '0');
    } else if (c == 'k' || c == 'K') {
      size *= 1024;
    } else if (c == 'm' || c == 'M') {
      size *= 1048576;
    } else {
      return std::nullopt;
    }
    // Checked at every step, so that the running size never leaves 64 bits either.
    if (size > largest) return std::nullopt;
  }
  return static_cast<CORBA::ULong>(size);
}

namespace {

// Each thread has its own text, so starts failing in different threads do not overwrite each
// other's message and no lock is needed.
std::string& thread_refusal() {
  thread_local std::string refusal;
  return refusal;
}

}  // namespace

void tell_refusal(const std::string& message) {
  thread_refusal() = message;
  if (!message.empty()) log_line(Logger::Error, message);
}

std::string orb_init_refusal() { return thread_refusal(); }

// An empty message leaves the one already kept in place, unlike tell_refusal(""), which clears it.
// Callers pass it when the cause has been reported elsewhere, as by the option parser.
void refuse_init(const std::string& message) {
  if (!message.empty()) tell_refusal(message);
  zorv_throw(CORBA::INITIALIZE(0, CORBA::COMPLETED_NO));
}

}  // namespace ZORV

// The call benchmark: Zorv's calls through generated stubs between processes on loopback, each beside the floor of a
// plain TCP echo measured in the same run, then the figures of scale. Prints one table.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "child.h"
#include "floor.h"
#include "measure.h"
#include "modes.h"

namespace bench {

namespace {

const Args kDirect{"-ORBClientReactive"};
const Args kDirectServer{"-ORBIIOPAddr", "inet:127.0.0.1:0", "-ORBThreadPerConnection"};
const Args kDefaultServer{"-ORBIIOPAddr", "inet:127.0.0.1:0"};
const Args kPoolServer{"-ORBIIOPAddr", "inet:127.0.0.1:0", "-ORBThreadPool"};

Args operator+(Args a, const Args& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The named numbers of a mode's line of output, "name value name value ...".
std::map<std::string, double> figures(const std::string& line) {
  std::map<std::string, double> result;
  std::istringstream in(line);
  for (std::string name; in >> name;) in >> result[name];
  return result;
}

// Runs a mode to its end and answers its line; a mode that fails ends the run.
std::string run_mode(const Args& args) {
  Child child("", args);
  const std::string line = child.line();
  const int status = child.finish();
  if (status != 0 || line.empty()) {
    std::fprintf(stderr, "call_bench %s failed with status %d\n", args.front().c_str(), status);
    std::exit(1);
  }
  return line;
}

struct Server {
  explicit Server(const Args& options) : child("", Args{"serve"} + options) {
    reference = child.line();
    port = child.line();
  }
  Child child;
  std::string reference, port;
};

class Table {
 public:
  void add(const std::string& row, const std::string& floor, const std::string& zorv, double figure,
           const std::string& unit, const std::string& target, bool holds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3g%s", figure, unit.c_str());
    rows_.push_back({row, floor, zorv, text, target, holds ? "yes" : "not yet"});
  }
  void print() const {
    std::printf("\n| row | floor | Zorv | figure | target | holds |\n|---|---|---|---|---|---|\n");
    for (const auto& r : rows_)
      std::printf("| %s | %s | %s | %s | %s | %s |\n", r[0].c_str(), r[1].c_str(), r[2].c_str(), r[3].c_str(),
                  r[4].c_str(), r[5].c_str());
  }

 private:
  std::vector<std::vector<std::string>> rows_;
};

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}
std::string us(double seconds) { return format("%.2f µs", seconds * 1e6); }
std::string ms(double seconds) { return format("%.1f ms", seconds * 1e3); }
std::string rate(double octets_per_second) { return format("%.0f MB/s", octets_per_second / 1e6); }

Medians row(const char* kind, const std::string& floor_port, const Server& server, const Args& client) {
  auto f = figures(run_mode(Args{"row", kind, floor_port, server.reference} + client));
  return {f["floor"], f["zorv"]};
}

// Client processes calling at once, in phases of first's calls (the floor's port, or a server's reference) and of
// null calls to reference in turn; calls per second of all of them.
Medians many(const std::string& first, const std::string& reference, int processes) {
  constexpr int kRounds = 5;
  constexpr std::int64_t kPhase = 300000000;
  timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const std::int64_t start = std::int64_t(now.tv_sec + 2) * 1000000000;
  std::vector<std::unique_ptr<Child>> clients;
  for (int i = 0; i < processes; ++i)
    clients.push_back(std::make_unique<Child>(
        "", Args{"many", first, reference, std::to_string(start), std::to_string(kPhase), std::to_string(kRounds)} +
                kDirect));
  std::vector<double> totals(2 * kRounds);
  for (auto& client : clients) {
    std::istringstream counts(client->line());
    for (double& total : totals) {
      double count = 0;
      if (!(counts >> count)) std::exit(1);
      total += count;
    }
    if (client->finish() != 0) std::exit(1);
  }
  std::vector<double> floors, zorvs;
  for (int k = 0; k < 2 * kRounds; ++k) (k % 2 == 0 ? floors : zorvs).push_back(totals[k] * 1e9 / kPhase);
  return {median(floors), median(zorvs)};
}

// What the rows of single calls, eight clients and bulk share: the floor's server and the ORB's two servers.
struct CallServers {
  CallServers() : floor_server("", Args{"floor-serve"}), floor(floor_server.line()) {}
  ~CallServers() {
    direct.child.finish();
    standard.child.finish();
    floor_server.stop(SIGKILL);
  }
  Child floor_server;
  std::string floor;
  Server direct{kDirectServer}, standard{kDefaultServer};
};

void null_direct_row(Table& table, const CallServers& s) {
  const Medians m = row("null", s.floor, s.direct, kDirect);
  table.add("null call, direct", us(m.floor), us(m.zorv), m.zorv / m.floor, " × floor", "≤ 1.35",
            m.zorv <= 1.35 * m.floor);
}

void default_models_row(Table& table, const CallServers& s) {
  const Medians m = row("null", s.floor, s.standard, {});
  table.add("null call, default models", us(m.floor), us(m.zorv), m.zorv / m.floor, " × floor", "≤ 2.3",
            m.zorv <= 2.3 * m.floor);
}

void oneway_row(Table& table, const CallServers& s) {
  const Medians m = row("oneway", s.floor, s.standard, {});
  table.add("oneway call in bursts of 100, default models", us(m.floor), us(m.zorv), m.zorv / m.floor, " × floor",
            "≤ 1", m.zorv <= m.floor);
}

// What one client request interceptor adds to a call: the interceptor only looks, as a tracer does.
void intercepted_row(Table& table, const CallServers& s) {
  const Medians m = row("intercepted", s.floor, s.direct, kDirect);
  table.add("null call, direct, one client interceptor", us(m.floor), us(m.zorv), m.zorv / m.floor, " × floor", "≤ 1.6",
            m.zorv <= 1.6 * m.floor);
}

void many_row(Table& table, const CallServers& s) {
  const Medians m = many(s.floor, s.direct.reference, 8);
  table.add("8 client processes, direct", format("%.0f calls/s", m.floor), format("%.0f calls/s", m.zorv),
            m.zorv / m.floor, " of floor", "≥ 0.8", m.zorv >= 0.8 * m.floor);
}

// Seven client processes calling two thread-pool servers in turn, the second beside an eighth client that has sent
// it requests for large replies and reads none of them; calls per second, and the memory that the second holds more.
void unread_rows(Table& table, const CallServers&) {
  constexpr int kRequests = 128, kOctets = 256 << 10;
  Server alone(kDefaultServer), beside(kDefaultServer);
  Child unread("", Args{"unread", beside.reference, std::to_string(kRequests), std::to_string(kOctets)});
  const double sent = figures(unread.line())["sent"];
  if (sent == 0) {
    std::fprintf(stderr, "call_bench unread sent no request\n");
    std::exit(1);
  }
  const Medians m = many(alone.reference, beside.reference, 7);
  const double held = double(resident_octets(beside.child.pid()) - resident_octets(alone.child.pid())) / (1 << 20);
  table.add("8 client processes, one not reading, thread pool", format("%.0f calls/s", m.floor),
            format("%.0f calls/s", m.zorv), m.zorv / m.floor, " × without it", "≥ 0.9", m.zorv >= 0.9 * m.floor);
  table.add(
      "memory held for a client not reading, thread pool",
      format("%.0f", sent) + " of " + std::to_string(kRequests) + " × " + std::to_string(kOctets >> 10) + " KiB sent",
      "", held, " MiB", "≤ 8 MiB", held <= 8);
  unread.finish();
  alone.child.finish();
  beside.child.finish();
}

void octets_rows(Table& table, const CallServers& s) {
  const double mib = 1 << 20;
  const Medians one = row("octets1", s.floor, s.direct, kDirect);
  table.add("echo 1 MiB octets, direct", rate(2 * mib / one.floor), rate(2 * mib / one.zorv), one.floor / one.zorv,
            " of floor", "≥ 0.9", one.floor / one.zorv >= 0.9);
  const Medians big = row("octets64", s.floor, s.direct, kDirect);
  const double cost = (big.zorv / big.floor) / (one.zorv / one.floor);
  table.add("echo 64 MiB octets, direct", rate(128 * mib / big.floor), rate(128 * mib / big.zorv), cost,
            " × 1 MiB's cost per octet", "≤ 2", cost <= 2);
}

void records_row(Table& table, const CallServers& s) {
  const Medians m = row("records", s.floor, s.direct, kDirect);
  table.add("echo 1,000 structs, direct", us(m.floor), us(m.zorv), m.zorv / m.floor, " floor round trips", "≤ 7",
            m.zorv <= 7 * m.floor);
}

void colloc_row(Table& table, const CallServers& s) {
  auto f = figures(run_mode(Args{"colloc", s.floor}));
  table.add("collocated null call", us(f["floor"]), us(f["zorv"]), f["zorv"] / f["floor"], " of a round trip", "≤ 0.02",
            f["zorv"] <= f["floor"] / 50);
}

using CallRow = void (*)(Table&, const CallServers&);

// The interleaved rows of single calls, eight clients and bulk, by the names that `call_bench only` takes.
const std::vector<std::pair<std::string, CallRow>> kCallRows{
    {"null", null_direct_row}, {"intercepted", intercepted_row}, {"default-models", default_models_row},
    {"many", many_row},        {"unread", unread_rows},          {"octets", octets_rows},
    {"records", records_row},  {"colloc", colloc_row},           {"oneway", oneway_row}};

void call_rows(Table& table) {
  CallServers servers;
  for (const auto& [name, add] : kCallRows) add(table, servers);
}

namespace fs = std::filesystem;

// A directory of the run's own, removed at its end.
struct Scratch {
  Scratch() : path(fs::temp_directory_path() / ("call_bench." + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
  ~Scratch() { fs::remove_all(path); }
  fs::path path;
};

// Two thread-pool servers, one alone and one beside idle connections, then beside many objects; calls to the two
// in turn.
void load_rows(Table& table) {
  Server plain(kPoolServer), loaded(kPoolServer);
  auto f = figures(run_mode(
      Args{"scale", plain.reference, loaded.reference, loaded.port, std::to_string(loaded.child.pid())} + kDirect));
  const double idle = f["idle"] / f["alone"], objects = f["objects"] / f["alone_objects"];
  table.add("null call beside 5,000 idle connections, thread pool", us(f["alone"]), us(f["idle"]), idle, " × alone",
            "≤ 1.2", idle <= 1.2);
  table.add("null call beside 100,000 active objects, thread pool", us(f["alone_objects"]), us(f["objects"]), objects,
            " × alone", "≤ 1.2", objects <= 1.2);
  table.add("memory of an idle connection", "", "", f["connection"] / 1024, " KiB", "≤ 16 KiB",
            f["connection"] <= 16 * 1024);
  plain.child.finish();
  loaded.child.finish();
}

// Rebinds a second from four client threads while the daemon saves its database as it serves, beside the same daemon
// saving only at its stop, as it did before it saved while serving: three rounds of the two in turn on one database,
// the median of each.
void rebind_rows(Table& table, const Scratch& scratch) {
  for (const auto& size : {std::pair{10000, "10,000"}, std::pair{100000, "100,000"}}) {
    const std::string count = std::to_string(size.first), words = size.second;
    const fs::path directory = scratch.path / ("rebinds" + count);
    fs::create_directories(directory);
    const auto storm = [&](const char* interval) {
      return figures(run_mode(Args{"rebinds", NMSRV_PROGRAM, count, directory.string(), interval}));
    };
    std::vector<double> at_stop, serving, saves;
    for (int round = 0; round < 3; ++round) {
      at_stop.push_back(storm("0")["rebinds"]);
      auto f = storm("500");
      serving.push_back(f["rebinds"]);
      saves.push_back(f["saves"]);
    }
    const double before = median(at_stop), after = median(serving), ratio = after / before;
    table.add("naming: rebinds a second of " + words + " names, saved every 500 ms vs at the stop",
              format("%.0f/s", before), format("%.0f/s, ", after) + format("%.1f saves/s", median(saves)), ratio,
              " of at the stop", "≥ 0.7", ratio >= 0.7);
  }
}

void nmsrv_rows(Table& table, const Scratch& scratch) {
  {
    Child daemon(NMSRV_PROGRAM, Args{"-ORBIIOPAddr", "inet:127.0.0.1:0", "--ior", "-"}, scratch.path.string(),
                 (scratch.path / "nmsrv.err").string());
    daemon.line();
    const double resident = resident_octets(daemon.pid()) / (1024.0 * 1024.0);
    table.add("idle nmsrv resident", "", "", resident, " MiB", "≤ 12 MiB", resident <= 12);
    daemon.stop(SIGTERM);
  }
  std::map<std::string, double> small, large;
  for (auto [count, result] : {std::pair{10000, &small}, std::pair{100000, &large}}) {
    const fs::path directory = scratch.path / ("names" + std::to_string(count));
    fs::create_directories(directory);
    *result = figures(run_mode(Args{"naming", NMSRV_PROGRAM, std::to_string(count), directory.string()} + kDirect));
  }
  for (const char* step : {"bind", "resolve", "save", "load"}) {
    const double ratio = large[step] / small[step];
    table.add(std::string("naming: ") + step + " 100,000 vs 10,000 names", ms(small[step]), ms(large[step]), ratio,
              " ×", "≤ 15", ratio <= 15);
  }
  rebind_rows(table, scratch);
  // Iterators over one unchanged context share what they hold, so a hundred cost about what one does.
  const fs::path directory = scratch.path / "iterators";
  fs::create_directories(directory);
  auto f = figures(run_mode(Args{"iterators", NMSRV_PROGRAM, "100000", directory.string()} + kDirect));
  table.add("naming: memory of 100 undestroyed iterators over 100,000 names", format("%.1f MiB for one", f["one"]), "",
            f["hundred"], " MiB", "≤ 2 × one", f["hundred"] <= 2 * f["one"]);
}

// IDL of structs of eight members and interfaces of eight operations, ten lines each.
void write_idl(const fs::path& file, int structs, int interfaces) {
  std::ofstream out(file);
  out << "module Big {\n";
  for (int i = 0; i < structs; ++i) {
    out << "struct S" << i << " {\n";
    for (int m = 0; m < 8; ++m) out << "  " << (m % 2 ? "double" : "long") << " m" << m << ";\n";
    out << "};\n";
  }
  for (int i = 0; i < interfaces; ++i) {
    out << "interface I" << i << " {\n";
    for (int o = 0; o < 8; ++o) out << "  S" << (i % structs) << " op" << o << "(in long a, out string b);\n";
    out << "};\n";
  }
  out << "};\n";
}

// The median seconds of three compilations of file.
double compile_time(const fs::path& file) {
  std::vector<double> seconds;
  for (int i = 0; i < 3; ++i) {
    const auto start = std::chrono::steady_clock::now();
    Child compiler(ZORV_IDL_PROGRAM, Args{file.filename().string()}, file.parent_path().string());
    if (compiler.finish() != 0) std::exit(1);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return median(seconds);
}

void compiler_row(Table& table, const Scratch& scratch) {
  write_idl(scratch.path / "small.idl", 63, 62);
  write_idl(scratch.path / "large.idl", 500, 500);
  const double small = compile_time(scratch.path / "small.idl"), large = compile_time(scratch.path / "large.idl");
  table.add("zorv-idl, 10,000 vs 1,250 lines", ms(small), ms(large), large / small, " ×", "≤ 10, about 1 s",
            large / small <= 10);
}

// The named rows of calls alone, each beside its floor: `call_bench only null records`.
int drive_only(const Args& names) {
  std::vector<CallRow> rows;
  for (const std::string& name : names) {
    auto found = std::find_if(kCallRows.begin(), kCallRows.end(), [&](const auto& r) { return r.first == name; });
    if (found == kCallRows.end()) {
      std::fprintf(stderr, "call_bench only: no row named \"%s\"; the rows are", name.c_str());
      for (const auto& r : kCallRows) std::fprintf(stderr, " %s", r.first.c_str());
      std::fprintf(stderr, "\n");
      return 2;
    }
    rows.push_back(found->second);
  }
  Table table;
  {
    CallServers servers;
    for (CallRow add : rows) add(table, servers);
  }
  table.print();
  return 0;
}

int drive() {
  Table table;
  call_rows(table);
  load_rows(table);
  Scratch scratch;
  nmsrv_rows(table, scratch);
  compiler_row(table, scratch);
  table.print();
  return 0;
}

}  // namespace

}  // namespace bench

int main(int argc, char* argv[]) {
  using namespace bench;
  const Args args(argv + 1, argv + argc);
  if (args.empty()) return drive();
  const std::string& mode = args.front();
  const Args rest(args.begin() + 1, args.end());
  if (mode == "only" && !rest.empty()) return drive_only(rest);
  if (mode == "floor-serve") serve_floor();
  if (mode == "serve") return serve(rest);
  if (mode == "row") return row(rest);
  if (mode == "colloc") return colloc(rest);
  if (mode == "many") return many(rest);
  if (mode == "unread") return unread(rest);
  if (mode == "scale") return scale(rest);
  if (mode == "naming") return naming(rest);
  if (mode == "rebinds") return rebinds(rest);
  if (mode == "iterators") return iterators(rest);
  std::fprintf(stderr, "usage: %s [only ROW...] (the other modes are for the benchmark's own processes)\n", argv[0]);
  return 2;
}

// The naming daemon under a flat context of many names: binding them, resolving them, and the daemon saving them
// as it stops and loading them as it starts; and a storm of rebinds while the daemon saves as it serves, or not.
#include <coss/CosNaming.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "child.h"
#include "modes.h"
#include "support/file_replacements.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The same index gives the same one-component name each time, so a name bound by one loop can be
// resolved or rebound by another.
CosNaming::Name name_of(unsigned i) {
  CosNaming::Name name;
  name.length(1);
  // Assigning a const char* makes the string member copy the characters, so the temporary
  // std::string may end with the statement.
  name[0].id = static_cast<const char*>(("name " + std::to_string(i)).c_str());
  name[0].kind = static_cast<const char*>("bench");
  return name;
}

// Starts the daemon on its database in directory and answers it with its root context once it serves.
std::unique_ptr<Child> start_daemon(const std::string& nmsrv, const std::string& directory, CORBA::ORB_ptr orb,
                                    CosNaming::NamingContext_var& root, const Args& options = {}) {
  // Port 0 leaves the choice of a free port to the system, so the reference has to be read back
  // from the daemon's output.
  Args words{"-ORBIIOPAddr", "inet:127.0.0.1:0", "--db", "names.db", "--ior", "-"};
  words.insert(words.end(), options.begin(), options.end());
  auto daemon = std::make_unique<Child>(nmsrv, words, directory, directory + "/nmsrv.err");
  const std::string reference = daemon->line();
  CORBA::Object_var object = orb->string_to_object(reference.c_str());
  // The caller's root takes over the narrowed reference. A second start through the same variable
  // drops the reference to the daemon before.
  root = CosNaming::NamingContext::_narrow(object.in());
  return daemon;
}

// Rebinds of the count names from threads of this process for the time given; the total made.
long storm(CosNaming::NamingContext_ptr root, unsigned count, int threads, std::chrono::duration<double> length) {
  std::atomic<long> total{0};
  // One deadline for all threads, set before they start: starting them counts as part of the time,
  // and a rebind begun before the deadline is finished and counted.
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
  std::vector<std::thread> clients;
  for (int t = 0; t < threads; ++t) {
    // t is captured by value because the loop goes on changing it. The rest may be captured by
    // reference, as the threads are joined before this function returns.
    clients.emplace_back([&, t] {
      long made = 0;
      // Thread t takes every threads-th index from t on, wrapped at count, which must not be zero.
      // With 4 threads and 1,000 names, thread 1 rebinds 1, 5, ..., 997, then 1 again, and no two
      // threads share a name; that holds whenever count is a multiple of threads.
      for (unsigned i = t; Clock::now() < end; i += threads, ++made) root->rebind(name_of(i % count), root);
      total += made;
    });
  }
  for (std::thread& client : clients) client.join();
  return total;
}

}  // namespace

int rebinds(const Args& args) {
  const std::string& nmsrv = args.at(0);
  const unsigned count = std::stoul(args.at(1));
  const std::string& directory = args.at(2);
  CORBA::ORB_var orb = make_orb(Args(args.begin() + 4, args.end()));
  CosNaming::NamingContext_var root;
  auto daemon = start_daemon(nmsrv, directory, orb.in(), root, {"--save-interval", args.at(3)});
  // Binds every name first, so that the storm replaces bindings and adds none.
  for (unsigned i = 0; i < count; ++i) root->rebind(name_of(i), root.in());
  // Watching starts after the names are bound, and the count is read before SIGTERM, so a save
  // made on stopping stays out of the figure.
  FileReplacements saves(directory + "/names.db");
  const std::chrono::duration<double> length(3.0);
  const long made = storm(root.in(), count, 4, length);
  const int saved = saves.seen();
  const int status = daemon->stop(SIGTERM);
  if (status != 0) {
    std::fprintf(stderr, "the naming daemon ended with status %d\n", status);
    return 3;
  }
  // Both rates are over the nominal three seconds: 12,000 rebinds give 4,000 per second.
  std::printf("rebinds %.9g saves %.9g\n", made / length.count(), saved / length.count());
  orb->destroy();
  return 0;
}

int iterators(const Args& args) {
  const std::string& nmsrv = args.at(0);
  const unsigned count = std::stoul(args.at(1));
  CORBA::ORB_var orb = make_orb(Args(args.begin() + 3, args.end()));
  CosNaming::NamingContext_var root;
  auto daemon = start_daemon(nmsrv, args.at(2), orb.in(), root, {"--save-interval", "0"});
  for (unsigned i = 0; i < count; ++i) root->rebind(name_of(i), root.in());
  // Dropping a reference does not destroy the remote iterator, and nothing here calls destroy, so
  // each one lasts in the daemon while the memory is read.
  std::vector<CosNaming::BindingIterator_var> made(100);
  std::vector<long> resident{resident_octets(daemon->pid())};
  for (auto& iterator : made) {
    CosNaming::BindingList_var first;
    // A list of zero bindings leaves all the names to the iterator.
    root->list(0, first.out(), iterator.out());
    // The size is 1 only after the first list, so resident ends as three readings: before any
    // iterator, with one, and with a hundred.
    if (resident.size() == 1) resident.push_back(resident_octets(daemon->pid()));
  }
  resident.push_back(resident_octets(daemon->pid()));
  daemon->stop(SIGTERM);
  const double mib = 1 << 20;
  std::printf("one %.9g hundred %.9g\n", (resident[1] - resident[0]) / mib, (resident[2] - resident[0]) / mib);
  orb->destroy();
  return 0;
}

int naming(const Args& args) {
  const std::string& nmsrv = args.at(0);
  const unsigned count = std::stoul(args.at(1));
  CORBA::ORB_var orb = make_orb(Args(args.begin() + 3, args.end()));
  CosNaming::NamingContext_var root;
  auto daemon = start_daemon(nmsrv, args.at(2), orb.in(), root);

  auto start = Clock::now();
  // bind raises AlreadyBound for a name that exists, so the database must not hold these names
  // beforehand. The root itself serves as the object bound, which saves making one.
  for (unsigned i = 0; i < count; ++i) root->bind(name_of(i), root.in());
  const double bind = since(start);
  start = Clock::now();
  for (unsigned i = 0; i < count; ++i) CORBA::Object_var found = root->resolve(name_of(i));
  const double resolve = since(start);

  start = Clock::now();
  const int status = daemon->stop(SIGTERM);
  const double save = since(start);
  start = Clock::now();
  // The time covers starting the process as well as loading the names, up to the narrowed root.
  // From here root refers to the new daemon.
  daemon = start_daemon(nmsrv, args.at(2), orb.in(), root);
  const double load = since(start);
  // Every name came back.
  for (unsigned i = 0; i < count; i += count / 100) CORBA::Object_var found = root->resolve(name_of(i));
  // With 1,000 names the loop steps by 10 and ends at 990, so the last name, 999, is looked up on
  // its own.
  CORBA::Object_var last = root->resolve(name_of(count - 1));
  daemon->stop(SIGTERM);
  // This is the status of the first daemon, the one whose save was timed; it is looked at only
  // once the second has been stopped too.
  if (status != 0) {
    std::fprintf(stderr, "the naming daemon ended with status %d\n", status);
    return 3;
  }
  std::printf("bind %.9g resolve %.9g save %.9g load %.9g\n", bind, resolve, save, load);
  orb->destroy();
  return 0;
}

}  // namespace bench

// The parts that the benchmark's processes play, each chosen by the first argument of the program. A mode writes
// its figures on the standard output as one line of words and numbers, which the driver reads.
#pragma once

#include <CORBA.h>

#include <string>
#include <vector>

namespace bench {

using Args = std::vector<std::string>;

// serve <ORB options>: a server of one target object; writes its reference and port, serves until the input closes.
int serve(const Args& orb_options);
// row <null|intercepted|octets1|octets64|records> <floor port> <reference> <ORB options>: "floor <s> zorv <s>", per
// call; intercepted is the null call with one client interceptor registered.
int row(const Args& args);
// colloc <floor port> <ORB options>: a null call to an object of the process itself, beside the floor's round trip.
int colloc(const Args& args);
// many <floor port | first reference> <reference> <start ns> <phase ns> <rounds> <ORB options>: calls completed in
// each phase, the floor's (or null calls to the first reference) in even phases, null calls to reference in odd ones,
// phases counted from start on the monotonic clock.
int many(const Args& args);
// unread <reference> <count> <octets>: a raw connection to reference's server that sends count requests for an echo
// of that many octets, as far as the server takes them, and reads none of the replies; writes "sent <requests>",
// then holds the connection until the input closes.
int unread(const Args& args);
// scale <plain reference> <loaded reference> <loaded port> <loaded pid> <ORB options>: null calls to a server alone
// and, in turn, to one beside idle connections, then beside many active objects ("alone" and "idle", then
// "alone_objects" and "objects"), and the loaded server's memory per idle connection.
int scale(const Args& args);
// naming <nmsrv> <count> <directory> <ORB options>: binding, resolving, saving and loading count names.
int naming(const Args& args);
// rebinds <nmsrv> <count> <directory> <save interval ms> <ORB options>: rebinds of count names from four client
// threads for three seconds, per second, and the saves of the database per second meanwhile.
int rebinds(const Args& args);
// iterators <nmsrv> <count> <directory> <ORB options>: the daemon's resident memory after list(0) over count names
// hands out one undestroyed iterator and after it hands out a hundred, each beyond what it held before (MiB, "one"
// and "hundred").
int iterators(const Args& args);

// An ORB initialised with options, as if they were the program's command line.
CORBA::ORB_ptr make_orb(const Args& options);

}  // namespace bench

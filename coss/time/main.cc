// The time service daemon.
#include "time/timesrv.h"

int main(int argc, char* argv[]) { return timesrv::run(argc, argv); }

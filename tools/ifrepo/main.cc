// The interface repository daemon.
#include "daemon/ifrepo.h"

int main(int argc, char* argv[]) { return ifrepo::run(argc, argv); }

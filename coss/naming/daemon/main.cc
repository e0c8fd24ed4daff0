// The naming daemon.
#include "naming/daemon/nmsrv.h"

int main(int argc, char* argv[]) { return nmsrv::run(argc, argv); }

// The property service daemon.
#include "property/propsrv.h"

int main(int argc, char* argv[]) { return propsrv::run(argc, argv); }

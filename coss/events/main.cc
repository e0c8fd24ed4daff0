// The event channel daemon.
#include "events/evchan.h"

int main(int argc, char* argv[]) { return events::run(argc, argv); }

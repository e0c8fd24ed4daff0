// The object-reference dump tool.
#include "refdump.h"

int main(int argc, char* argv[]) { return refdump::run(argc, argv); }

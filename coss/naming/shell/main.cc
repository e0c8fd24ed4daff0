// The naming administration shell.
#include "naming/shell/shell.h"

int main(int argc, char* argv[]) { return nmadmin::run(argc, argv); }

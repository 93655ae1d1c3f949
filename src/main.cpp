// The entry: the whole front end is one library call.
#include "Tools/CommandLineFrontEnd.h"

int main(int argc, char* argv[]) { return CommandLineFrontEnd::run(argc, argv); }

// The entry: the whole front end is one library call.
#include <cstdlib>

#include "Tools/CommandLineFrontEnd.h"

int main(int argc, char* argv[]) {
    const CommandLineFrontEnd::Outcome outcome = CommandLineFrontEnd::run(argc, argv);
    // The process ends here with the run's models still held: taking a large
    // model apart object by object costs more than the run's last stage, and
    // the system takes the memory back at once.
    std::exit(outcome.status);
}

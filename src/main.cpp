/*
 * Runs the program only when the command line yields no exit status itself.
 */
#include "driver/command_line.h"
#include "driver/run_flow.h"

int main(int argc, char** argv)
{
    vexil::ignoreFileSizeSignal();
    if (std::optional<int> status = vexil::answerCommandLine(argc, argv)) return *status;
    return vexil::runProgram();
}

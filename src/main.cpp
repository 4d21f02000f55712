/*
 * Runs the program unless the command line already yields an exit status.
 */
#include "driver/command_line.h"
#include "driver/run_flow.h"

int main(int argc, char** argv)
{
    vexil::ignoreFileSizeSignal();
    vexil::ProcessArguments arguments = vexil::answerCommandLine(argc, argv);
    // Tests presence, not value, so status 0 returns too.
    if (arguments.exitStatus) return *arguments.exitStatus;
    return vexil::runProgram(arguments.options);
}

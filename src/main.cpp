#include "driver/command_line.h"
#include "driver/run_flow.h"

int main(int argc, char** argv)
{
    ProcessArguments arguments = answerCommandLine(argc, argv);
    if (arguments.exitStatus) return *arguments.exitStatus;
    return runProgram(arguments.language);
}

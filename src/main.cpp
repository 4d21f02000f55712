#include "driver/run_flow.h"

int main() { return runProgram(); }

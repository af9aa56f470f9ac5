// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The entry point of the tarvik executable.
#include "TarvikProgram.h"

int main(int argc, char** argv)
{
    return TarvikRunProgram(argc, argv);
}

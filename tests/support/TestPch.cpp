// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The one precompiled platform header of the test programs: every test program reuses the header
// compiled for this small program instead of compiling a copy of its own (one copy a program took
// gigabytes of build folder).
int main()
{
    return 0;
}

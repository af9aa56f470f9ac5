// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the SAND login and root tests: StartedLoginTest with the simulated Nucleus server
// and a nucleus.ini whose connection "SIM" leads to it.
#pragma once

#include "ASandSimulatedServer.h"
#include "Source/StartedLoginTest.h"

class SandLoginTest : public StartedLoginTest
{
protected:
    void PrepareServer() override { sim.Start(); }
    void CleanUpServer() override { sim.Stop(); }

    ASandSimulatedServer sim;
};

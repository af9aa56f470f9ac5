// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle server monitoring: AOracleChosenStatisticTree, the left tree of the statistics chooser
// ("Display these statistics"), a plain tree control: nothing moves statistics into it yet.
// User-interface thread only.
#pragma once

#include "ui/CTreeCtrl.h"

class AOracleChosenStatisticTree : public CTreeCtrl
{
public:
    AOracleChosenStatisticTree() = default;

protected:
    DECLARE_MESSAGE_MAP()
};

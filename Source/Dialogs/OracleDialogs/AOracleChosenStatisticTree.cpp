// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle server monitoring: AOracleChosenStatisticTree (see AOracleChosenStatisticTree.h).
#include "Dialogs/OracleDialogs/AOracleChosenStatisticTree.h"

#include "ui/WindowMessageMacros.h"

BEGIN_MESSAGE_MAP(AOracleChosenStatisticTree, CTreeCtrl)
END_MESSAGE_MAP()

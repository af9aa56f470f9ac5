// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSystemTriggerRoot, the folder of the database-level triggers under an
// Oracle connection root (label 898 "Systemtriggers", images 5330/203, element type 202,
// multi-select 1032), a folder of the node kit made without arguments. It lists the triggers of
// sys.all_triggers whose base object is the database as ATreeOracleTrigger nodes, named
// "owner.name (type - event)" with type and event in lower case, with their status and validity;
// it counts them whenever it has a connection (also with CheckChild off and while a project is
// read; -1 without one). Extract-all queues one AOracleTriggerDDL per trigger, New opens the
// trigger form; the compile commands of its menu are the main frame's. User-interface thread
// only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSystemTriggerRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleSystemTriggerRoot)
public:
    ATreeOracleSystemTriggerRoot();
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTrigger — element type and status text.
#include "AOracle/ATreeOracleTrigger.h"

ATreeOracleTrigger::ATreeOracleTrigger()
{
    SetClassName("ATreeOracleTrigger");
    SetElementType(kElementType);
}

ATreeOracleTrigger::~ATreeOracleTrigger() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: OutputFindEdit, the output bar's "Find in files/project" pane (behaviour in AOutputPaneEdit).
#pragma once

#include "DockableWindow/AOutputPaneEdit.h"

class OutputFindEdit : public AOutputPaneEdit
{
public:
    OutputFindEdit() : AOutputPaneEdit(kFindPane) {}
};

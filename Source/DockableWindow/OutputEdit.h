// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: OutputEdit, the output bar's Output (messages of the whole program) pane (behaviour in
// AOutputPaneEdit).
#pragma once

#include "DockableWindow/AOutputPaneEdit.h"

class OutputEdit : public AOutputPaneEdit
{
public:
    OutputEdit() : AOutputPaneEdit(kOutputPane) {}
};

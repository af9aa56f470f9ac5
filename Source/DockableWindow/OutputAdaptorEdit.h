// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: OutputAdaptorEdit, the output bar's "Adaptor Output" (script output) pane (behaviour in
// AOutputPaneEdit).
#pragma once

#include "DockableWindow/AOutputPaneEdit.h"

class OutputAdaptorEdit : public AOutputPaneEdit
{
public:
    OutputAdaptorEdit() : AOutputPaneEdit(kAdaptorPane) {}
};

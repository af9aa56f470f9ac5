// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: OutputFTPEdit, the output bar's "FTP Messages" pane (behaviour in AOutputPaneEdit).
#pragma once

#include "DockableWindow/AOutputPaneEdit.h"

class OutputFTPEdit : public AOutputPaneEdit
{
public:
    OutputFTPEdit() : AOutputPaneEdit(kFTPPane) {}
};

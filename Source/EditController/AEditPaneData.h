// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AEditPaneData, the pane data of an edit pane (view kind 4): a statement whose rows
// an edit pane below a report's list joins into one text and shows read-only
// (ADBAToolBoxEditView). Its owner is the report whose selected row feeds its ":1"; the format
// flag asks for the text to be laid out on lines. It owns its cursor. User-interface thread only.
#pragma once

#include "EditController/APaneData.h"

class ACursor;

class AEditPaneData : public APaneData
{
public:
    // Reset's defaults.
    AEditPaneData();
    // Deletes the cursor.
    ~AEditPaneData() override;

    // The pane record's reset, then the edit defaults: view kind 4, no statement and title, the
    // caption "Listcontrol window" (string 1456), icon 5268, owned by its view, layout 1, no cursor.
    void Reset();

    // The cursor the statement runs on; owned (a new one replaces the old).
    void SetCursor(ACursor* pCursor);
    ACursor* GetCursor() const { return m_pCursor; }

    AEditPaneData(const AEditPaneData&) = delete;
    AEditPaneData& operator=(const AEditPaneData&) = delete;

private:
    ACursor* m_pCursor = nullptr; // owned
};

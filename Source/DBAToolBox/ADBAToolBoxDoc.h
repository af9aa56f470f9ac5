// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: ADBAToolBoxDoc, the document of the DBA toolbox windows (document templates 55, 57
// and 63). It holds no data: it outlives every replacement of its frame's right column (its
// auto-delete flag is cleared) and is freed when its frame goes; its title is set by the frame
// only (ADBAToolBoxChildFrame::UpdateTitle), and closing never asks to save. User-interface
// thread only.
#pragma once

#include "SqlEditor/CSampleDoc.h"

class ADBAToolBoxDoc : public CSampleDoc
{
    DECLARE_DYNCREATE(ADBAToolBoxDoc)
public:
    // The next SetTitle is taken.
    void AllowTitleChange() { m_bTitleChange = TRUE; }
    // Only after AllowTitleChange: the title, and the main frame refreshes its window tabs.
    void SetTitle(LPCTSTR lpszTitle) override;
    // Window tabs refreshed, the base step, the application's current document, no auto delete,
    // an empty text, no tree node remembered for the next form.
    BOOL OnNewDocument() override;
    // Not modified, then the base step, which frees the document once its frames are gone.
    void OnCloseDocument() override;
    // Never asks: not modified, TRUE.
    BOOL SaveModified() override;
    // Stores and loads nothing.
    void Serialize(CArchive& ar) override;
    // While OnCloseDocument runs (its frames then leave the document to it).
    BOOL IsClosing() const { return m_bClosing; }

protected:
    ADBAToolBoxDoc() = default;

private:
    BOOL m_bTitleChange = FALSE;
    BOOL m_bClosing = FALSE;
};

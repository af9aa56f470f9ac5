// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CSampleDoc, the document of document template 1 (the SQL and file editor). For
// now what the window tabs need of it (a new or opened document lets the tab bar show its window)
// and its text buffer, which a new document starts empty; loading files into it comes with the SQL
// editor.
#pragma once

#include "Editor/CCrystalTextBuffer.h"

#include "ui/CDocument.h"

class CSampleDoc : public CDocument
{
    DECLARE_DYNCREATE(CSampleDoc)

public:
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;

    // The editor text; its views find it through CSampleView::LocateTextBuffer.
    CCrystalTextBuffer m_xTextBuffer;

    // Unregisters the document when it is the application's last editor document.
    ~CSampleDoc() override;

protected:
    // Registers the document as the application's last editor document.
    CSampleDoc();
};

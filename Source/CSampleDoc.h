// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CSampleDoc, the document of document template 1 (the SQL and file editor). For
// now only what the window tabs need of it: a new or opened document lets the tab bar show its
// window. The editor's text and its loading come with the SQL editor.
#pragma once

#include "ui/CDocument.h"

class CSampleDoc : public CDocument
{
    DECLARE_DYNCREATE(CSampleDoc)

public:
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;

protected:
    CSampleDoc() = default;
};

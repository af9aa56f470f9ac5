// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ADocument, the base of the documents that hold no text of their own (the
// monitors, the image viewer, FTP): their data lives in their views and forms; the document only
// tells the main frame that a window was opened, so that the window-tab bar shows it.
#pragma once

#include "ui/CDocument.h"

class ADocument : public CDocument
{
    DECLARE_DYNCREATE(ADocument)

public:
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // A document of this kind is never stored: reads and writes nothing.
    void Serialize(CArchive& ar) override;

    // Lets the main frame's window-tab bar show the window just opened (nothing without a frame).
    static void RefreshWindowTabs();

protected:
    ADocument() = default;

    // The title from string nFormat ("... %s - %s") filled with the work bar's current node's
    // third and first connection texts (server, user); lpszTitle unchanged without a current node.
    void SetServerTitle(UINT nFormat, LPCTSTR lpszTitle);
};

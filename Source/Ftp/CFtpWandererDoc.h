// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CFtpWandererDoc, the document of the FTP window (template 60). It holds and stores
// nothing; its title names the session ("FTP : <site> - <login>", "Not Connected"), which the main
// frame sets. Opening a recent FTP entry connects to the site or host it names.
#pragma once

#include "Frames/ADocument.h"

class CFtpWandererDoc : public ADocument
{
    DECLARE_DYNCREATE(CFtpWandererDoc)
public:
    enum : UINT
    {
        kTitleFormat = 1720, // "FTP : %s - %s"
        kUnknown = 926,      // "unknown"
    };

    // The base's new document, then the first title: 1720 with "unknown" in both places.
    BOOL OnNewDocument() override;
    // The text after the last backslash of the path (the whole path without one) names the site or host to
    // connect to (no user, no password); nothing is read. TRUE.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;

    // String 1720 filled with the two texts.
    static CString SessionTitle(const CString& strSite, const CString& strLogin);
    // The title of a new FTP window.
    static CString FirstTitle();

protected:
    CFtpWandererDoc() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Image viewer: CImgViewerDoc, the document of document template 26. It reads one picture file
// (JPG, GIF, BMP, ICO) into a picture object and keeps its size in HIMETRIC and in screen pixels;
// CImgViewerView draws it. A file that cannot be read, and a metafile (WMF, EMF), which this system
// cannot show, give a message and leave no window open. User-interface thread only.
#pragma once

#include "Frames/ADocument.h"

#include "core/CSize.h"
#include "ui/OlePicture.h"

class CImgViewerDoc : public ADocument
{
    DECLARE_DYNCREATE(CImgViewerDoc)
public:
    ~CImgViewerDoc() override;

    // Loads the picture; FALSE after the message when it cannot be read.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // Releases the picture.
    void DeleteContents() override;

    IPicture* GetPicture() const { return m_pPicture; }

    CSize m_sizeInPix;              // the picture's size in screen pixels
    CSize m_sizeInHiMetric;         // the picture's size in HIMETRIC (0.01 mm)
    IPicture* m_pPicture = nullptr; // owned, one reference; the sizes are valid only while set

protected:
    CImgViewerDoc() = default;

private:
    // The message of a file that opens no window (string nId with the path), then the document
    // back to empty.
    BOOL FailOpen(UINT nId, LPCTSTR lpszPathName);
};

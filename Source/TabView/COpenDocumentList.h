// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: COpenDocumentList, a snapshot of the documents of the templates
// registered with the application's document manager (the plain file editor's), in template and
// document order. Save All walks it. No Qt.
#pragma once

#include "core/CPtrList.h"

class CDocument;

class COpenDocumentList : public CPtrList
{
public:
    // Collects the documents and sets the read position to the first.
    COpenDocumentList();

    // The document at the read position, which moves on; null after the last.
    CDocument* GetNextDocument();

private:
    POSITION m_pos = nullptr;
};

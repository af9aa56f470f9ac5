// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CCreateContext, what a document template hands to a new frame so that the
// frame's OnCreateClient can make the view (its class, its document, the template). Used by
// CDocTemplate, CFrameWnd, CSplitterWnd and the program's frames.
#pragma once

#include "core/CRuntimeClass.h"

class CDocument;
class CDocTemplate;
class CView;
class CFrameWnd;

struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;  // the view OnCreateClient makes; nullptr for none
    CDocument* m_pCurrentDoc = nullptr;        // the document the new view shows
    CDocTemplate* m_pNewDocTemplate = nullptr; // the template that makes the frame
    CView* m_pLastView = nullptr;              // a view of the same document (new window of a document)
    CFrameWnd* m_pCurrentFrame = nullptr;      // the frame it is copied from (new window of a document)
};

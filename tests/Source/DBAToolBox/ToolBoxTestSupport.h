// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helpers of the DBA toolbox windows in the started program: the open toolbox frame of a
// template, the view in its right column, and the registry values of a toolbox kind.
#pragma once

#include "CTarvikApp.h"
#include "DBAToolBox/ADBAToolBoxChildFrame.h"
#include "Registry/ARegistry.h"

#include "ui/CDocument.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CView.h"

#include <string>

namespace ToolBoxes
{
// The frame of the first open window of the template, or null.
inline ADBAToolBoxChildFrame* OpenFrame(CTarvikApp& app, int nTemplate)
{
    CMultiDocTemplate* pTemplate = app.GetTemplateMember(nTemplate);
    POSITION pos = pTemplate ? pTemplate->GetFirstDocPosition() : nullptr;
    CDocument* pDoc = pos ? pTemplate->GetNextDoc(pos) : nullptr;
    POSITION viewPos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    CView* pView = viewPos ? pDoc->GetNextView(viewPos) : nullptr;
    return pView ? dynamic_cast<ADBAToolBoxChildFrame*>(pView->GetParentFrame()) : nullptr;
}

// How many documents the template has open.
inline int DocumentCount(CTarvikApp& app, int nTemplate)
{
    int n = 0;
    CMultiDocTemplate* pTemplate = app.GetTemplateMember(nTemplate);
    for (POSITION pos = pTemplate ? pTemplate->GetFirstDocPosition() : nullptr; pos; ++n)
        pTemplate->GetNextDoc(pos);
    return n;
}

// A value of the kind's key; "<none>" when it cannot be read.
inline std::string Setting(const char* pszKind, const char* pszName)
{
    ARegistry registry;
    if (!registry.Open(HKEY_LOCAL_MACHINE, ADBAToolBoxChildFrame::KeyPathOf(pszKind), KEY_READ))
        return "<no key>";
    CString value;
    const BOOL bRead = registry.ReadString(pszName, value);
    registry.Close();
    return bRead ? value.GetString() : "<none>";
}

inline void SetSetting(const char* pszKind, const char* pszName, const char* pszValue)
{
    ARegistry registry;
    const CString path = ADBAToolBoxChildFrame::KeyPathOf(pszKind);
    if (registry.Open(HKEY_LOCAL_MACHINE, path, KEY_WRITE) ||
        registry.Create(HKEY_LOCAL_MACHINE, path, KEY_WRITE))
        registry.WriteString(pszName, pszValue);
    registry.Close();
}

inline std::string Caption(CFrameWnd* pFrame)
{
    CString text;
    if (pFrame)
        pFrame->GetWindowText(text);
    return text.GetString();
}
} // namespace ToolBoxes

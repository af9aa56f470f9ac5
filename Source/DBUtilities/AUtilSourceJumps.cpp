// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's jumps to source positions — an Oracle stored unit at a line and column
// (activating the window that shows it or opening one), and the word at the position a server
// reported for an error in an editor's statement. Caret columns are byte indexes into a line;
// lines and columns handed in as texts count characters, so they are converted over whole UTF-8
// sequences.
#include "DBUtilities/AUtil.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"
#include "Windows/ViewContainer.h"

#include "core/Utf8.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CWinApp.h"

#include <cstdlib>

namespace
{
// The opener and the remembered type text of each stored-unit kind.
struct UnitKind
{
    int nKind;
    BOOL (ATarvikAppServices::*pfnOpen)();
    const char* pszType;
};
const UnitKind kUnitKinds[] = {
    {105, &ATarvikAppServices::OpenFunctionTemplate, "1"},
    {114, &ATarvikAppServices::OpenPackageTemplate, "1"},
    {115, &ATarvikAppServices::OpenPackageBodyTemplate, "2"},
    {118, &ATarvikAppServices::OpenProcedureTemplate, "1"},
    {130, &ATarvikAppServices::OpenOracleTriggerSourceTemplate, "1"},
    {132, &ATarvikAppServices::OpenTypeTemplate, "1"},
    {133, &ATarvikAppServices::OpenTypeBodyTemplate, "2"},
    {166, &ATarvikAppServices::OpenTypeBodyTemplate, "2"},
};

// The byte index of character nChars of the line (its end when the line is shorter).
int ByteOfCharacter(CCrystalTextBuffer* pBuffer, int nLine, int nChars)
{
    const int nLength = pBuffer->GetLineLength(nLine);
    const char* pszLine = pBuffer->GetLineText(nLine);
    int nByte = 0;
    for (int i = 0; i < nChars && nByte < nLength; ++i)
        nByte = AfxUtf8NextChar(pszLine, nLength, nByte);
    return nByte;
}

// The number of characters before byte nByte of the line.
int CharactersBefore(CCrystalTextBuffer* pBuffer, int nLine, int nByte)
{
    const int nLength = pBuffer->GetLineLength(nLine);
    const char* pszLine = pBuffer->GetLineText(nLine);
    int nChars = 0;
    for (int i = 0; i < nByte && i < nLength; i = AfxUtf8NextChar(pszLine, nLength, i))
        ++nChars;
    return nChars;
}

bool IsWordByte(unsigned char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_' ||
           ch == '$' || ch == '#' || ch >= 0x80;
}
} // namespace

void AUtil::GoToPosition(CCrystalTextView* pView, const CString& line, const CString& column)
{
    CCrystalTextBuffer* pBuffer = pView ? pView->LocateTextBuffer() : nullptr;
    if (pBuffer == nullptr || pBuffer->GetLineCount() == 0 || line.IsEmpty())
        return;
    int nLine = std::atoi(line) - 1;
    if (nLine < 0)
        nLine = 0;
    if (nLine >= pBuffer->GetLineCount())
        nLine = pBuffer->GetLineCount() - 1;
    int nColumn = std::atoi(column) - 1;
    if (nColumn < 0)
        nColumn = 0;
    const CPoint pt(ByteOfCharacter(pBuffer, nLine, nColumn), nLine);
    pView->SetCursorPos(pt);
    pView->SetSelection(pt, pt);
}

void AUtil::MoveToWordEnd(CCrystalTextView* pView)
{
    CCrystalTextBuffer* pBuffer = pView ? pView->LocateTextBuffer() : nullptr;
    if (pBuffer == nullptr)
        return;
    const CPoint start = pView->GetCursorPos();
    if (start.y < 0 || start.y >= pBuffer->GetLineCount())
        return;
    const int nLength = pBuffer->GetLineLength(start.y);
    const char* pszLine = pBuffer->GetLineText(start.y);
    int x = start.x;
    while (x < nLength && IsWordByte(static_cast<unsigned char>(pszLine[x])))
        x = AfxUtf8NextChar(pszLine, nLength, x);
    if (x == start.x && x < nLength)
        x = AfxUtf8NextChar(pszLine, nLength, x);
    pView->SetCursorPos(CPoint(x, start.y));
    pView->SetSelection(start, CPoint(x, start.y));
}

void AUtil::ShowCaretPosition(CCrystalTextView* pView, int nPosition)
{
    CCrystalTextBuffer* pBuffer = pView ? pView->LocateTextBuffer() : nullptr;
    if (pBuffer == nullptr || pBuffer->GetLineCount() == 0)
        return;
    CPoint start, end;
    pView->GetSelection(start, end);
    if (!pView->IsSelection())
    {
        const int nLast = pBuffer->GetLineCount() - 1;
        start = CPoint(0, 0);
        end = CPoint(pBuffer->GetLineLength(nLast), nLast);
    }
    CString text;
    pBuffer->GetTextRange(start.y, start.x, end.y, end.x, text, "\r\n");

    // The server counts characters, a line break as one. Walk whole characters: at each CR LF
    // the line goes up and the column restarts; stop at the character whose index, less the
    // extra character of each line break passed, is the position.
    const char* psz = text;
    const int nLength = text.GetLength();
    int nBreaks = 0;
    int nColumn = 0; // in characters
    int nIndex = 0;  // characters walked, a line break counting two
    for (int i = 0; i < nLength;)
    {
        if (psz[i] == '\r' && i + 1 < nLength && psz[i + 1] == '\n')
        {
            ++nBreaks;
            nColumn = 0;
            i += 2;
            nIndex += 2;
            continue;
        }
        if (nIndex == nPosition + nBreaks)
            break;
        ++nColumn;
        ++nIndex;
        i = AfxUtf8NextChar(psz, nLength, i);
    }
    const int nLine = start.y + nBreaks;
    // On the first line of the text the column counts from where the text starts.
    if (nBreaks == 0)
        nColumn += CharactersBefore(pBuffer, start.y, start.x);
    CString lineText, columnText;
    lineText.Format("%d", nLine + 1);
    columnText.Format("%d", nColumn + 1);
    GoToPosition(pView, lineText, columnText);
    MoveToWordEnd(pView);
}

BOOL AUtil::OpenStoredUnitAtPosition(const CString& owner, const CString& name, const CString& line,
                                     const CString& column, const CString& kind, AConnection* pConnection,
                                     void*)
{
    return OpenStoredUnitAt(owner, name, line, column, kind, pConnection);
}

BOOL AUtil::OpenStoredUnitAt(const CString& owner, const CString& name, const CString& line,
                             const CString& column, const CString& kind, AConnection* pConnection)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return FALSE;
    const int nKind = std::atoi(kind);
    pApp->SetDebugOwner(owner);
    pApp->SetDebugName(name);
    // Both type-body kinds are bound as 166, so 133 looks for that kind's windows.
    const int nBoundKind = nKind == 133 ? 166 : nKind;
    CString strNamespace;
    AOracleUtil().GetDebugNamespace(nBoundKind, &strNamespace);

    if (CWnd* pWindow = FindObjectWindow(owner, name, strNamespace))
    {
        pWindow->SetFocus();
        auto* pMain = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
        if (pMain && pWindow->GetParentFrame())
            pMain->MDIActivate(pWindow->GetParentFrame());
        GoToPosition(dynamic_cast<CCrystalTextView*>(pWindow), line, column);
        return TRUE;
    }
    for (const UnitKind& unit : kUnitKinds)
    {
        if (unit.nKind != nKind)
            continue;
        pApp->SetDebugUnit(pConnection, owner, name, unit.pszType, line, column, 0);
        pApp->SetFormElement(nullptr, FALSE);
        if (!(pApp->*unit.pfnOpen)())
            return FALSE;
        if (ViewContainer* pContainer = ViewContainer::Find(GetActiveView()))
        {
            pContainer->SetObject(owner, name);
            pContainer->SetElementType(nBoundKind);
        }
        return TRUE;
    }
    return FALSE;
}

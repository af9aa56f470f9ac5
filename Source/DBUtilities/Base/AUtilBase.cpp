// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilBase's message boxes (also the text buffer's, ATextBufferServices), free-resource
// check, Windows version, text helpers, the server-kind list and the deleting of a list's objects.
#include "DBUtilities/Base/AUtilBase.h"

#include "DBUtilities/Base/AUtilBaseTestHooks.h"
#include "Dialogs/AInformationDlg.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Editor/Buffer/ATextBufferServices.h"

#include "core/CObList.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/MessageBox.h"
#include "ui/XMessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// This system reports no 16-bit resource heaps, as the Windows NT family does not.
CString unavailableResources(int)
{
    return "Unavailable";
}

AUTIL_FREE_RESOURCES_QUERY g_freeResources = unavailableResources;

// Pieces of a text file: at most this many bytes with the terminating zero.
constexpr int kReadPiece = 254;

// Titles of the message boxes in the string table.
constexpr UINT kErrorTitle = 5001;
constexpr UINT kQuestionTitle = 5004;
constexpr UINT kInformationTitle = 5005;

// Every box shows the arrow, over a main window that draws again, and belongs to that window.
HWND prepareBox()
{
    AUtilBase().SetCursor(IDC_ARROW);
    CWnd* main = AfxGetMainWnd();
    if (main && main->GetSafeHwnd())
        main->SetRedraw(TRUE);
    return main ? main->GetSafeHwnd() : nullptr;
}

// The text buffer's and the syntax classes' boxes and cursor are the program's; they are in place
// as soon as the program is loaded, since tests make buffers without the program's entry.
const bool g_textBufferServicesInstalled =
    (ATextBufferServices::Install({[](LPCTSTR lpszText) { AUtilBase().ShowError(lpszText); },
                                   [](UINT nID) { AUtilBase().ShowErrorById(nID); },
                                   [](LPCTSTR lpszText) { return AUtilBase().AskQuestion(lpszText); },
                                   [](LPCTSTR lpszStandardID) { AUtilBase().SetCursor(lpszStandardID); }}),
     true);
// The server-kind rows after "<none>": text and image.
struct ServerKindRow
{
    const char* pszText;
    int nImage;
};
const ServerKindRow kServerKindRows[] = {
    {"Oracle", 23},
    {"MySql", 47},
    {"Birdstep(Velocis)", 102},
    {"Interbase", 91},
    {"PostgreSQL", 132},
    {"MSSQLServer", 145},
    {"DB2", 182},
    {"Ingres", 183},
    {"Sand Analytic Server", 226},
    {"Sand Searchable Archiver", 229},
    {"NORQ Server", 263},
};
constexpr int kNoneImage = 79;
} // namespace

void AUtilBase::ShowErrorById(UINT nID)
{
    ShowError(AfxLoadText(nID));
}

void AUtilBase::ShowError(LPCTSTR lpszText)
{
    const HWND owner = prepareBox();
    ::MessageBox(owner, lpszText, AfxLoadText(kErrorTitle), MB_ICONERROR);
}

void AUtilBase::ShowInformationById(UINT nID, BOOL bUseHint)
{
    ShowInformation(AfxLoadText(nID), nID, bUseHint);
}

void AUtilBase::ShowInformation(LPCTSTR lpszText, UINT nHintID, BOOL bUseHint)
{
    const HWND owner = prepareBox();
    if (bUseHint && nHintID != 0)
    {
        AInformationDlg hint(nullptr);
        if (AInformationDlg::IsShown(static_cast<int>(nHintID)))
        {
            hint.SetText(lpszText, static_cast<int>(nHintID));
            hint.DoModal();
        }
        return;
    }
    ::MessageBox(owner, lpszText, AfxLoadText(kInformationTitle), MB_ICONINFORMATION);
}

int AUtilBase::AskQuestionById(UINT nID, BOOL bWithCancel, BOOL bExtended, UINT nExtraStyle)
{
    return AskQuestion(AfxLoadText(nID), bWithCancel, bExtended, nExtraStyle);
}

int AUtilBase::AskQuestion(LPCTSTR lpszText, BOOL bWithCancel, BOOL bExtended, UINT nExtraStyle)
{
    const HWND owner = prepareBox();
    const UINT style = MB_ICONQUESTION | (bWithCancel ? MB_YESNOCANCEL : MB_YESNO);
    if (!bExtended)
        return ::MessageBox(owner, lpszText, AfxLoadText(kQuestionTitle), style);
    return XMessageBox(owner, lpszText, AfxLoadText(kQuestionTitle), style | nExtraStyle, nullptr);
}

AUTIL_FREE_RESOURCES_QUERY AUtilSetFreeResourcesQueryForTest(AUTIL_FREE_RESOURCES_QUERY query)
{
    AUTIL_FREE_RESOURCES_QUERY previous = g_freeResources;
    g_freeResources = query ? query : unavailableResources;
    return previous == unavailableResources ? nullptr : previous;
}

int AUtilBase::GetWindowsVersion()
{
    return 3;
}

CString AUtilBase::GetFreeResources(int nKind)
{
    return g_freeResources(nKind);
}

BOOL AUtilBase::HasEnoughFreeResources(int nMinimumPercent)
{
    for (int kind = 0; kind < 3; ++kind)
    {
        const CString figure = GetFreeResources(kind);
        if (figure == "Error" || figure == "Unavailable")
            return TRUE;
        if (std::atoi(figure) < nMinimumPercent)
            return FALSE;
    }
    return TRUE;
}

void AUtilBase::ConvertLineEndsToCrLf(CString& text)
{
    text.Replace("\n", "\r\n");
}

CString AUtilBase::ReadTextFile(LPCTSTR lpszPath)
{
    CString result;
    std::FILE* file = lpszPath ? std::fopen(lpszPath, "re") : nullptr;
    if (!file)
        return result;
    char piece[kReadPiece];
    while (std::fgets(piece, sizeof piece, file))
    {
        size_t length = std::strlen(piece);
        // The line break goes, as a text-mode read would drop it with a CR before it.
        if (length > 0 && piece[length - 1] == '\n')
        {
            --length;
            if (length > 0 && piece[length - 1] == '\r')
                --length;
        }
        if (length > 0)
            result.Append(piece, static_cast<int>(length));
    }
    std::fclose(file);
    return result;
}

CString AUtilBase::GetLeadingDigits(const CString& text)
{
    return text.SpanIncluding("0123456789");
}

BOOL AUtilBase::IsValidObjectName(LPCTSTR lpszName)
{
    if (!lpszName)
        return TRUE;
    for (size_t i = std::strlen(lpszName); i-- > 0;)
    {
        const char ch = lpszName[i];
        const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        if (!letter && !(ch >= '0' && ch <= '9') && ch != '#' && ch != '.')
            return FALSE;
    }
    return TRUE;
}

void AUtilBase::UnescapeHtml(CString& text)
{
    text.Replace("&amp;", "&");
    text.Replace("&quot;", "\"");
    text.Replace("&lt;", "<");
    text.Replace("&gt;", ">");
}

void AUtilBase::DeleteListObjects(CObList* pList)
{
    if (pList == nullptr)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        delete pList->GetNext(pos);
    pList->RemoveAll();
}

void AUtilBase::FillServerKindList(OracleIconListBox* pList, BOOL bWithNone)
{
    if (pList == nullptr)
        return;
    if (bWithNone)
        pList->AddItem(kNoneImage, OracleIconListBox::GetNoneText());
    for (const ServerKindRow& row : kServerKindRows)
        pList->AddItem(row.nImage, row.pszText);
    if (bWithNone)
        pList->SelectItem(OracleIconListBox::GetNoneText());
}

int AUtilBase::GetServerKindOfName(const CString& strName)
{
    for (int i = 0; i < int(sizeof kServerKindRows / sizeof kServerKindRows[0]); ++i)
        if (strName == kServerKindRows[i].pszText)
            return i + 1;
    return -1;
}

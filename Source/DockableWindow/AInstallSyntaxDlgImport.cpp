// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AInstallSyntaxDlg, the import of other editors' syntax files into a new entry
// (see AInstallSyntaxDlg.h). Values are found by their key in the whole text (case-sensitive,
// first occurrence; a missing key gives an empty value) and end as each format's scan says.
#include "DockableWindow/AInstallSyntaxDlg.h"

#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/Syntax/ASyntaxClass.h"

#include "ui/CFileDialog.h"

#include <fstream>
#include <iterator>
#include <new>
#include <string>

namespace
{
const UINT kImportTitle = 1854;
const UINT kImportFilter = 1855;
const UINT kCouldNotLoad = 1856;
const UINT kNoMemory = 5021;
const UINT kUnknownType = 1879;
const UINT kTextPadExtension = 1882;
const UINT kEditPlusExtension = 1884;
const char kUnknownExtensions[] = "*.???";

CString loadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

// Where the value after the key starts (blanks skipped); -1 when the key is missing.
int valueStart(const CString& text, const char* pszKey)
{
    int nPos = text.Find(pszKey);
    if (nPos < 0)
        return -1;
    nPos += static_cast<int>(std::char_traits<char>::length(pszKey));
    while (nPos < text.GetLength() && text[nPos] == ' ')
        ++nPos;
    return nPos;
}

// The value runs to the first character of the stop set, or to the end of the text.
CString scanValue(const CString& text, const char* pszKey, const char* pszStops)
{
    const int nStart = valueStart(text, pszKey);
    if (nStart < 0)
        return CString();
    int nEnd = nStart;
    while (nEnd < text.GetLength() &&
           std::char_traits<char>::find(pszStops, std::char_traits<char>::length(pszStops), text[nEnd]) ==
               nullptr)
        ++nEnd;
    return text.Mid(nStart, nEnd - nStart);
}

// Ends at a blank or a line end.
CString scanWord(const CString& text, const char* pszKey)
{
    return scanValue(text, pszKey, " \r\n");
}

// Ends at a blank only.
CString scanToBlank(const CString& text, const char* pszKey)
{
    return scanValue(text, pszKey, " ");
}

// Ends before the character in front of the next "/" (the line end before the next directive).
CString scanToDirective(const CString& text, const char* pszKey, bool& bFound)
{
    const int nStart = valueStart(text, pszKey);
    bFound = nStart >= 0;
    if (nStart < 0)
        return CString();
    const int nSlash = text.Find('/', nStart);
    if (nSlash < 0)
        return text.Mid(nStart);
    return nSlash - 1 > nStart ? text.Mid(nStart, nSlash - 1 - nStart) : CString();
}

// Cuts the block at line ends; trimmed pieces that are empty or begin with the comment
// character are skipped.
void appendKeywordLines(const CString& block, char chComment, CStringArray& keywords)
{
    int nPos = 0;
    const int nLength = block.GetLength();
    while (nPos < nLength)
    {
        int nEnd = nPos;
        while (nEnd < nLength && block[nEnd] != '\r' && block[nEnd] != '\n')
            ++nEnd;
        CString piece = block.Mid(nPos, nEnd - nPos);
        piece.Trim();
        if (!piece.IsEmpty() && piece[0] != chComment)
            keywords.Add(piece);
        nPos = nEnd + 1;
    }
}

void resetRecord(AInstallSyntaxDlg::ImportedSyntax& out)
{
    out.strTitle.Empty();
    out.strExtensions.Empty();
    out.strLineComment.Empty();
    out.strBlockCommentOn.Empty();
    out.strBlockCommentOff.Empty();
    out.bCaseSensitive = TRUE;
    out.keywords.RemoveAll();
}
} // namespace

// ---- The file dialog and reading ----

int AInstallSyntaxDlg::ChooseForeignSyntaxFile(CWnd* pParent, CString& strPath)
{
    const CString filter = loadText(kImportFilter);
    const CString title = loadText(kImportTitle);
    CFileDialog dlg(TRUE, "stx", nullptr, OFN_HIDEREADONLY, filter, pParent);
    dlg.m_ofn.lpstrTitle = title;
    dlg.m_ofn.nFilterIndex = 1;
    const CString folder = FileDialogFolder();
    if (!folder.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = folder;
    if (dlg.DoModal() != IDOK)
        return 0;
    strPath = dlg.GetPathName();
    return static_cast<int>(dlg.m_ofn.nFilterIndex);
}

BOOL AInstallSyntaxDlg::ImportForeignSyntaxFile(int nFileType, const CString& strPath)
{
    CString message;
    message.Format(loadText(kCouldNotLoad), strPath.GetString());
    std::ifstream file(strPath.GetString(), std::ios::binary);
    if (!file)
    {
        AUtilBase().ShowInformation(message);
        return FALSE;
    }
    CString text;
    try
    {
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (file.bad())
        {
            AUtilBase().ShowInformation(message);
            return FALSE;
        }
        text = CString(bytes.data(), static_cast<int>(bytes.size()));
    }
    catch (const std::bad_alloc&)
    {
        AUtilBase().ShowErrorById(kNoMemory);
        return FALSE;
    }
    file.close();
    // The file is read as text: a carriage return before a line feed is part of the line end, and
    // NUL and the other control characters but tab and line ends are no text (no keyword file
    // could hold them).
    text.Replace("\r\n", "\n");
    text.Remove('\0');
    for (char c = 1; c < 0x20; ++c)
        if (c != '\t' && c != '\n' && c != '\r')
            text.Remove(c);
    ASyntaxClass* pSyntax = Syntax();
    if (!pSyntax)
        return FALSE;
    pSyntax->ClearKeywords();
    switch (nFileType)
    {
    case kCsvType:
        return ImportCsv(strPath, text);
    case kEditPlusType:
        return ImportEditPlus(strPath, text);
    case kTextPadType:
        return ImportTextPad(strPath, text);
    case kUltraEditType:
        return ImportUltraEdit(strPath, text);
    default:
        AUtilBase().ShowInformationById(kUnknownType);
        return FALSE;
    }
}

// ---- The readers ----

BOOL AInstallSyntaxDlg::ImportCsv(const CString&, const CString&)
{
    // What a CSV syntax file would hold is not defined: the definition in memory stays empty.
    return TRUE;
}

BOOL AInstallSyntaxDlg::ReadEditPlus(const CString& text, ImportedSyntax& out)
{
    resetRecord(out);
    if (text.IsEmpty())
        return FALSE;
    out.strExtensions = kUnknownExtensions;
    out.strTitle = scanWord(text, "#TITLE=");
    out.strLineComment = scanWord(text, "#LINECOMMENT=");
    out.strBlockCommentOn = scanWord(text, "#COMMENTON=");
    out.strBlockCommentOff = scanWord(text, "#COMMENTOFF=");
    out.bCaseSensitive = text.Find("#CASE=n") < 0;
    static const char kReserved[] = "#KEYWORD=Reserved words";
    if (const int nPos = text.Find(kReserved); nPos >= 0)
        appendKeywordLines(text.Mid(nPos + static_cast<int>(sizeof(kReserved) - 1)), '#', out.keywords);
    return TRUE;
}

BOOL AInstallSyntaxDlg::ImportEditPlus(const CString& strPath, const CString& text)
{
    return ReadEditPlus(text, m_imported) && InstallWithReminder(strPath, kEditPlusExtension);
}

BOOL AInstallSyntaxDlg::ReadTextPad(const CString& text, ImportedSyntax& out)
{
    resetRecord(out);
    static const char kSyntax[] = "[Syntax]";
    const int nSyntax = text.Find(kSyntax);
    if (text.IsEmpty() || nSyntax < 0)
        return FALSE;
    out.strTitle = text.Left(nSyntax);
    out.strTitle.Trim();
    out.strTitle.Replace("; ", " ");
    out.strExtensions = kUnknownExtensions;
    out.strLineComment = scanWord(text, "SingleComment =");
    out.strBlockCommentOn = scanWord(text, "CommentStart =");
    out.strBlockCommentOff = scanWord(text, "CommentEnd =");
    out.bCaseSensitive = text.Find("IgnoreCase = Yes") < 0;
    for (int n = 1;; ++n)
    {
        CString header;
        header.Format("[Keywords %i]", n);
        const int nHeader = text.Find(header, n == 1 ? nSyntax : 0);
        if (nHeader < 0)
            break;
        CString next;
        next.Format("[Keywords %i]", n + 1);
        const int nStart = nHeader + header.GetLength();
        const int nNext = text.Find(next, nHeader);
        appendKeywordLines(nNext < 0 ? text.Mid(nStart) : text.Mid(nStart, nNext - nStart), ';',
                           out.keywords);
    }
    return TRUE;
}

BOOL AInstallSyntaxDlg::ImportTextPad(const CString& strPath, const CString& text)
{
    return ReadTextPad(text, m_imported) && InstallWithReminder(strPath, kTextPadExtension);
}

BOOL AInstallSyntaxDlg::ReadUltraEdit(const CString& text, ImportedSyntax& out)
{
    resetRecord(out);
    // The title: the quoted text after "/L"; a blank before the opening quote means none.
    if (int nPos = text.Find("/L"); nPos >= 0)
    {
        for (; nPos < text.GetLength() && text[nPos] != '"' && text[nPos] != ' '; ++nPos)
        {
        }
        if (nPos < text.GetLength() && text[nPos] == '"')
        {
            const int nClose = text.Find('"', nPos + 1);
            out.strTitle = nClose < 0 ? text.Mid(nPos + 1) : text.Mid(nPos + 1, nClose - nPos - 1);
        }
    }
    bool bFound = false;
    out.strExtensions = scanToDirective(text, "File Extensions =", bFound);
    if (bFound)
    {
        out.strExtensions.Replace(" ", " *.");
        out.strExtensions = "*." + out.strExtensions;
    }
    out.strLineComment = scanToBlank(text, "Line Comment =");
    out.strBlockCommentOn = scanToBlank(text, "Block Comment On =");
    out.strBlockCommentOff = scanToBlank(text, "Block Comment Off =");
    out.bCaseSensitive = text.Find("NoCase") < 0;
    // Only the first group's words, and only when a second group ends them.
    const int nFirst = text.Find("/C");
    const int nSecond = nFirst < 0 ? -1 : text.Find("/C", nFirst + 3);
    if (nSecond < 0)
        return TRUE;
    int nPos = nFirst;
    while (nPos < nSecond && text[nPos] != ' ' && text[nPos] != '\n')
        ++nPos;
    CString word;
    for (++nPos; nPos < nSecond; ++nPos)
    {
        const char c = text[nPos];
        if (c == ' ' || c == '\n')
        {
            if (!word.IsEmpty())
                out.keywords.Add(word);
            word.Empty();
        }
        else if (c != '\r')
            word += c;
    }
    if (!word.IsEmpty())
        out.keywords.Add(word);
    return TRUE;
}

BOOL AInstallSyntaxDlg::ImportUltraEdit(const CString& strPath, const CString& text)
{
    ReadUltraEdit(text, m_imported);
    return InstallWithReminder(strPath, 0);
}

// ---- Installing ----

BOOL AInstallSyntaxDlg::InstallWithReminder(const CString& strPath, UINT nReminder)
{
    CString baseName;
    const BOOL bInstalled = InstallImportedDefinition(strPath, baseName);
    if (bInstalled && nReminder != 0)
        AUtilBase().ShowInformationById(nReminder);
    return bInstalled;
}

BOOL AInstallSyntaxDlg::InstallImportedDefinition(const CString& strPath, CString& baseName)
{
    CString file;
    CString extension;
    AUtilBase::SplitPath(strPath, nullptr, &file, &extension);
    baseName = file;
    CString syntaxFile = file + ".XML";
    syntaxFile.MakeUpper();
    SetDlgItemText(kSyntaxFileId, syntaxFile);
    SetDlgItemText(kExtensionsId, m_imported.strExtensions);
    SetDlgItemText(kDescriptionId, m_imported.strTitle);
    ASyntaxClass* pSyntax = Syntax();
    if (!pSyntax)
        return FALSE;
    CStringArray* lists[] = {&pSyntax->GetKeywordEnables(), &pSyntax->GetKeywords(), &pSyntax->GetAdaptors(),
                             &pSyntax->GetAdaptorDisables()};
    for (CStringArray* pList : lists)
        pList->RemoveAll();
    for (INT_PTR i = 0; i < m_imported.keywords.GetSize(); ++i)
    {
        pSyntax->GetKeywordEnables().Add("1");
        pSyntax->GetKeywords().Add(m_imported.keywords[i]);
        pSyntax->GetAdaptors().Add("");
        pSyntax->GetAdaptorDisables().Add("0");
    }
    pSyntax->SetCaseSensitive(m_imported.bCaseSensitive != FALSE);
    pSyntax->SetLineComment(m_imported.strLineComment);
    pSyntax->SetBlockCommentOn(m_imported.strBlockCommentOn);
    pSyntax->SetBlockCommentOff(m_imported.strBlockCommentOff);
    return AddSyntaxEntry(baseName);
}

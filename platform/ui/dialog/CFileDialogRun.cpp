// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: GetOpenFileName and GetSaveFileName — filters, the checks of a choice, the result
// in OPENFILENAME, and the Qt dialog (FileDialogWidget) a user answers.
#include "ui/dialog/CFileDialog_p.h"

#include "core/Diagnostics.h"
#include "core/WinError.h"
#include "core/WinStyles.h"
#include "ui/CFileDialog.h"
#include "ui/dialog/CommonDialogSupport_p.h"
#include "ui/MessageBox.h"
#include "ui/window/UiThread_p.h"

#include <QFileInfo>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using namespace tarvik::ui;

// Takes a caller's OPENFILENAME through setup, choice, checks and write-back. runFileDialog turns
// the record into a FileDialogSetup and hands RunCommonDialog two ways to get a choice: a ready
// answer, or FileDialogWidget shown to the user. Both paths pass CheckChosenFiles before
// WriteChosenFiles touches the record, so a cancelled dialog leaves it as it was. The setup must
// be built first, because the checks, the filter index and the widget all read it. Failures are
// left in the common dialog error, which belongs to the calling thread.
bool isDirectory(const CString& path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// stat follows links, so a link whose target is gone counts as missing, as does a path that cannot
// be examined.
bool exists(const CString& path)
{
    struct stat st;
    return stat(path, &st) == 0;
}

// The folder without its closing slash, except for the root: "/a/b.sql" gives "/a", "/b.sql" gives
// "/", and a bare "b.sql" gives an empty string.
CString folderOf(const CString& path)
{
    const int nSlash = path.ReverseFind('/');
    if (nSlash < 0)
        return CString();
    return nSlash == 0 ? CString("/") : path.Left(nSlash);
}

CString nameOf(const CString& path)
{
    // Without a slash ReverseFind gives -1, so Mid starts at 0 and the whole text is the name.
    // "/tmp/" gives an empty name.
    return path.Mid(path.ReverseFind('/') + 1);
}

// Takes its argument by value because Trim changes the string in place; the caller's text stays as
// it is.
CString trimmed(CString text)
{
    text.Trim();
    return text;
}

// A box over the dialog, titled as the dialog; returns the answer.
int tell(const FileDialogSetup& setup, const CString& text, UINT nType)
{
    return ::MessageBox(setup.hWndOwner, text, setup.strTitle, nType);
}

// Expects an absolute path: the folder of a bare name is empty and would fail the folder test.
// Tests run from the folder to the file, so the user hears about the first thing that is wrong.
bool checkOne(const FileDialogSetup& setup, const CString& path)
{
    CString text;
    // OFN_FILEMUSTEXIST also requires the folder, so a wrong folder is reported as such and not as
    // a missing file.
    if ((setup.dwFlags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !isDirectory(folderOf(path)))
    {
        text.Format("%s\nThe path does not exist.\nCheck the path and try again.", path.GetString());
        tell(setup, text, MB_OK | MB_ICONWARNING);
        return false;
    }
    const bool bExists = exists(path);
    if ((setup.dwFlags & OFN_FILEMUSTEXIST) && !bExists)
    {
        text.Format("%s\nFile not found.\nCheck the file name and try again.", path.GetString());
        tell(setup, text, MB_OK | MB_ICONWARNING);
        return false;
    }
    // Reached for a save with an existing file. Answering No returns false, which refuses the
    // choice without ending the dialog.
    if (!setup.bOpen && (setup.dwFlags & OFN_OVERWRITEPROMPT) && bExists)
    {
        text.Format("%s already exists.\nDo you want to replace it?", path.GetString());
        return tell(setup, text, MB_YESNO | MB_ICONWARNING) == IDYES;
    }
    return true;
}

// Brings any index into the range the list allows. With three filters 2 stays 2, while 0 and 5
// become 1; without filters the result is 1.
int filterIndexOf(const FileDialogSetup& setup, int nIndex)
{
    const int nCount = static_cast<int>(setup.filters.size());
    if (nCount == 0)
        return 1;
    return nIndex >= 1 && nIndex <= nCount ? nIndex : 1;
}

AFX_COMMONDIALOG_REQUEST makeRequest(const FileDialogSetup& setup)
{
    AFX_COMMONDIALOG_REQUEST request;
    request.nKind = setup.bOpen ? AFX_DLG_OPEN : AFX_DLG_SAVE;
    request.strTitle = setup.strTitle;
    request.dwFlags = setup.dwFlags;
    request.strInitialDir = setup.strInitialDir;
    request.strFileName = setup.strFileName;
    request.strDefExt = setup.strDefExt;
    // The order of the filters is kept, so the 1-based nFilterIndex below points at the same entry
    // as in the setup.
    for (const FileFilter& filter : setup.filters)
        request.nameFilters.push_back(ToNameFilter(filter));
    request.nFilterIndex = setup.nFilterIndex;
    request.controlTexts = setup.controlTexts;
    return request;
}

BOOL runFileDialog(LPOPENFILENAME lpofn, bool bOpen, const FileDialogTexts& texts)
{
    // The buffer is needed even when no initial name is given, because the result is written into
    // it.
    if (lpofn == nullptr || lpofn->lpstrFile == nullptr || lpofn->nMaxFile == 0)
    {
        SetCommonDialogError(CDERR_INITIALIZATION);
        return FALSE;
    }
    // On another thread the whole call is repeated on the UI thread while the caller waits for its
    // result. The references captured below rely on that wait.
    if (!EnterDialogThread())
    {
        // The error belongs to the calling thread.
        DWORD dwError = 0;
        const BOOL bResult = CallOnUiThread(
            [&]
            {
                const BOOL bChosen = runFileDialog(lpofn, bOpen, texts);
                // Read inside the lambda, while still on the thread where the nested call stored
                // it; the line after the call stores it again for the caller.
                dwError = CommDlgExtendedError();
                return bChosen;
            });
        SetCommonDialogError(dwError);
        return bResult;
    }
    // Clears what an earlier dialog left, so that FALSE with error 0 means the user cancelled.
    SetCommonDialogError(0);

    FileDialogSetup setup = MakeFileDialogSetup(*lpofn, bOpen);
    setup.controlTexts = texts;
    bool bWritten = false;
    auto apply = [&](const AFX_COMMONDIALOG_ANSWER& answer)
    {
        // A copy, since CheckChosenFiles completes the names in place and the answer is const.
        std::vector<CString> files = answer.paths;
        if (files.empty() || !CheckChosenFiles(setup, files))
            return 0;
        // A buffer that is too small still ends the dialog with IDOK. bWritten carries the
        // failure, so the caller gets FALSE with FNERR_BUFFERTOOSMALL.
        bWritten = WriteChosenFiles(*lpofn, files, filterIndexOf(setup, answer.nFilterIndex));
        return IDOK;
    };
    auto showReal = [&]
    {
        FileDialogWidget dialog(DialogParent(setup.hWndOwner), setup);
        if (ExecModalBox(dialog) != QDialog::Accepted)
            return IDCANCEL;
        // No second check here: accept() stores the files after CheckChosenFiles has passed them,
        // with default extensions already added.
        bWritten = WriteChosenFiles(*lpofn, dialog.ChosenFiles(), dialog.ChosenFilterIndex());
        return IDOK;
    };
    const int nResult = RunCommonDialog(makeRequest(setup), apply, showReal);
    return nResult == IDOK && bWritten;
}
} // namespace

namespace tarvik::ui
{
// ---- Filters --------------------------------------------------------------------------------------
std::vector<FileFilter> ParseFileFilters(LPCTSTR lpstrFilter)
{
    std::vector<FileFilter> filters;
    if (lpstrFilter == nullptr)
        return filters;
    // Each round takes a description and its patterns, so the list must end with an empty string.
    // "Text\0*.txt;*.log\0All\0*.*\0\0" gives Text with two patterns and All with "*".
    for (LPCTSTR p = lpstrFilter; *p != '\0';)
    {
        FileFilter filter;
        filter.strDescription = p;
        p += std::strlen(p) + 1;
        CString patterns = p;
        // If the list ends after a description, p already stands on the final '\0'. Stepping over
        // it would read past the list.
        if (*p != '\0')
            p += std::strlen(p) + 1;
        // The "<=" lets a last empty piece through, which is then skipped. For "*.txt;" the pieces
        // start at 0 and 6, and the next start, 7, ends the loop.
        for (int nStart = 0; nStart <= patterns.GetLength();)
        {
            int nEnd = patterns.Find(';', nStart);
            if (nEnd < 0)
                nEnd = patterns.GetLength();
            CString pattern = trimmed(patterns.Mid(nStart, nEnd - nStart));
            // In Qt "*.*" matches just names that contain a dot, while callers use it for all
            // files, hence "*".
            if (!pattern.IsEmpty())
                filter.patterns.push_back(pattern == "*.*" ? CString("*") : pattern);
            nStart = nEnd + 1;
        }
        if (filter.patterns.empty())
            filter.patterns.push_back("*");
        filters.push_back(filter);
    }
    return filters;
}

CString ToNameFilter(const FileFilter& filter)
{
    CString description = trimmed(filter.strDescription);
    const int nOpen = description.ReverseFind('(');
    // The group is cut off when it closes the text and holds a '*'. "Text (*.txt)" with the
    // patterns *.txt and *.log becomes "Text (*.txt *.log)", but "Report (old)" keeps its words
    // and gets a second group.
    if (nOpen >= 0 && description.Right(1) == ")" && description.Find('*', nOpen) > nOpen)
        description = trimmed(description.Left(nOpen));
    CString patterns;
    for (const CString& pattern : filter.patterns)
        patterns += (patterns.IsEmpty() ? "" : " ") + pattern;
    return description.IsEmpty() ? "(" + patterns + ")" : description + " (" + patterns + ")";
}

// ---- Setup ----------------------------------------------------------------------------------------
FileDialogSetup MakeFileDialogSetup(const OPENFILENAME& ofn, bool bOpen)
{
    FileDialogSetup setup;
    setup.bOpen = bOpen;
    setup.dwFlags = ofn.Flags;
    setup.hWndOwner = ofn.hwndOwner;
    setup.strTitle = ofn.lpstrTitle != nullptr && *ofn.lpstrTitle ? CString(ofn.lpstrTitle)
                                                                  : CString(bOpen ? "Open" : "Save As");
    const CString initialName = ofn.lpstrFile;
    // The initial name may carry a folder. The name part goes into the edit field, and the folder
    // part is a fallback for the start folder below.
    setup.strFileName = nameOf(initialName);
    CString folder = ofn.lpstrInitialDir != nullptr ? trimmed(ofn.lpstrInitialDir) : CString();
    if (folder.IsEmpty())
        folder = folderOf(initialName);
    // Must be absolute because CheckChosenFiles resolves typed names against it.
    setup.strInitialDir = MakeAbsolutePath(folder.IsEmpty() ? CString(".") : folder, CurrentFolder());
    if (exists(setup.strInitialDir) && !isDirectory(setup.strInitialDir))
        setup.strInitialDir = folderOf(setup.strInitialDir); // a file names the folder it is in
    setup.strDefExt = ofn.lpstrDefExt != nullptr ? CString(ofn.lpstrDefExt) : CString();
    // ".sql" and "sql" mean the same; CheckChosenFiles puts in the dot itself.
    setup.strDefExt.TrimLeft('.');
    setup.filters = ParseFileFilters(ofn.lpstrFilter);
    // Has to follow the parsing of the filters, as the index is checked against their number.
    setup.nFilterIndex = filterIndexOf(setup, static_cast<int>(ofn.nFilterIndex));
    return setup;
}

// ---- Checks -----------------------------------------------------------------------------------------
bool CheckChosenFiles(const FileDialogSetup& setup, std::vector<CString>& files)
{
    if (files.empty())
        return false;
    if (files.size() > 1 && !(setup.dwFlags & OFN_ALLOWMULTISELECT))
    {
        ASSERT(!"several files chosen in a dialog that takes one");
        return false;
    }
    // Completes every name before the first message box can appear. The front file is handled
    // first, so it is already absolute when folders are compared with it.
    for (CString& file : files)
    {
        file = MakeAbsolutePath(trimmed(file), setup.strInitialDir);
        if (isDirectory(file))
            return false; // a user opening a folder goes into it; the dialog stays
        // With "sql" as default, saving "report" gives "report.sql" and "report.v2" stays. An open
        // dialog leaves "README" alone if that file exists. nameOf keeps a dot in a folder name
        // from counting as an extension.
        if (!setup.strDefExt.IsEmpty() && nameOf(file).Find('.') < 0 && (!setup.bOpen || !exists(file)))
            file += "." + setup.strDefExt;
        if (folderOf(file) != folderOf(files.front()))
        {
            ASSERT(!"files chosen from different folders");
            return false;
        }
    }
    for (const CString& file : files)
    {
        if (!checkOne(setup, file))
            return false;
    }
    return true;
}

// ---- Result ------------------------------------------------------------------------------------------
bool WriteChosenFiles(OPENFILENAME& ofn, const std::vector<CString>& files, int nFilterIndex)
{
    const bool bMulti = (ofn.Flags & OFN_ALLOWMULTISELECT) != 0;
    std::string buffer;
    WORD nFileOffset = 0;
    WORD nFileExtension = 0;
    if (files.size() == 1)
    {
        const CString& path = files.front();
        buffer.assign(path.GetString(), path.GetLength());
        buffer.push_back('\0');
        // For "/home/a.sql" the last slash is at 5, so the name starts at 6. The dot is at 1 in
        // the name, which puts the extension at 6 + 1 + 1 = 8.
        nFileOffset = static_cast<WORD>(path.ReverseFind('/') + 1);
        const int nDot = nameOf(path).ReverseFind('.');
        nFileExtension = nDot >= 0 ? static_cast<WORD>(nFileOffset + nDot + 1) : 0;
    }
    else
    {
        // Several files are stored as the folder and then the bare names: "/d\0a.sql\0b.sql\0\0"
        // with the name offset 3. The extension offset stays 0, since there is no single
        // extension.
        const CString folder = folderOf(files.front());
        buffer.assign(folder.GetString(), folder.GetLength());
        buffer.push_back('\0');
        nFileOffset = static_cast<WORD>(buffer.size());
        for (const CString& file : files)
        {
            const CString name = nameOf(file);
            buffer.append(name.GetString(), name.GetLength());
            buffer.push_back('\0');
        }
    }
    if (bMulti)
        buffer.push_back('\0'); // the list ends with an empty name
    // Tested before anything else is written, so on failure the other fields of the record keep
    // their values. The size includes all terminators.
    if (buffer.size() > ofn.nMaxFile)
    {
        if (ofn.nMaxFile >= sizeof(WORD))
        {
            // The size is capped at 65535 because two bytes hold no more.
            const WORD nNeeded = static_cast<WORD>(std::min<size_t>(buffer.size(), 0xFFFF));
            std::memcpy(ofn.lpstrFile, &nNeeded, sizeof(nNeeded));
        }
        SetCommonDialogError(FNERR_BUFFERTOOSMALL);
        return false;
    }
    std::memcpy(ofn.lpstrFile, buffer.data(), buffer.size());
    ofn.nFileOffset = nFileOffset;
    ofn.nFileExtension = nFileExtension;
    ofn.nFilterIndex = static_cast<DWORD>(nFilterIndex);
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0)
    {
        const CString title = nameOf(files.front());
        // A title that is too long is cut to leave room for the '\0'; unlike a full path that does
        // not fit, this is no error.
        const size_t nCopy = std::min<size_t>(title.GetLength(), ofn.nMaxFileTitle - 1);
        std::memcpy(ofn.lpstrFileTitle, title.GetString(), nCopy);
        ofn.lpstrFileTitle[nCopy] = '\0';
    }
    // Read back from lpstrFile, so it depends on the copy above. A name without an extension gives
    // an empty string.
    const CString ext = nFileExtension != 0 ? CString(ofn.lpstrFile + nFileExtension) : CString();
    // Case does not matter: with "txt" as default "a.TXT" is not different, "a.sql" is, and so is
    // a name without extension. Without a default extension the flag is not set.
    const bool bDifferent = ofn.lpstrDefExt != nullptr && *ofn.lpstrDefExt &&
                            ext.CompareNoCase(CString(ofn.lpstrDefExt).TrimLeft('.')) != 0;
    // Both flags are results here, so what the caller passed in is cleared first; OFN_READONLY is
    // never reported back.
    ofn.Flags = (ofn.Flags & ~static_cast<DWORD>(OFN_EXTENSIONDIFFERENT | OFN_READONLY)) |
                (bDifferent ? OFN_EXTENSIONDIFFERENT : 0);
    return true;
}

// ---- The Qt dialog -------------------------------------------------------------------------------------
FileDialogWidget::FileDialogWidget(QWidget* pParent, const FileDialogSetup& setup)
    : QFileDialog(pParent), m_setup(setup)
{
    // With Qt's own widgets the button leads to accept() below, where the checks run.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontConfirmOverwrite, true); // CheckChosenFiles asks
    setAcceptMode(setup.bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (setup.bOpen && (setup.dwFlags & OFN_ALLOWMULTISELECT))
        setFileMode(QFileDialog::ExistingFiles);
    else
        setFileMode(QFileDialog::AnyFile); // existence is checked by CheckChosenFiles
    if (setup.dwFlags & OFN_FORCESHOWHIDDEN)
        setFilter(filter() | QDir::Hidden);
    setWindowTitle(ToQt(setup.strTitle));
    QStringList nameFilters;
    for (const FileFilter& fileFilter : setup.filters)
        nameFilters << ToQt(ToNameFilter(fileFilter));
    if (!nameFilters.isEmpty())
    {
        // The filters have to be in the dialog before one can be selected. The text is the one
        // ToNameFilter builds, which ChosenFilterIndex looks up again later.
        setNameFilters(nameFilters);
        selectNameFilter(nameFilters.value(setup.nFilterIndex - 1));
    }
    // Before selectFile, because strFileName has no folder and is looked for in the dialog's
    // current one.
    setDirectory(ToQt(setup.strInitialDir));
    if (!setup.strFileName.IsEmpty())
        selectFile(ToQt(setup.strFileName));
    for (const auto& [nID, text] : setup.controlTexts)
    {
        switch (nID)
        {
        case IDOK:
            setLabelText(QFileDialog::Accept, ToQt(text));
            break;
        case IDCANCEL:
            setLabelText(QFileDialog::Reject, ToQt(text));
            break;
        case stc3:
            setLabelText(QFileDialog::FileName, ToQt(text));
            break;
        case stc2:
            setLabelText(QFileDialog::FileType, ToQt(text));
            break;
        case stc4:
            setLabelText(QFileDialog::LookIn, ToQt(text));
            break;
        default:
            break;
        }
    }
}

int FileDialogWidget::ChosenFilterIndex() const
{
    // Looks for the text of the selected filter, so of two filters with equal text the first is
    // reported. If the text is not in the list, the initial index stands.
    const int nIndex = nameFilters().indexOf(selectedNameFilter());
    return nIndex >= 0 ? nIndex + 1 : m_setup.nFilterIndex;
}

void FileDialogWidget::accept()
{
    const QStringList selected = selectedFiles();
    if (selected.isEmpty())
        return;
    // A single folder is handed to Qt before any check, because CheckChosenFiles would refuse it
    // and the user could not move into it.
    if (selected.size() == 1 && QFileInfo(selected.front()).isDir())
    {
        QFileDialog::accept(); // goes into the folder
        return;
    }
    std::vector<CString> files;
    for (const QString& file : selected)
        files.push_back(FromQt(file));
    if (!CheckChosenFiles(m_setup, files))
        return;
    // Stored before the dialog closes, and as the checked copy, with the extensions
    // CheckChosenFiles added.
    m_chosen = files;
    // Calls QDialog directly: QFileDialog::accept would run Qt's own handling of the selected
    // names after ours has already decided.
    QDialog::accept();
}
} // namespace tarvik::ui

// FALSE stands for a cancel as well as for a failure; CommDlgExtendedError tells them apart, being
// 0 after a cancel.
BOOL tarvik::ui::RunFileDialog(LPOPENFILENAME lpofn, bool bOpen, const FileDialogTexts& texts)
{
    return runFileDialog(lpofn, bOpen, texts);
}

BOOL GetOpenFileName(LPOPENFILENAME lpofn)
{
    return runFileDialog(lpofn, true, {});
}

BOOL GetSaveFileName(LPOPENFILENAME lpofn)
{
    return runFileDialog(lpofn, false, {});
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the tutorial window (see ATutorial.h).
#include "KnowledgeBase/ATutorial.h"

#include "AMenu/AMenu.h"
#include "Services/ATarvikAppServices.h"
#include "Windows/CHyperLink.h"
#include "DBUtilities/AUtil.h"
#include "Tree/AConfirmDlg.h"
#include "Registry/ARegistry.h"

#include "core/StringTable.h"
#include "core/UrlPaths.h"
#include "core/WinTime.h"

#include <cstdio>
#include <functional>
#include <string>

IMPLEMENT_DYNAMIC(ATutorial, ADialog)

BEGIN_MESSAGE_MAP(ATutorial, ADialog)
ON_BN_CLICKED(ATutorial::kStartId, OnStart)
ON_BN_CLICKED(ATutorial::kDeleteId, OnDelete)
ON_BN_CLICKED(ATutorial::kLookForNewId, OnLookForNew)
ON_BN_CLICKED(ATutorial::kDownloadId, OnDownload)
ON_COMMAND(ATutorial::kSelectAllCommand, OnSelectAll)
ON_COMMAND(ATutorial::kSelectNewCommand, OnSelectNew)
ON_COMMAND(ATutorial::kSelectUpdateCommand, OnSelectUpdate)
ON_COMMAND(ATutorial::kUnselectAllCommand, OnUnselectAll)
END_MESSAGE_MAP()

namespace
{
// Strings.
constexpr UINT kStatusCaption = 918;
constexpr UINT kDescriptionCaption = 919;
constexpr UINT kDateCaption = 920;
constexpr UINT kReady = 921;
constexpr UINT kLoading = 922;
constexpr UINT kCreateQuestion = 923;
constexpr UINT kCreating = 924;
constexpr UINT kCreateFailed = 925;
constexpr UINT kUnknownDescription = 926;
constexpr UINT kInstalledText = 927;
constexpr UINT kNameCaption = 928;
constexpr UINT kDeleteQuestion = 929;
constexpr UINT kStarting = 930;
constexpr UINT kIndexNotFound = 931;
constexpr UINT kLooking = 932;
constexpr UINT kUpdateText = 933;
constexpr UINT kNewText = 934;
constexpr UINT kUnknownStatus = 935;
constexpr UINT kDownloadQuestion = 936;
constexpr UINT kServerIndexError = 937;
constexpr UINT kDeleted = 938;
constexpr UINT kDownloadFailed = 943;
constexpr UINT kStopQuestion = 944;
constexpr UINT kDeleteLine = 945;
constexpr UINT kNoServer = 61971;
constexpr UINT kNoServerIndex = 950;
constexpr UINT kNothingNew = 951;

// The report-control style bits of the list beyond its owner-data mode.
constexpr DWORD kListStyle =
    RCS_SINGLESELECT | RCS_SHOWSELALWAYS | RCS_HGRIDLINES | RCS_VGRIDLINES | RCS_GRIDTOBOTTOM; // 0x433

const DWORD kHelpIds[] = {ATutorial::IDD,
                          1100,
                          ATutorial::kListId,
                          1101,
                          ATutorial::kStatusId,
                          1102,
                          ATutorial::kStartId,
                          1103,
                          ATutorial::kDeleteId,
                          1104,
                          ATutorial::kLookForNewId,
                          1105,
                          ATutorial::kDownloadId,
                          1106,
                          IDCANCEL,
                          1107,
                          0,
                          0};

// The next line of the file with its line feed; FALSE at the end of the file. Lines are shown
// with ATutorial::kMaxLine bytes at most (bWhole FALSE: the rest of a longer line is passed over);
// an index that is copied keeps them whole.
BOOL readLine(FILE* pFile, CString& line, BOOL bWhole = FALSE)
{
    std::string text;
    int c = 0;
    while ((c = fgetc(pFile)) != EOF)
    {
        text.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    if (text.empty())
        return FALSE;
    if (!bWhole && text.size() > static_cast<size_t>(ATutorial::kMaxLine))
        text.resize(ATutorial::kMaxLine);
    line = CString(text.data(), static_cast<int>(text.size()));
    return TRUE;
}

CString rightTrimmed(CString text)
{
    text.TrimRight();
    return text;
}

// The name of an index line: bytes 11-28, trimmed at the right.
CString lineName(const CString& line)
{
    return rightTrimmed(line.Mid(11, 18));
}

// Closes the file when it goes.
struct FileCloser
{
    FILE* pFile;
    ~FileCloser()
    {
        if (pFile)
            fclose(pFile);
    }
};
} // namespace

ATutorial::ATutorial() : ADialog(IDD, nullptr)
{
    m_nHelpContextId = kHelpId;
}

ATutorial::~ATutorial() = default;

const DWORD* ATutorial::GetHelpIDs()
{
    return kHelpIds;
}

CString ATutorial::cell(const CStringArray& list, int nRow)
{
    return nRow >= 0 && nRow < list.GetSize() ? list[nRow] : CString();
}

int ATutorial::GetMark(int nRow) const
{
    return atoi(cell(m_marks, nRow));
}

int ATutorial::GetStatusImage(int nRow) const
{
    return atoi(cell(m_statusImages, nRow));
}

CString ATutorial::GetStatusLine() const
{
    CString text;
    const_cast<ATutorial*>(this)->GetDlgItemText(kStatusId, text);
    return text;
}

void ATutorial::setStatus(const CString& text)
{
    SetDlgItemText(kStatusId, text);
}

void ATutorial::setStatusById(UINT nId)
{
    setStatus(AfxLoadText(nId));
}

void ATutorial::showReady()
{
    // Without a tutorial server the line says so, and which setting names it.
    setStatusById(m_bNoServer ? kNoServer : kReady);
}

BOOL ATutorial::OnInitDialog()
{
    ADialog::OnInitDialog();
    CRect rect(0, 0, 0, 0);
    if (CWnd* pFrame = GetDlgItem(kListFrameId))
    {
        pFrame->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | RCS_VIRTUAL | kListStyle, rect, this,
                  kListId);
    m_images.Create(kImagesBitmap, 16, 2, RGB(255, 0, 255));
    m_list.SetImageList(&m_images);
    struct Column
    {
        UINT nCaption;
        int nWidth;
    } const columns[] = {{0, 20},
                         {0, 20},
                         {kStatusCaption, 100},
                         {kDescriptionCaption, 400},
                         {kDateCaption, 100},
                         {kNameCaption, 100}};
    for (int i = 0; i < 6; ++i)
    {
        const CString caption = columns[i].nCaption ? AfxLoadText(columns[i].nCaption) : CString();
        REPORTCOLUMN column;
        column.nFormat = HDF_LEFT | HDF_STRING | (i < 2 ? RCF_IMAGE : 0);
        column.iWidth = columns[i].nWidth;
        column.lpszText = caption;
        m_list.DefineColumn(i, &column);
        m_list.ShowColumn(i, i);
    }
    m_list.SetItemCount(kListRows);
    enableServerButtons();
    showReady();
    m_marks.RemoveAll();
    LoadIndex();
    return TRUE;
}

void ATutorial::enableServerButtons()
{
    ARegistry registry;
    CString server;
    if (registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ))
        registry.ReadString("ViewletServer", server);
    server.Trim();
    m_bNoServer = server.IsEmpty();
    const BOOL bOnline = !m_bNoServer && AUtil().CheckInternetConnection();
    for (UINT nId : {static_cast<UINT>(kLookForNewId), static_cast<UINT>(kDownloadId)})
        if (CWnd* pButton = GetDlgItem(nId))
            pButton->EnableWindow(bOnline && !m_bIndexUnusable);
}

void ATutorial::readFolder()
{
    ARegistry registry;
    m_strFolder.Empty();
    if (registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ))
        registry.ReadString("Viewlet", m_strFolder);
    while (m_strFolder.GetLength() > 1 && m_strFolder.Right(1) == "/")
        m_strFolder = m_strFolder.Left(m_strFolder.GetLength() - 1);
    m_strIndexPath = folderFile(kIndexName);
    m_strNewIndexPath = folderFile(kNewIndexName);
}

CString ATutorial::folderFile(const CString& name) const
{
    // Without a folder there is no file: the root is never written.
    if (m_strFolder.IsEmpty())
        return CString();
    CString path;
    path.Format("%s/%s", m_strFolder.GetString(), name.GetString());
    return path;
}

// ---- The index ----------------------------------------------------------------------------------

BOOL ATutorial::CreateEmptyIndex()
{
    setStatusById(kCreating);
    if (m_strIndexPath.IsEmpty())
        return FALSE;
    FILE* pFile = fopen(m_strIndexPath, "wb");
    if (!pFile)
        return FALSE;
    return fclose(pFile) == 0;
}

void ATutorial::LoadIndex()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    m_statusImages.RemoveAll();
    m_statusTexts.RemoveAll();
    m_descriptions.RemoveAll();
    m_dates.RemoveAll();
    m_names.RemoveAll();
    m_nRows = 0;
    setStatusById(kLoading);
    readFolder();

    FILE* pFile = m_strIndexPath.IsEmpty() ? nullptr : fopen(m_strIndexPath, "rb");
    if (!pFile)
    {
        util.SetCursor(IDC_ARROW);
        if (util.AskQuestionById(kCreateQuestion) != IDYES)
        {
            m_list.FlushCacheItem(-2); // every row asks again
            m_list.RedrawItems(0, kListRows - 1);
            showReady();
            return;
        }
        pFile = CreateEmptyIndex() ? fopen(m_strIndexPath, "rb") : nullptr;
        if (!pFile)
        {
            util.ShowErrorById(kCreateFailed);
            m_bIndexUnusable = TRUE;
            for (UINT nId : {static_cast<UINT>(kStartId), static_cast<UINT>(kDeleteId),
                             static_cast<UINT>(kLookForNewId), static_cast<UINT>(kDownloadId)})
                if (CWnd* pButton = GetDlgItem(nId))
                    pButton->EnableWindow(FALSE);
            setStatusById(kCreateFailed);
            return;
        }
        util.SetCursor(IDC_WAIT);
    }
    FileCloser closer{pFile};
    CString line;
    while (readLine(pFile, line))
    {
        switch (line[0])
        {
        case 'I':
            m_statusImages.Add("0");
            m_statusTexts.Add(AfxLoadText(kInstalledText));
            break;
        case 'N':
            m_statusImages.Add("2");
            m_statusTexts.Add(AfxLoadText(kNewText));
            break;
        case 'U':
            m_statusImages.Add("1");
            m_statusTexts.Add(AfxLoadText(kUpdateText));
            break;
        default:
            m_statusImages.Add("0");
            m_statusTexts.Add(AfxLoadText(kUnknownStatus));
            break;
        }
        if (m_nRows >= m_marks.GetSize())
            m_marks.Add("3");
        CString description;
        if (line.GetLength() <= 30)
            description = AfxLoadText(kUnknownDescription);
        else
        {
            description = line.Mid(29);
            description.Replace('\n', ' ');
        }
        m_descriptions.Add(rightTrimmed(description));
        m_dates.Add(rightTrimmed(line.Mid(1, 10)));
        m_names.Add(lineName(line));
        ++m_nRows;
    }
    ShowWindow(SW_SHOW);
    m_list.FlushCacheItem(-2); // every row asks again
    m_list.RedrawItems(0, kListRows - 1);
    showReady();
    util.SetCursor(IDC_ARROW);
}

CString ATutorial::FormatIndexLine(const CString& status, const CString& date, const CString& name,
                                   const CString& description)
{
    CString line;
    line.Format("%s%s%-18s%s%c", status.GetString(), date.GetString(), name.GetString(),
                description.GetString(), 10);
    return line;
}

BOOL ATutorial::IsPlainName(const CString& name)
{
    return !name.IsEmpty() && name.Find('/') < 0 && name.Find('\\') < 0 && name.Find(':') < 0 &&
           name.Find("..") < 0;
}

BOOL ATutorial::MergeServerIndex(const CStringArray& serverLines)
{
    AUtil util;
    FILE* pNew = m_strNewIndexPath.IsEmpty() ? nullptr : fopen(m_strNewIndexPath, "wb");
    if (!pNew)
    {
        util.ShowErrorById(kServerIndexError);
        return FALSE;
    }
    BOOL bNews = FALSE;
    BOOL bFailed = FALSE;
    {
        FileCloser closer{pNew};
        for (int i = 0; i < serverLines.GetSize() && !bFailed; ++i)
        {
            const CString& serverLine = serverLines[i];
            // A NUL byte has no place in the text index: the line would be written short of it,
            // its description standing where the name belongs.
            if (serverLine.GetLength() < 30 || serverLine.Find('\0') >= 0)
                continue;
            const CString date = serverLine.Mid(1, 10);
            const CString name = lineName(serverLine);
            if (!IsPlainName(name))
                continue;
            FILE* pLocal = fopen(m_strIndexPath, "rb");
            if (!pLocal)
            {
                util.ShowErrorById(kServerIndexError);
                bFailed = TRUE;
                break;
            }
            FileCloser localCloser{pLocal};
            CString status = "N";
            CString line;
            while (readLine(pLocal, line))
            {
                if (lineName(line) != name)
                    continue;
                if (rightTrimmed(date).Compare(rightTrimmed(line.Mid(1, 10))) > 0)
                    status = "U";
                else
                    status = CString(line[0]);
                break;
            }
            if (status == "U" || status == "N")
                bNews = TRUE;
            const CString text = FormatIndexLine(status, date, name, serverLine.Mid(29));
            if (fputs(text, pNew) < 0)
            {
                util.ShowErrorById(kServerIndexError);
                bFailed = TRUE;
            }
        }
        if (fflush(pNew) != 0 && !bFailed)
        {
            util.ShowErrorById(kServerIndexError);
            bFailed = TRUE;
        }
    }
    if (bFailed)
    {
        remove(m_strNewIndexPath);
        return FALSE;
    }
    if (!bNews)
        setStatusById(kNothingNew);
    ReplaceIndex();
    return bNews;
}

BOOL ATutorial::ReplaceIndex()
{
    // One rename: the index is never missing, whatever happens in between.
    if (m_strIndexPath.IsEmpty() || rename(m_strNewIndexPath, m_strIndexPath) != 0)
    {
        AUtil().ShowErrorById(kIndexNotFound);
        return FALSE;
    }
    return TRUE;
}

CString ATutorial::StampInstalled(const CString& line, int nYear, int nMonth, int nDay)
{
    CString text = line;
    text.Remove('\n');
    while (text.GetLength() < 29)
        text += ' ';
    CString year;
    year.Format("%i", nYear);
    CString month;
    month.Format("%02i", nMonth);
    CString day;
    day.Format("%02i", nDay);
    CString stamped = "I";
    stamped += year.Left(4);
    while (stamped.GetLength() < 5)
        stamped += ' ';
    stamped += text.Mid(5, 1);
    stamped += month.Left(2);
    stamped += text.Mid(8, 1);
    stamped += day.Left(2);
    stamped += text.Mid(11);
    stamped += '\n';
    return stamped;
}

void ATutorial::TutorialFiles(const CString& name, CString files[3])
{
    files[0].Format("%s.html", name.GetString());
    files[1].Format("%s.viewlet", name.GetString());
    files[2].Format("%s_viewlet.html", name.GetString());
}

BOOL ATutorial::copyIndex(const std::function<BOOL(int nLine, CString& line)>& edit)
{
    FILE* pIndex = m_strIndexPath.IsEmpty() ? nullptr : fopen(m_strIndexPath, "rb");
    FileCloser indexCloser{pIndex};
    FILE* pNew = pIndex ? fopen(m_strNewIndexPath, "wb") : nullptr;
    if (!pNew)
        return FALSE;
    BOOL bWritten = TRUE;
    {
        FileCloser newCloser{pNew};
        CString line;
        for (int n = 0; readLine(pIndex, line, TRUE); ++n)
            if (edit(n, line) && fputs(line, pNew) < 0)
                bWritten = FALSE;
        if (fflush(pNew) != 0)
            bWritten = FALSE;
    }
    if (!bWritten)
        remove(m_strNewIndexPath);
    return bWritten;
}

BOOL ATutorial::InstallTutorial(const CString& name, const CString files[3], int nRow)
{
    CString failed;
    failed.Format(AfxLoadText(kDownloadFailed), files[0].GetString());
    DeleteTutorialFiles(name);
    for (int i = 0; i < 3; ++i)
    {
        CString from;
        from.Format("%s/%sBAK", m_strFolder.GetString(), files[i].GetString());
        if (rename(from, folderFile(files[i])) != 0)
        {
            AUtil().ShowError(failed);
            return FALSE;
        }
    }
    SYSTEMTIME now = {};
    GetSystemTime(&now);
    const BOOL bCopied = copyIndex(
        [&](int nLine, CString& line)
        {
            if (nLine == nRow)
                line = StampInstalled(line, now.wYear, now.wMonth, now.wDay);
            return TRUE;
        });
    if (!bCopied)
    {
        AUtil().ShowError(failed);
        return FALSE;
    }
    return ReplaceIndex();
}

BOOL ATutorial::RemoveFromIndex(const CString& name)
{
    if (!copyIndex([&](int, CString& line) { return lineName(line) != name; }))
    {
        AUtil().ShowErrorById(kIndexNotFound);
        return FALSE;
    }
    return ReplaceIndex();
}

void ATutorial::DeleteTutorialFiles(const CString& name)
{
    CString files[3];
    TutorialFiles(name, files);
    for (const CString& file : files)
        if (IsPlainName(name) && !m_strFolder.IsEmpty())
            remove(folderFile(file));
    CString text;
    text.Format(AfxLoadText(kDeleted), name.GetString());
    setStatus(text);
}

void ATutorial::DeleteTutorial(int nRow, BOOL bAsk)
{
    if (nRow == -2 || nRow < 0 || nRow >= m_nRows)
        return;
    const CString description = rightTrimmed(GetDescription(nRow));
    if (description.IsEmpty())
        return;
    if (bAsk)
    {
        CString question;
        question.Format(AfxLoadText(kDeleteQuestion), GetDescription(nRow).GetString());
        if (AUtil().AskQuestion(question) != IDYES)
            return;
    }
    CString name = GetName(nRow).Left(20);
    name.Trim();
    const int nImage = GetStatusImage(nRow);
    RemoveFromIndex(name);
    if (nRow < m_marks.GetSize())
        m_marks.RemoveAt(nRow);
    LoadIndex();
    if (nImage != kImageNew)
        DeleteTutorialFiles(name);
}

BOOL ATutorial::DeleteMarkedTutorials()
{
    CStringArray lines;
    const CString prefix = AfxLoadText(kDeleteLine);
    for (int i = 0; i < m_nRows; ++i)
    {
        if (GetMark(i) != kImageMarked)
            continue;
        const CString description = GetDescription(i).Left(200);
        CString line;
        line.Format("%s %03i - %s", prefix.GetString(), i + 1, description.GetString());
        lines.Add(line);
    }
    if (lines.GetSize() == 0)
        return FALSE;
    AConfirmDlg confirm;
    confirm.SetSource(FALSE, &lines);
    if (confirm.DoModal() != IDOK)
        return FALSE;
    for (int i = static_cast<int>(lines.GetSize()) - 1; i >= 0; --i)
    {
        const int nDash = lines[i].Find(" - ");
        if (nDash < 3)
            continue;
        const int nRow = atoi(lines[i].Mid(nDash - 3, 3));
        DeleteTutorial(nRow - 1, FALSE);
    }
    return TRUE;
}

// ---- The list -----------------------------------------------------------------------------------

void ATutorial::fillCell(REPORTITEM& item) const
{
    const int nRow = item.iItem;
    item.mask &= ~(RIF_IMAGE | RIF_PREVIEW | RIF_STATE);
    item.mask |= RIF_PREVIEW;
    item.nPreview = 0;
    if (nRow == m_nSelected)
    {
        item.mask |= RIF_STATE;
        item.nState = RIS_SELECTED;
    }
    if (nRow < 0 || nRow >= m_nRows)
    {
        if (item.pszText && item.cchTextMax > 0)
            item.pszText[0] = '\0';
        return;
    }
    CString text;
    switch (item.iSubItem)
    {
    case 0:
        item.mask |= RIF_IMAGE;
        item.iImage = GetMark(nRow);
        break;
    case 1:
        item.mask |= RIF_IMAGE;
        item.iImage = GetStatusImage(nRow);
        break;
    case 2:
        text = GetStatusText(nRow);
        break;
    case 3:
        text = GetDescription(nRow);
        break;
    case 4:
        text = GetDate(nRow);
        break;
    case 5:
        text = GetName(nRow);
        break;
    default:
        break;
    }
    if (item.pszText && item.cchTextMax > 0)
    {
        const int nMax = std::min(255, item.cchTextMax - 1);
        const int nLength = std::min(nMax, text.GetLength());
        memcpy(item.pszText, text.GetString(), static_cast<size_t>(nLength));
        item.pszText[nLength] = '\0';
    }
}

BOOL ATutorial::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader == nullptr || pHeader->idFrom != kListId)
        return ADialog::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    switch (pHeader->code)
    {
    case RCN_GETITEM:
        fillCell(reinterpret_cast<NMREPORTITEM*>(lParam)->item);
        return TRUE;
    case RCN_SELECTIONCHANGED:
    {
        const auto* pView = reinterpret_cast<const NMREPORTVIEW*>(lParam);
        if (pView->nState & RIS_SELECTED)
            m_nSelected = pView->iItem;
        return TRUE;
    }
    case RCN_ITEMDBLCLICK:
        ToggleMark(m_nSelected);
        return TRUE;
    case RCN_ITEMRCLICK:
    {
        const auto* pView = reinterpret_cast<const NMREPORTVIEW*>(lParam);
        CPoint point(pView->point);
        m_list.ClientToScreen(&point);
        showContextMenu(point);
        return TRUE;
    }
    default:
        return ADialog::OnNotify(wParam, lParam, pResult);
    }
}

void ATutorial::ToggleMark(int nRow)
{
    if (nRow < 0 || nRow >= m_nRows || GetMark(nRow) == 0)
        return;
    m_marks[nRow] = GetMark(nRow) == kImageMarked ? "3" : "4";
    LoadIndex();
}

void ATutorial::showContextMenu(CPoint screenPoint)
{
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(kSelectAllCommand);
    menu.AppendCommand(kSelectNewCommand);
    menu.AppendCommand(kSelectUpdateCommand);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(kUnselectAllCommand);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, this);
    menu.DestroyMenu();
}

void ATutorial::markRows(int nImage, int nMark)
{
    CString mark;
    mark.Format("%i", nMark);
    for (int i = 0; i < m_nRows && i < m_marks.GetSize(); ++i)
        if (nImage < 0 || GetStatusImage(i) == nImage)
            m_marks[i] = mark;
    LoadIndex();
}

void ATutorial::OnSelectAll()
{
    markRows(-1, kImageMarked);
}

void ATutorial::OnSelectNew()
{
    markRows(kImageNew, kImageMarked);
}

void ATutorial::OnSelectUpdate()
{
    markRows(kImageUpdate, kImageMarked);
}

void ATutorial::OnUnselectAll()
{
    markRows(-1, kImageUnmarked);
}

// ---- Commands -----------------------------------------------------------------------------------

void ATutorial::OnStart()
{
    const CString name = GetName(m_nSelected);
    if (m_nSelected < 0 || name.IsEmpty() || m_strFolder.IsEmpty())
        return;
    setStatusById(kStarting);
    CString page;
    page.Format("%s/%s_viewlet.html", m_strFolder.GetString(), name.GetString());
    CHyperLink::OpenURL("file://" + AfxEncodeUrlPath(page), SW_SHOWNORMAL);
    showReady();
}

void ATutorial::OnDelete()
{
    if (!DeleteMarkedTutorials())
        DeleteTutorial(m_nSelected, TRUE);
}

void ATutorial::OnLookForNew()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    setStatusById(kLooking);
    CStringArray lines;
    if (!util.DownloadViewletList(lines))
    {
        util.SetCursor(IDC_ARROW);
        setStatusById(kNoServerIndex);
        return;
    }
    const BOOL bNews = MergeServerIndex(lines);
    const CString merged = GetStatusLine();
    LoadIndex();
    // "Nothing new" stays readable instead of giving way to "Ready" at once.
    if (!bNews && merged == AfxLoadText(kNothingNew))
        setStatusById(kNothingNew);
    util.SetCursor(IDC_ARROW);
}

BOOL ATutorial::downloadFiles(const CString files[3])
{
    AUtil util;
    for (int i = 0; i < 3; ++i)
    {
        if (util.DownloadViewlet(m_strFolder, files[i]))
            continue;
        CString text;
        text.Format(AfxLoadText(kDownloadFailed), files[0].GetString());
        setStatus(text);
        // What came of this tutorial stays out of the folder.
        for (int n = 0; n <= i; ++n)
        {
            CString part;
            part.Format("%s/%sBAK", m_strFolder.GetString(), files[n].GetString());
            remove(part);
        }
        return FALSE;
    }
    return TRUE;
}

void ATutorial::downloadMarked()
{
    for (int i = 0; i < m_nRows; ++i)
    {
        const int nImage = GetStatusImage(i);
        if ((nImage != kImageUpdate && nImage != kImageNew) || GetMark(i) != kImageMarked)
            continue;
        const CString name = GetName(i);
        CString files[3];
        TutorialFiles(name, files);
        const BOOL bArrived = IsPlainName(name) && downloadFiles(files);
        ATarvikAppServices* pApp = TarvikApp();
        if (pApp && pApp->IsCancelRequested() && AUtil().AskQuestionById(kStopQuestion) == IDYES)
            break;
        if (bArrived)
        {
            InstallTutorial(name, files, i);
            LoadIndex();
        }
        else
        {
            CString text;
            text.Format(AfxLoadText(kDownloadFailed), name.GetString());
            setStatus(text);
        }
    }
}

void ATutorial::OnDownload()
{
    if (m_strFolder.IsEmpty() || AUtil().AskQuestionById(kDownloadQuestion) != IDYES)
        return;
    AUtil().SetCursor(IDC_WAIT);
    downloadMarked();
    AUtil().SetCursor(IDC_ARROW);
}

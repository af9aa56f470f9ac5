// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleTablespaceDlg, the tablespace form: its bindings, the load,
// the option controls and their enabling rules, the data-file list and its commands (see
// AOracleTablespaceDlg.h; the statement builders are in AOracleTablespaceDlgStatements.cpp).
#include "Dialogs/OracleDialogs/AOracleTablespaceDlg.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Forms/ADialogController.h"
#include "Dialogs/OracleDialogs/AOracleDatafileStandaloneDlg.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"

#include "ui/DialogDataExchange.h"

#include <cstdlib>

namespace
{
using Dlg = AOracleTablespaceDlg;
using Sql = AOracleTablespaceSql;

constexpr int kTablespaceImage = 64;
constexpr const char* kNameLookup =
    "SELECT tablespace_name FROM sys.dba_tablespaces order by tablespace_name";
constexpr const char* kUnlimitedExtents = "2147483645";
// The SELECT columns read after a load.
constexpr int kMaxExtentsColumn = 5, kMinSizeColumn = 7, kStatusColumn = 8, kContentsColumn = 9,
              kLoggingColumn = 10, kExtentColumn = 11, kAllocationColumn = 12;
constexpr const char* kOfflineModes[] = {"NORMAL", "TEMPORARY", "IMMEDIATE", "FOR RECOVER"};

const DWORD kHelpIds[] = {1526, 3001, 1090, 3002, 1091, 3003, 1394, 3004, 1093, 3005, 1092, 3006, 1532,
                          3007, 1087, 3008, 1489, 3009, 1529, 3010, 1490, 3011, 1466, 3012, 1491, 3013,
                          1467, 3014, 1492, 3015, 1468, 3016, 1493, 3017, 1469, 3018, 1528, 3019, 1527,
                          3020, 279,  3021, 1012, 3022, 1470, 3023, 1530, 3024, 1531, 3025, 278,  3026,
                          280,  3027, 1537, 3029, 283,  3030, 1533, 3031, 1534, 3032, 1535, 3033, 1536,
                          3034, 1494, 3035, 1471, 3036, 281,  3037, 0,    0};

// clang-format off
// The data file list: mark, name, path, size, unit and the share in use.
const AControlBindingRow::Column kDatafileColumns[] = {
    {.title = "", .width = 25, .cellKind = DCI_COLUMN_IMAGE, .image = Dlg::kImageOther},
    {.title = "datafile", .width = 120, .cellKind = DCI_COLUMN_TEXT},
    {.title = "datafile path", .width = 120, .cellKind = DCI_COLUMN_TEXT},
    {.title = "size", .width = 50, .cellKind = DCI_COLUMN_TEXT, .style = 2},
    {.title = "", .width = 50, .cellKind = DCI_COLUMN_TEXT, .style = 2},
    {.title = "space allocated", .width = 100, .cellKind = DCI_COLUMN_PROGRESS, .style = 2},
};

// The name is chosen in create mode only, the minimum extent size only on an existing tablespace;
// columns 8 to 13 are read without a control (the options follow them); the switches of an existing
// tablespace close the table. The rows after the name keep its picture.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_NAME, .column = 1, .picture = kTablespaceImage, .noAutoNone = TRUE,
     .lookup = kNameLookup, .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_INITIAL, .column = 2, .spin = Dlg::IDC_INITIAL_SPIN, .rangeMin = 1,
     .rangeMax = 100000, .rangeStep = 100, .picture = kTablespaceImage},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_NEXT, .column = 3, .spin = Dlg::IDC_NEXT_SPIN, .rangeMin = 1,
     .rangeMax = 100000, .rangeStep = 100, .picture = kTablespaceImage},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MIN_EXTENTS, .column = 4, .spin = Dlg::IDC_MIN_EXTENTS_SPIN,
     .rangeMin = 1, .rangeMax = 100000, .rangeStep = 1, .picture = kTablespaceImage},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MAX_EXTENTS, .column = kMaxExtentsColumn,
     .spin = Dlg::IDC_MAX_EXTENTS_SPIN, .rangeMin = 1, .rangeMax = 100000, .rangeStep = 100,
     .picture = kTablespaceImage},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_PCT_INCREASE, .column = 6, .spin = Dlg::IDC_PCT_INCREASE_SPIN,
     .rangeMin = 1, .rangeMax = 100, .rangeStep = 1, .picture = kTablespaceImage},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MIN_SIZE, .column = kMinSizeColumn, .spin = Dlg::IDC_MIN_SIZE_SPIN,
     .rangeMin = 1, .rangeMax = 100000, .rangeStep = 1, .picture = kTablespaceImage, .onCreate = FALSE},
    {.kind = DCI_VALUE, .column = kStatusColumn, .picture = kTablespaceImage},
    {.kind = DCI_VALUE, .column = kContentsColumn, .picture = kTablespaceImage},
    {.kind = DCI_VALUE, .column = kLoggingColumn, .picture = kTablespaceImage},
    {.kind = DCI_VALUE, .column = kExtentColumn, .picture = kTablespaceImage},
    {.kind = DCI_VALUE, .column = kAllocationColumn, .picture = kTablespaceImage},
    {.kind = DCI_VALUE, .column = 13, .picture = kTablespaceImage},
    {.kind = DCI_CUSTOM, .control = Dlg::IDC_DATAFILES, .picture = kTablespaceImage, .columns = kDatafileColumns},
    {.kind = DCI_VALUE, .control = Dlg::IDC_COALESCE, .picture = kTablespaceImage, .onCreate = FALSE},
    {.kind = DCI_VALUE, .control = Dlg::IDC_BEGIN_BACKUP, .picture = kTablespaceImage, .onCreate = FALSE},
    {.kind = DCI_VALUE, .control = Dlg::IDC_END_BACKUP, .picture = kTablespaceImage, .onCreate = FALSE},
    {.kind = DCI_VALUE, .control = Dlg::IDC_READ_ONLY, .picture = kTablespaceImage, .onCreate = FALSE},
    {.kind = DCI_VALUE, .control = Dlg::IDC_READ_WRITE, .picture = kTablespaceImage, .onCreate = FALSE},
};

// "Tablespace : [%s%s] / Oracle Database %s - %s" of the Tablespaces folder (180); "Tablespace".
const AFormView::FormRow kForm = {
    .templateId = 30005, .titleFormat = 1236, .ownerElementType = 180, .typeText = 1235, .helpId = 3000,
    .helpIds = kHelpIds, .syntax = 2, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .nameCombo = Dlg::IDC_NAME, .reloadOnName = TRUE, .noSchema = TRUE};
// clang-format on

// Fills a drop-down list once with its fixed entries and selects the first one.
void fillFixed(CWnd* pCombo, std::initializer_list<const char*> entries)
{
    if (!pCombo)
        return;
    if (pCombo->SendMessage(CB_GETCOUNT) == 0)
        for (const char* pszEntry : entries)
            pCombo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pszEntry));
    pCombo->SendMessage(CB_SETCURSEL, 0);
}

// The part of a path after its last "\" (or "/" when it has none).
CString bareName(const CString& path)
{
    int nSeparator = path.ReverseFind('\\');
    if (nSeparator < 0)
        nSeparator = path.ReverseFind('/');
    return nSeparator < 0 ? path : path.Mid(nSeparator + 1);
}

// The percentage of one file in use; the server's error is shown and gives 0.
int readUsage(AOracleConnection* pConnection, const CString& tablespace, const CString& fileName)
{
    CString sql = AOracleTablespaceSql::BuildUsageSelectSQL(tablespace, fileName);
    CString value(' ', AStatementRunner::kBufferSize);
    AOracleCursor cursor(pConnection, &sql, TRUE);
    cursor.describeSelect(pConnection, &value);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return 0;
    }
    const int nUsage = cursor.fetch() == 0 ? std::atoi(value.Trim().GetString()) : 0;
    cursor.close();
    return nUsage;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleTablespaceDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleTablespaceDlg, AFormView)
ON_BN_CLICKED(AOracleTablespaceDlg::IDC_AUTO_ALLOCATE, OnAutoAllocateClicked)
ON_BN_CLICKED(AOracleTablespaceDlg::IDC_ONLINE, OnStatusClicked)
ON_BN_CLICKED(AOracleTablespaceDlg::IDC_OFFLINE, OnStatusClicked)
ON_BN_CLICKED(AOracleTablespaceDlg::IDC_READ_ONLY, OnReadOnlyClicked)
ON_BN_CLICKED(AOracleTablespaceDlg::IDC_READ_WRITE, OnReadWriteClicked)
ON_BN_CLICKED(AOracleTablespaceDlg::IDC_BEGIN_BACKUP, OnBeginBackupClicked)
ON_BN_CLICKED(AOracleTablespaceDlg::IDC_END_BACKUP, OnEndBackupClicked)
ON_BN_CLICKED(AOracleTablespaceDlg::IDC_UNLIMITED, OnUnlimitedClicked)
ON_BN_CLICKED(AOracleTablespaceDlg::IDC_DICTIONARY, OnDictionaryClicked)
ON_BN_CLICKED(AOracleTablespaceDlg::IDC_LOCAL, OnLocalClicked)
ON_COMMAND(AOracleTablespaceDlg::ID_REFRESH_LIST, OnRefreshList)
ON_COMMAND(AOracleTablespaceDlg::ID_NEW_DATAFILE, OnNewDatafile)
ON_COMMAND(AOracleTablespaceDlg::ID_ALTER_DATAFILE, OnAlterDatafile)
ON_COMMAND(AOracleTablespaceDlg::ID_DELETE_DATAFILE, OnDeleteDatafile)
END_MESSAGE_MAP()

AOracleTablespaceDlg::AOracleTablespaceDlg() : AFormView(kForm) {}

void AOracleTablespaceDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_nameCombo);
    DDX_Control(pDX, IDC_DATAFILES, m_datafileList);
    DDX_Control(pDX, IDC_ONLINE, m_online);
    DDX_Control(pDX, IDC_OFFLINE, m_offline);
    DDX_Control(pDX, IDC_PERMANENT, m_permanent);
    DDX_Control(pDX, IDC_TEMPORARY, m_temporary);
    DDX_Control(pDX, IDC_DICTIONARY, m_dictionary);
    DDX_Control(pDX, IDC_LOCAL, m_local);
    DDX_Control(pDX, IDC_LOGGING, m_logging);
    DDX_Control(pDX, IDC_NO_LOGGING, m_noLogging);
    DDX_Control(pDX, IDC_BEGIN_BACKUP, m_beginBackup);
    DDX_Control(pDX, IDC_END_BACKUP, m_endBackup);
    DDX_Control(pDX, IDC_READ_ONLY, m_readOnly);
    DDX_Control(pDX, IDC_READ_WRITE, m_readWrite);
    DDX_Control(pDX, IDC_UNLIMITED, m_unlimited);
    DDX_Control(pDX, IDC_AUTO_ALLOCATE, m_autoAllocate);
    DDX_Control(pDX, IDC_COALESCE, m_coalesce);
}

void AOracleTablespaceDlg::OnInitialUpdate()
{
    // The data-file list is subclassed before the base sets up the controller and the bound lists,
    // which find it so.
    UpdateData(FALSE);
    AFormView::OnInitialUpdate();
    m_bReadOnlyMark = m_bReadWriteMark = m_bBeginBackupMark = m_bEndBackupMark = FALSE;
}

// ---- Bindings and load ---------------------------------------------------------------------------

CString AOracleTablespaceDlg::columnValue(int nColumn) const
{
    const AControlBinding* pBinding = GetDialogController()->FindColumnBinding(nColumn);
    CString value = pBinding ? pBinding->value : CString();
    return value.Trim();
}

BOOL AOracleTablespaceDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    enable({IDC_DICTIONARY, IDC_LOCAL, IDC_AUTO_ALLOCATE, IDC_UNIFORM, IDC_UNIFORM_UNIT, IDC_UNIFORM_SPIN},
           FALSE);
    enable({IDC_COALESCE, IDC_BEGIN_BACKUP, IDC_END_BACKUP, IDC_READ_ONLY, IDC_READ_WRITE}, TRUE);
    captureLoaded();
    return bResult;
}

void AOracleTablespaceDlg::ControlsFilled()
{
    const BOOL bOffline = columnValue(kStatusColumn).Find("OFFLINE") >= 0;
    setChecked(IDC_OFFLINE, bOffline);
    setChecked(IDC_ONLINE, !bOffline);
    m_loaded.bOnline = !bOffline;
    m_loaded.bOffline = bOffline;
    GetDlgItem(IDC_OFFLINE_MODE)->EnableWindow(IsExistingObject());

    const BOOL bTemporary = columnValue(kContentsColumn).Find("TEMPORARY") >= 0;
    setChecked(IDC_TEMPORARY, bTemporary);
    setChecked(IDC_PERMANENT, !bTemporary);
    m_loaded.bPermanent = !bTemporary;
    m_loaded.bTemporary = bTemporary;

    const BOOL bLocal = columnValue(kExtentColumn).Find("LOCAL") >= 0;
    setChecked(IDC_LOCAL, bLocal);
    setChecked(IDC_DICTIONARY, !bLocal);

    const BOOL bNoLogging = columnValue(kLoggingColumn).Find("NOLOGGING") >= 0;
    setChecked(IDC_NO_LOGGING, bNoLogging);
    setChecked(IDC_LOGGING, !bNoLogging);
    m_loaded.bLogging = !bNoLogging;
    m_loaded.bNoLogging = bNoLogging;

    const CString allocation = columnValue(kAllocationColumn);
    const BOOL bUniform = allocation.Find("USER") < 0 && !allocation.IsEmpty();
    setChecked(IDC_AUTO_ALLOCATE, !bUniform);
    if (bUniform)
        GetDlgItem(IDC_UNIFORM)->SetWindowText(columnValue(kMinSizeColumn));

    fillFixed(GetDlgItem(IDC_OFFLINE_MODE),
              {kOfflineModes[0], kOfflineModes[1], kOfflineModes[2], kOfflineModes[3]});
    offlineModeRule();

    // The dictionary's "unlimited" is the largest count it keeps.
    const BOOL bUnlimited = columnValue(kMaxExtentsColumn) == kUnlimitedExtents;
    if (bUnlimited)
        GetDlgItem(IDC_MAX_EXTENTS)->SetWindowText("");
    setChecked(IDC_UNLIMITED, bUnlimited);
    maxExtentsRule();
    localRule();
    dictionaryRule();
    selectUnits();
}

void AOracleTablespaceDlg::selectUnits()
{
    for (int nUnit : {IDC_INITIAL_UNIT, IDC_NEXT_UNIT, IDC_MIN_SIZE_UNIT, IDC_UNIFORM_UNIT})
        fillFixed(GetDlgItem(nUnit), {"KB", "MB"});
}

void AOracleTablespaceDlg::captureLoaded()
{
    const Values v = ReadValues();
    m_loaded.initial = v.initial;
    m_loaded.next = v.next;
    m_loaded.minSize = v.minSize;
    m_loaded.pctIncrease = v.pctIncrease;
    m_loaded.minExtents = v.minExtents;
    m_loaded.maxExtents = v.maxExtents;
    m_loaded.initialUnit = v.initialUnit;
    m_loaded.nextUnit = v.nextUnit;
    m_loaded.minSizeUnit = v.minSizeUnit;
    m_loaded.bUnlimited = v.bUnlimited;
}

AOracleTablespaceDlg::Values AOracleTablespaceDlg::ReadValues()
{
    Values v;
    if (!GetSafeHwnd())
        return v;
    v.name = WindowText(&m_nameCombo);
    v.bOnline = isChecked(IDC_ONLINE);
    v.bOffline = isChecked(IDC_OFFLINE);
    v.offlineMode = ControlText(IDC_OFFLINE_MODE);
    v.bPermanent = isChecked(IDC_PERMANENT);
    v.bTemporary = isChecked(IDC_TEMPORARY);
    v.bLogging = isChecked(IDC_LOGGING);
    v.bNoLogging = isChecked(IDC_NO_LOGGING);
    v.bDictionary = isChecked(IDC_DICTIONARY);
    v.bAutoAllocate = isChecked(IDC_AUTO_ALLOCATE);
    v.initial = ControlText(IDC_INITIAL);
    v.initialUnit = ControlText(IDC_INITIAL_UNIT);
    v.next = ControlText(IDC_NEXT);
    v.nextUnit = ControlText(IDC_NEXT_UNIT);
    v.minSize = ControlText(IDC_MIN_SIZE);
    v.minSizeUnit = ControlText(IDC_MIN_SIZE_UNIT);
    v.minExtents = ControlText(IDC_MIN_EXTENTS);
    v.maxExtents = ControlText(IDC_MAX_EXTENTS);
    v.pctIncrease = ControlText(IDC_PCT_INCREASE);
    v.uniform = ControlText(IDC_UNIFORM);
    v.uniformUnit = ControlText(IDC_UNIFORM_UNIT);
    v.bUnlimited = isChecked(IDC_UNLIMITED);
    v.bCoalesce = isChecked(IDC_COALESCE);
    v.bBeginBackup = isChecked(IDC_BEGIN_BACKUP);
    v.bEndBackup = isChecked(IDC_END_BACKUP);
    v.bReadOnly = isChecked(IDC_READ_ONLY);
    v.bReadWrite = isChecked(IDC_READ_WRITE);
    return v;
}

// ---- Data files ----------------------------------------------------------------------------------

int AOracleTablespaceDlg::FillCustomControl(BOOL /*bRow*/, AControlBinding* pBinding)
{
    if (!pBinding || pBinding->controlId != IDC_DATAFILES)
        return 0;
    m_datafileList.DeleteAllItems();
    pBinding->nextRow = 0;
    m_records.clear();
    m_facts.clear();
    if (!GetConnection())
        return 0;
    AStatementRunner runner(GetConnection(), AOracleTablespaceSql::BuildDatafileSelectSQL(*GetObjectName()),
                            7);
    runner.SetShowErrors(TRUE);
    const auto nEnd = runner.Run(
        [this](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                auto pRecord = std::make_unique<AOracleDatafileClass>();
                AOracleDatafileClass::Settings& c = pRecord->current;
                c.tablespace = row[0];
                c.fileName = row[1];
                c.size = row[3];
                c.sizeUnit = "KB";
                c.maxSize = row[4];
                c.maxUnit = "KB";
                c.next = row[5];
                c.nextUnit = "KB";
                c.bAutoextend = row[6] == "YES";
                m_records.push_back(std::move(pRecord));
            }
            return true;
        });
    if (nEnd != AStatementRunner::kDone)
    {
        m_records.clear();
        return 0;
    }
    std::vector<CString> names;
    for (const auto& pRecord : m_records)
        names.push_back(pRecord->current.fileName);
    readFileFacts(names);
    for (const auto& pRecord : m_records)
    {
        const CString status = GetFileStatus(pRecord->current.fileName);
        AOracleDatafileClass::Settings& c = pRecord->current;
        // Any other status (left open by the dictionary) marks neither online nor offline.
        pRecord->bNeedsRecovery = status == "RECOVER";
        c.bOnline = status == "ONLINE" || status == "SYSTEM";
        c.bOffline = status == "RECOVER" || status == "OFFLINE";
        pRecord->TakeSnapshot();
    }
    FillDatafileList();
    return 1;
}

void AOracleTablespaceDlg::readFileFacts(const std::vector<CString>& fileNames)
{
    std::vector<CString> missing;
    for (const CString& name : fileNames)
        if (m_facts.find(name) == m_facts.end())
            missing.push_back(name);
    auto* pOracle = dynamic_cast<AOracleConnection*>(GetConnection());
    if (missing.empty() || !pOracle)
        return;
    std::vector<FileFacts> facts(missing.size());
    const CString tablespace = *GetObjectName();
    AUtil().RunInWorker(
        [&]
        {
            AOracleUtil util;
            for (size_t i = 0; i < missing.size(); ++i)
            {
                facts[i].status = util.GetDatafileStatus(pOracle, missing[i]);
                facts[i].nUsage = readUsage(pOracle, tablespace, missing[i]);
            }
        });
    for (size_t i = 0; i < missing.size(); ++i)
        m_facts[missing[i]] = facts[i];
}

CString AOracleTablespaceDlg::GetFileStatus(const CString& fileName) const
{
    const auto it = m_facts.find(fileName);
    return it == m_facts.end() ? CString() : it->second.status;
}

int AOracleTablespaceDlg::GetFileUsage(const CString& fileName) const
{
    const auto it = m_facts.find(fileName);
    return it == m_facts.end() ? 0 : it->second.nUsage;
}

void AOracleTablespaceDlg::FillDatafileList()
{
    AControlBinding* pBinding = GetDialogController()->FindBinding(IDC_DATAFILES);
    if (!pBinding || !m_datafileList.GetSafeHwnd())
        return;
    m_datafileList.SetRedraw(FALSE);
    m_datafileList.DeleteAllItems();
    pBinding->nextRow = 0;
    std::vector<CString> names;
    for (const auto& pRecord : m_records)
        names.push_back(pRecord->current.fileName);
    readFileFacts(names);
    for (const auto& pRecord : m_records)
    {
        const AOracleDatafileClass::Settings& c = pRecord->current;
        const CString status = GetFileStatus(c.fileName);
        CString bare = bareName(c.fileName);
        CString fileName = c.fileName, size = c.size, unit = c.sizeUnit;
        pBinding->columns[0]->SetImage(status == "RECOVER"   ? kImageNeedsRecovery
                                       : status == "OFFLINE" ? kImageOffline
                                                             : kImageOther);
        pBinding->columns[1]->SetDefaultText(&bare);
        pBinding->columns[2]->SetDefaultText(&fileName);
        pBinding->columns[3]->SetDefaultText(&size);
        pBinding->columns[4]->SetDefaultText(&unit);
        pBinding->columns[5]->SetCellData(
            reinterpret_cast<void*>(static_cast<INT_PTR>(GetFileUsage(c.fileName))));
        GetDialogController()->AddListRow(IsExistingObject(), pBinding);
    }
    m_datafileList.SetRedraw(TRUE);
    m_datafileList.Invalidate();
}

void AOracleTablespaceDlg::PrepareDatafile(AOracleDatafileClass* pRecord, int nIndex)
{
    if (nIndex >= 0 && nIndex < static_cast<int>(m_records.size()))
        pRecord->Copy(*m_records[static_cast<size_t>(nIndex)]);
    else
    {
        AOracleDatafileClass::Settings& c = pRecord->current;
        c.bUnlimited = FALSE;
        c.bAutoextend = TRUE;
        c.bReuse = FALSE;
        c.bOnline = TRUE;
        c.bOffline = FALSE;
        c.maxSize.Empty();
        c.maxUnit = "KB";
        c.next.Empty();
        c.nextUnit = "KB";
        c.size = "5";
        c.sizeUnit = "MB";
        c.bNew = TRUE;
        c.bNameChanged = FALSE;
        pRecord->bNeedsRecovery = FALSE;
        const CString tablespace = WindowText(&m_nameCombo);
        if (!m_records.empty())
            c.fileName =
                AOracleTablespaceSql::ProposeFileName(m_records.back()->current.fileName, FALSE, tablespace);
        else
        {
            // A file of any tablespace shows where the database keeps its files.
            AStatementRunner runner(GetConnection(), Sql::kReferenceSelect, 1);
            AStatementRunner::Row row;
            const BOOL bRead =
                GetConnection() && runner.ReadFirstRow(row) == AStatementRunner::kDone && !row.empty();
            c.fileName = bRead ? AOracleTablespaceSql::ProposeFileName(row[0], TRUE, tablespace) : CString();
        }
    }
    pRecord->current.tablespace = WindowText(&m_nameCombo);
}

int AOracleTablespaceDlg::runDatafileDialog(AOracleDatafileClass& record, BOOL bExisting)
{
    AOracleDatafileStandaloneDlg dialog;
    dialog.SetDatafile(&record);
    dialog.SetExistingMode(bExisting);
    return static_cast<int>(dialog.DoModal());
}

void AOracleTablespaceDlg::OnControlContextMenu(int nControlId, int x, int y)
{
    if (nControlId != IDC_DATAFILES)
        return;
    const int nSelected = m_datafileList.GetSelectedItem();
    const BOOL bNew = nSelected >= 0 && nSelected < static_cast<int>(m_records.size()) &&
                      m_records[static_cast<size_t>(nSelected)]->current.bNew;
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(ID_REFRESH_LIST);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendItem(1253, ID_NEW_DATAFILE, 9);
    menu.AppendItem(1254, ID_ALTER_DATAFILE, 10, FALSE, FALSE, nSelected < 0);
    menu.AppendItem(1255, ID_DELETE_DATAFILE, 11, FALSE, FALSE, !bNew);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, x, y, this);
}

void AOracleTablespaceDlg::OnRefreshList()
{
    RefillControl(IDC_DATAFILES);
}

void AOracleTablespaceDlg::OnNewDatafile()
{
    auto pRecord = std::make_unique<AOracleDatafileClass>();
    PrepareDatafile(pRecord.get(), -1);
    if (runDatafileDialog(*pRecord, FALSE) != IDOK)
        return;
    m_records.push_back(std::move(pRecord));
    FillDatafileList();
}

void AOracleTablespaceDlg::OnAlterDatafile()
{
    const int nSelected = m_datafileList.GetSelectedItem();
    if (nSelected < 0 || nSelected >= static_cast<int>(m_records.size()))
        return;
    auto pCopy = std::make_unique<AOracleDatafileClass>();
    PrepareDatafile(pCopy.get(), nSelected);
    if (runDatafileDialog(*pCopy, TRUE) != IDOK)
        return;
    m_records[static_cast<size_t>(nSelected)] = std::move(pCopy);
    FillDatafileList();
}

void AOracleTablespaceDlg::OnDeleteDatafile()
{
    const int nSelected = m_datafileList.GetSelectedItem();
    // Only files added in this form can go: a file on the server has no statement to drop it here.
    if (nSelected < 0 || nSelected >= static_cast<int>(m_records.size()) ||
        !m_records[static_cast<size_t>(nSelected)]->current.bNew)
        return;
    m_records.erase(m_records.begin() + nSelected);
    FillDatafileList();
}

// ---- Statements, reload, result --------------------------------------------------------------------

CString AOracleTablespaceDlg::GetCreateSQL(BOOL bFormatted)
{
    return AOracleTablespaceSql::BuildCreateSQL(GetConnection(), ReadValues(), m_records,
                                                GetClauseSeparator(bFormatted), GetIndent(bFormatted));
}

CString AOracleTablespaceDlg::GetAlterSQL(BOOL bFormatted)
{
    return AOracleTablespaceSql::BuildAlterSQL(GetConnection(), ReadValues(), m_loaded, m_records,
                                               GetClauseSeparator(bFormatted), GetIndent(bFormatted));
}

CString AOracleTablespaceDlg::GetNextAlterSQL(int nIndex, BOOL bFormatted)
{
    return AOracleTablespaceSql::BuildNextAlterSQL(GetConnection(), ReadValues(), m_loaded, m_records, nIndex,
                                                   GetClauseSeparator(bFormatted), m_sequence);
}

// ---- Enabling rules ----------------------------------------------------------------------------------

void AOracleTablespaceDlg::enable(std::initializer_list<int> ids, BOOL bEnable)
{
    for (int nId : ids)
        if (CWnd* pControl = GetDlgItem(nId))
            pControl->EnableWindow(bEnable);
}

BOOL AOracleTablespaceDlg::isChecked(int nId)
{
    CWnd* pControl = GetDlgItem(nId);
    return pControl && pControl->SendMessage(BM_GETCHECK) == BST_CHECKED;
}

void AOracleTablespaceDlg::setChecked(int nId, BOOL bChecked)
{
    if (CWnd* pControl = GetDlgItem(nId))
        pControl->SendMessage(BM_SETCHECK, bChecked ? BST_CHECKED : BST_UNCHECKED);
}

void AOracleTablespaceDlg::uniformRule()
{
    enable({IDC_UNIFORM, IDC_UNIFORM_UNIT, IDC_UNIFORM_SPIN}, !isChecked(IDC_AUTO_ALLOCATE));
}

void AOracleTablespaceDlg::offlineModeRule()
{
    if (IsExistingObject())
        enable({IDC_OFFLINE_MODE}, isChecked(IDC_OFFLINE));
}

void AOracleTablespaceDlg::maxExtentsRule()
{
    enable({IDC_MAX_EXTENTS, IDC_MAX_EXTENTS_SPIN}, !isChecked(IDC_UNLIMITED));
}

void AOracleTablespaceDlg::dictionaryRule()
{
    if (!isChecked(IDC_DICTIONARY))
        return;
    enable({IDC_AUTO_ALLOCATE, IDC_UNIFORM, IDC_UNIFORM_UNIT, IDC_UNIFORM_SPIN}, FALSE);
    enable({IDC_MIN_SIZE, IDC_MIN_SIZE_UNIT, IDC_MIN_SIZE_SPIN}, IsExistingObject());
    enable({IDC_INITIAL, IDC_INITIAL_UNIT, IDC_INITIAL_SPIN, IDC_NEXT, IDC_NEXT_UNIT, IDC_NEXT_SPIN,
            IDC_MIN_EXTENTS, IDC_MIN_EXTENTS_SPIN, IDC_UNLIMITED, IDC_PCT_INCREASE, IDC_PCT_INCREASE_SPIN},
           TRUE);
    maxExtentsRule();
}

void AOracleTablespaceDlg::localRule()
{
    if (isChecked(IDC_LOCAL))
    {
        enable({IDC_AUTO_ALLOCATE}, TRUE);
        enable({IDC_MIN_SIZE, IDC_MIN_SIZE_UNIT, IDC_MIN_SIZE_SPIN, IDC_INITIAL, IDC_INITIAL_UNIT,
                IDC_INITIAL_SPIN, IDC_NEXT, IDC_NEXT_UNIT, IDC_NEXT_SPIN, IDC_MIN_EXTENTS,
                IDC_MIN_EXTENTS_SPIN, IDC_MAX_EXTENTS, IDC_MAX_EXTENTS_SPIN, IDC_UNLIMITED, IDC_PCT_INCREASE,
                IDC_PCT_INCREASE_SPIN},
               FALSE);
    }
    uniformRule();
}

void AOracleTablespaceDlg::toggle(int nId, BOOL& bMark, int nOtherId, BOOL& bOtherMark)
{
    bMark = !bMark;
    setChecked(nId, bMark);
    if (bMark)
    {
        bOtherMark = FALSE;
        setChecked(nOtherId, FALSE);
    }
}

void AOracleTablespaceDlg::OnAutoAllocateClicked()
{
    uniformRule();
}

void AOracleTablespaceDlg::OnStatusClicked()
{
    offlineModeRule();
}

void AOracleTablespaceDlg::OnReadOnlyClicked()
{
    toggle(IDC_READ_ONLY, m_bReadOnlyMark, IDC_READ_WRITE, m_bReadWriteMark);
}

void AOracleTablespaceDlg::OnReadWriteClicked()
{
    toggle(IDC_READ_WRITE, m_bReadWriteMark, IDC_READ_ONLY, m_bReadOnlyMark);
}

void AOracleTablespaceDlg::OnBeginBackupClicked()
{
    toggle(IDC_BEGIN_BACKUP, m_bBeginBackupMark, IDC_END_BACKUP, m_bEndBackupMark);
}

void AOracleTablespaceDlg::OnEndBackupClicked()
{
    toggle(IDC_END_BACKUP, m_bEndBackupMark, IDC_BEGIN_BACKUP, m_bBeginBackupMark);
}

void AOracleTablespaceDlg::OnUnlimitedClicked()
{
    maxExtentsRule();
}

void AOracleTablespaceDlg::OnDictionaryClicked()
{
    dictionaryRule();
}

void AOracleTablespaceDlg::OnLocalClicked()
{
    localRule();
}

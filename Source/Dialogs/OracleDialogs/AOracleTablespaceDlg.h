// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleTablespaceDlg, the property form of one Oracle tablespace
// (dialog template 30005, first page of AOracleTablespaceChildFrame): status, contents, extent
// management, logging, default storage and the data files with their usage bars and status
// images. In create mode it writes one CREATE TABLESPACE with every listed file; in alter mode it
// loads the tablespace from sys.dba_tablespaces and writes one ALTER TABLESPACE (new files,
// changed default storage) followed by the extra statements: per file the rename, status, resize
// and autoextend changes, then minimum extent, status, logging, backup, read mode, permanent,
// temporary and coalesce. The data files are AOracleDatafileClass records in a list that grows as
// needed, owned by the form and edited in AOracleDatafileStandaloneDlg through the list's context
// menu. The statement texts come from AOracleTablespaceSql; file names are written as literals,
// the tablespace name through the identifier rule. The dictionary reads run on a
// worker (AStatementRunner, AUtil::RunInWorker). User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleDatafileClass.h"
#include "Dialogs/OracleDialogs/AOracleTablespaceSql.h"

#include <map>
#include <memory>
#include <vector>

class AConnection;

class AOracleTablespaceDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleTablespaceDlg)
public:
    enum ControlId
    {
        IDC_NAME = 1526,
        IDC_ONLINE = 1090,
        IDC_OFFLINE = 1091,
        IDC_OFFLINE_MODE = 1093,
        IDC_PERMANENT = 1092,
        IDC_TEMPORARY = 1532,
        IDC_DATAFILES = 1087,
        IDC_INITIAL = 1489,
        IDC_INITIAL_SPIN = 1529,
        IDC_INITIAL_UNIT = 278,
        IDC_NEXT = 1490,
        IDC_NEXT_SPIN = 1466,
        IDC_NEXT_UNIT = 280,
        IDC_MIN_SIZE = 1494,
        IDC_MIN_SIZE_SPIN = 1471,
        IDC_MIN_SIZE_UNIT = 281,
        IDC_MIN_EXTENTS = 1491,
        IDC_MIN_EXTENTS_SPIN = 1467,
        IDC_MAX_EXTENTS = 1492,
        IDC_MAX_EXTENTS_SPIN = 1468,
        IDC_UNLIMITED = 1537,
        IDC_PCT_INCREASE = 1493,
        IDC_PCT_INCREASE_SPIN = 1469,
        IDC_DICTIONARY = 1528,
        IDC_LOCAL = 1527,
        IDC_AUTO_ALLOCATE = 279,
        IDC_UNIFORM = 1012,
        IDC_UNIFORM_SPIN = 1470,
        IDC_UNIFORM_UNIT = 283,
        IDC_LOGGING = 1530,
        IDC_NO_LOGGING = 1531,
        IDC_COALESCE = 1533,
        IDC_BEGIN_BACKUP = 1534,
        IDC_END_BACKUP = 1535,
        IDC_READ_ONLY = 1394,
        IDC_READ_WRITE = 1536,
    };
    // The data-file list's commands.
    enum Command : UINT
    {
        ID_REFRESH_LIST = 1155,
        ID_NEW_DATAFILE = 1156,
        ID_ALTER_DATAFILE = 1157,
        ID_DELETE_DATAFILE = 1158,
    };
    // Images of the list's status column.
    static constexpr int kImageNeedsRecovery = 163;
    static constexpr int kImageOffline = 164;
    static constexpr int kImageOther = 65;

    // The values the statements are built from (AOracleTablespaceSql).
    using Values = AOracleTablespaceSql::Values;
    using Loaded = AOracleTablespaceSql::Loaded;
    using Records = AOracleTablespaceSql::Records;

    // ---- The form's state ----
    Values ReadValues();
    const Loaded& GetLoaded() const { return m_loaded; }
    const Records& GetRecords() const { return m_records; }
    // The list's rows again from the records (status image, bare name, path, size, unit, usage).
    void FillDatafileList();
    // The record at index (-1: the defaults of a new file with the proposed name) for the dialog.
    void PrepareDatafile(AOracleDatafileClass* pRecord, int nIndex);
    // The server's status of a listed file as the last read gave it; empty when unknown.
    CString GetFileStatus(const CString& fileName) const;
    int GetFileUsage(const CString& fileName) const;

    // ---- AFormView ----
    // The options as the load left them, in either mode.
    void ControlsFilled() override;
    BOOL LoadData(CString* pSchema, CString* pName) override;
    int FillCustomControl(BOOL bRow, AControlBinding* pBinding) override;
    void OnControlContextMenu(int nControlId, int x, int y) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetNextAlterSQL(int nIndex, BOOL bFormatted) override;
    void OnInitialUpdate() override;

protected:
    AOracleTablespaceDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnAutoAllocateClicked();
    afx_msg void OnStatusClicked();
    afx_msg void OnReadOnlyClicked();
    afx_msg void OnReadWriteClicked();
    afx_msg void OnBeginBackupClicked();
    afx_msg void OnEndBackupClicked();
    afx_msg void OnUnlimitedClicked();
    afx_msg void OnDictionaryClicked();
    afx_msg void OnLocalClicked();
    afx_msg void OnRefreshList();
    afx_msg void OnNewDatafile();
    afx_msg void OnAlterDatafile();
    afx_msg void OnDeleteDatafile();
    DECLARE_MESSAGE_MAP()

private:
    // What the last reads gave for a file: its server status and its percentage in use.
    struct FileFacts
    {
        CString status;
        int nUsage = 0;
    };

    void captureLoaded();
    void selectUnits();
    void enable(std::initializer_list<int> ids, BOOL bEnable);
    BOOL isChecked(int nId);
    void setChecked(int nId, BOOL bChecked);
    void toggle(int nId, BOOL& bMark, int nOtherId, BOOL& bOtherMark);
    // The value the last load left for the SELECT column, blanks at both ends trimmed.
    CString columnValue(int nColumn) const;
    // Status and usage of each file not read yet, in one worker run.
    void readFileFacts(const std::vector<CString>& fileNames);
    int runDatafileDialog(AOracleDatafileClass& record, BOOL bExisting);

    void uniformRule();
    void offlineModeRule();
    void maxExtentsRule();
    void dictionaryRule();
    void localRule();

    OracleIconListBox m_nameCombo;
    AListCtrl m_datafileList;
    CMacRadioButton m_online, m_offline, m_permanent, m_temporary, m_dictionary, m_local, m_logging,
        m_noLogging;
    CMacRadioButton m_beginBackup, m_endBackup, m_readOnly, m_readWrite;
    CMacCheckBox m_unlimited, m_autoAllocate, m_coalesce;

    Records m_records;
    std::map<CString, FileFacts> m_facts; // by file name, from the last fill on
    Loaded m_loaded;
    AOracleTablespaceSql::Sequence m_sequence;
    BOOL m_bReadOnlyMark = FALSE, m_bReadWriteMark = FALSE, m_bBeginBackupMark = FALSE,
         m_bEndBackupMark = FALSE;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleTableSpaceChecker, the view of document template 27 (form
// 8611, "Oracle Tablespacechecker"): the block map of one data file of a tablespace, one cell per
// database block, coloured by the segment kind of the extent that holds the block or as free
// space (a legend of ten labels tells the colours). The tablespace and the data file are chosen in
// two combo boxes; every choice reads sys.dba_data_files, dba_extents and dba_free_space again,
// through AStatementRunner on the connection of the node current when the window opened. Nothing
// is written to the server; the SELECTs come from AOracleTableSpaceCheckerSql. A failed query
// shows the server's error and ends that step.
// User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/CheckerCtrl.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceCheckerSql.h"

#include "core/CString.h"

#include "DBUtilities/AStatementRunner.h"

class AOracleTableSpaceChecker : public AFormView
{
    DECLARE_DYNCREATE(AOracleTableSpaceChecker)
public:
    enum : UINT
    {
        IDD = 8611,
        IDC_MAP = 1270,
        IDC_TABLESPACE = 1502,
        IDC_STATUS = 1012,
        IDC_DATAFILE = 1334,
        IDC_FIRST_LEGEND = 1335, // 1335 ... 1344, in the order of the legend table
    };
    static constexpr int kLegendCount = 10;
    static constexpr COLORREF kUnknownColour = RGB(255, 128, 192);
    static constexpr COLORREF kFreeColour = RGB(0, 128, 128);

    // One entry of the legend: the label, the segment type whose extents take the colour, and
    // whether the label's text is white.
    struct Legend
    {
        UINT nLabelId;
        const char* pszSegmentType;
        COLORREF colour;
        BOOL bWhiteText;
    };
    static const Legend kLegend[kLegendCount];

    // The colour of an extent row's segment type: the legend's by exact, case-sensitive
    // comparison, the "Unknown" colour for any other type.
    static COLORREF ColourOfSegment(const CString& type);
    // The leading digits of a text as a number (0 without any).
    static long LeadingNumber(const CString& text);
    // Colours the cells f ... f + n - 1 that lie inside the map; cells past the file's last block
    // are ignored.
    static void PaintExtent(CheckerCtrl& map, long nFirst, long nCount, COLORREF colour);

    // Empties the data-file combo and fills it with the tablespace's files; the first is selected.
    void FillDatafiles();
    // Shows the status of the chosen tablespace and the block map of the chosen data file.
    void ShowDatafile();
    // Colours the map from the extents and the free space of the data file.
    void PaintExtents(const CString& file);

    CheckerCtrl& GetMap() { return m_map; }
    CLabel& GetLegendLabel(int nIndex) { return m_legend[nIndex]; }
    // The rows the last painting read (extents and free space).
    int GetPaintedRows() const { return m_nPaintedRows; }

    void OnInitialUpdate() override;

protected:
    AOracleTableSpaceChecker();

    afx_msg void OnTablespaceChanged();
    afx_msg void OnDatafileChanged();
    DECLARE_MESSAGE_MAP()

private:
    // Runs the statement for its first row's first column on the checker's connection; FALSE when
    // it failed (the server's error was shown).
    BOOL ReadFirstValue(const CString& statement, CString& value);
    // Shows the server's text of a failed run; TRUE when the run was done.
    static BOOL ShowFailure(const AStatementRunner& runner, int nEnd);
    CString ChosenText(OracleIconListBox& combo);

    ATreeElement* m_pNode = nullptr;             // the node current at the opening; not owned
    AConnection* m_pCheckerConnection = nullptr; // that node's connection; not owned
    CheckerCtrl m_map;
    OracleIconListBox m_tablespaces;
    OracleIconListBox m_datafiles;
    CLabel m_legend[kLegendCount];
    int m_nPaintedRows = 0;
};

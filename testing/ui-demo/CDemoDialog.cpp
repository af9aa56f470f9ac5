// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration: CDemoDialog (see CDemoDialog.h).
#include "CDemoDialog.h"

#include "ui/CResourceScript.h"
#include "ui/DialogDataExchange.h"

#include <cstdio>
#include <string>

namespace
{
// Opens a modeless dialog from a resource script and fills it with sample data. Open registers the
// script once and creates the dialog on the heap; during creation OnInitDialog fills the plain
// lists, lets data exchange attach the control members and load the values, and then fills the
// attached controls. Apply and OK run the same exchange the other way. OK and Cancel both destroy
// the window, after which PostNcDestroy frees the object. The ids below have to match those in
// demo.rc.
enum : int
{
    kName = 1001,
    kPassword = 1002,
    kNumber = 1003,
    kSpin = 1004,
    kNotes = 1005,
    kReadOnly = 1010,
    kAutoCommit = 1011,
    kOracle = 1012,
    kScroll = 1015,
    kProgress = 1016,
    kSlider = 1017,
    kSimple = 1020,
    kDropDown = 1021,
    kDropList = 1022,
    kComboEx = 1023,
    kListBox = 1024,
    kRich = 1026,
    kList = 1030,
    kTree = 1031,
    kTabs = 1032,
    kApply = 1040,
};

const char* const kObjects[] = {"Tables", "Views", "Procedures", "Packages", "Triggers", "Sequences"};
} // namespace

BEGIN_MESSAGE_MAP(CDemoDialog, CDialog)
ON_BN_CLICKED(kApply, OnApply)
END_MESSAGE_MAP()

CDemoDialog* CDemoDialog::Open(CWnd* pOwner)
{
    // A damaged line would drop its control without a word: the demonstration refuses to start.
    static const BOOL bRegistered = []
    {
        // Runs on the first call only, as the initializer of a static. A failure is remembered as
        // well: later calls return nullptr without reading the file again.
        const BOOL bRead = AfxAddResourceScriptFile(TARVIK_UI_DEMO_DIR "/demo.rc");
        for (const std::string& error : AfxGetResourceScriptErrors())
            std::fprintf(stderr, "tarvik_ui_demo: demo.rc: %s\n", error.c_str());
        return bRead && AfxGetResourceScriptErrors().empty();
    }();
    if (!bRegistered)
        return nullptr;
    auto* pDialog = new CDemoDialog;
    if (!pDialog->Create(IDD, pOwner))
    {
        delete pDialog;
        return nullptr;
    }
    pDialog->ShowWindow(SW_SHOW);
    int nControls = 0;
    // Walks the direct children only, so the inner windows of a combo box are not counted.
    for (CWnd* pChild = pDialog->GetWindow(GW_CHILD); pChild; pChild = pChild->GetNextWindow())
        ++nControls;
    std::printf("tarvik_ui_demo: dialog open with %d controls\n", nControls);
    return pDialog;
}

BOOL CDemoDialog::OnInitDialog()
{
    // The lists get their items before data exchange selects in them.
    FillLists();
    // The base class runs DoDataExchange here. Before this call m_spin, m_list and the other
    // control members have no window, so FillCommonControls cannot come earlier.
    CDialog::OnInitDialog();
    FillCommonControls();
    return TRUE;
}

void CDemoDialog::FillLists()
{
    for (const char* pszObject : kObjects)
    {
        // These boxes have no member object and are reached by id, which works before data
        // exchange has run.
        SendDlgItemMessage(kSimple, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pszObject));
        SendDlgItemMessage(kListBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pszObject));
    }
    for (const char* pszHost : {"localhost", "db.example.org", "10.0.0.7"})
        SendDlgItemMessage(kDropDown, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pszHost));
    // DDX_CBIndex selects by position: while the box keeps this order, the default m_nDropList of
    // 2 means "Sybase".
    for (const char* pszKind : {"Oracle", "DB2", "Sybase", "ODBC"})
        SendDlgItemMessage(kDropList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pszKind));
}

void CDemoDialog::FillCommonControls()
{
    m_spin.SetRange32(0, 1000);
    m_spin.SetPos32(m_nNumber);
    m_scroll.SetScrollRange(0, 100);
    m_scroll.SetScrollPos(30);
    m_progress.SetRange32(0, 100);
    m_progress.SetPos(60);
    m_slider.SetRange(0, 10, TRUE);
    m_slider.SetTicFreq(1);
    m_slider.SetPos(4);

    int nIndent = 0;
    for (const char* pszLevel : {"Server", "Schema", "Table"})
    {
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_INDENT;
        // -1 appends the item. The indent grows by one per pass, 0, 1, 2, which makes the three
        // entries look like a hierarchy.
        item.iItem = -1;
        item.pszText = const_cast<LPSTR>(pszLevel);
        item.iIndent = nIndent++;
        m_comboEx.InsertItem(&item);
    }
    // Index 1 is "Schema".
    m_comboEx.SendMessage(CB_SETCURSEL, 1);
    m_rich.SetWindowText("Rich edit: SELECT * FROM emp;");

    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "Column", LVCFMT_LEFT, 110);
    m_list.InsertColumn(1, "Type", LVCFMT_LEFT, 110);
    m_list.InsertColumn(2, "Null", LVCFMT_LEFT, 50);
    const char* const rows[][3] = {
        {"EMPNO", "NUMBER(4)", "N"}, {"ENAME", "VARCHAR2(10)", "Y"}, {"HIREDATE", "DATE", "Y"}};
    for (int i = 0; i < 3; ++i)
    {
        // InsertItem creates the row and sets column 0; the other columns can be set only once the
        // row exists.
        m_list.InsertItem(i, rows[i][0]);
        m_list.SetItemText(i, 1, rows[i][1]);
        m_list.SetItemText(i, 2, rows[i][2]);
    }

    HTREEITEM hServer = m_tree.InsertItem("ORCL");
    HTREEITEM hSchema = m_tree.InsertItem("SCOTT", hServer);
    m_tree.InsertItem("EMP", hSchema);
    m_tree.InsertItem("DEPT", hSchema);
    // Expanding comes after the inserts, because an item without children does not open.
    m_tree.Expand(hServer, TVE_EXPAND);
    m_tree.Expand(hSchema, TVE_EXPAND);

    for (const char* pszTab : {"Columns", "Indexes", "Grants"})
        m_tabs.InsertItem(m_tabs.GetItemCount(), pszTab);
}

void CDemoDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The first exchange attaches each member to its control; on later runs the member already has
    // its window and these calls change nothing.
    DDX_Control(pDX, kSpin, m_spin);
    DDX_Control(pDX, kScroll, m_scroll);
    DDX_Control(pDX, kProgress, m_progress);
    DDX_Control(pDX, kSlider, m_slider);
    DDX_Control(pDX, kComboEx, m_comboEx);
    DDX_Control(pDX, kRich, m_rich);
    DDX_Control(pDX, kList, m_list);
    DDX_Control(pDX, kTree, m_tree);
    DDX_Control(pDX, kTabs, m_tabs);
    // From here on values move in the direction pDX gives: into the controls at start, back into
    // the members for UpdateData(TRUE). Text in kNumber that is no integer makes that call return
    // FALSE.
    DDX_Text(pDX, kName, m_strName);
    DDX_Text(pDX, kPassword, m_strPassword);
    DDX_Text(pDX, kNumber, m_nNumber);
    DDX_Text(pDX, kNotes, m_strNotes);
    DDX_Check(pDX, kReadOnly, m_nReadOnly);
    DDX_Check(pDX, kAutoCommit, m_nAutoCommit);
    // Names the first button of the radio group; the member holds the zero-based place of the
    // checked one, so the default 1 checks the second.
    DDX_Radio(pDX, kOracle, m_nDatabase);
    DDX_CBString(pDX, kSimple, m_strSimple);
    DDX_CBString(pDX, kDropDown, m_strDropDown);
    DDX_CBIndex(pDX, kDropList, m_nDropList);
    DDX_LBIndex(pDX, kListBox, m_nListBox);
}

void CDemoDialog::OnApply()
{
    // When a value is rejected, title and output stay as they were.
    if (!UpdateData(TRUE))
        return;
    CString title;
    // With the defaults and list index 0 this gives "SCOTT, 42, database 1, list 0".
    title.Format("%s, %d, database %d, list %d", m_strName.GetString(), m_nNumber, m_nDatabase, m_nListBox);
    SetWindowText(title);
    std::printf("tarvik_ui_demo: dialog applied: %s\n", title.GetString());
}

void CDemoDialog::OnOK()
{
    // Modeless: the values are taken, then the window goes (EndDialog is for modal loops).
    if (UpdateData(TRUE))
        DestroyWindow();
}

void CDemoDialog::OnCancel()
{
    // Leaves without UpdateData, so edits since the last exchange are dropped. The base version
    // would call EndDialog, which does not destroy a modeless dialog.
    DestroyWindow();
}

void CDemoDialog::PostNcDestroy()
{
    // The last call the window makes on its object; no member may be touched after it.
    delete this;
}

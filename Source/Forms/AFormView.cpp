// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AFormView, the property form base (see AFormView.h).
#include "Forms/AFormView.h"

#include "Frames/AChildFrm.h"
#include "Tree/ATreeElement.h"
#include "Services/ATreeHost.h"
#include "Tree/AWorkTree.h"
#include "Windows/AView.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ADialog.h"
#include "Forms/ADialogController.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "Windows/ViewContainer.h"

#include "core/AfxRes.h"
#include "ui/CDocument.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CTreeCtrl.h"
#include "ui/CWinApp.h"
#include "ui/HtmlHelp.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
constexpr UINT kDefaultTemplate = 5100;
constexpr int kFormHelpContext = 5100; // the main frame's help context while a form is active
constexpr UINT kNotAlterable = 862;    // "/* This object is not alterable */"
constexpr UINT kDefaultServer = 463;   // "(default)"
constexpr UINT kDefaultUser = 389;     // "(Defaultuser)"
constexpr UINT kShowHelpId = 1368;     // "HelpID : %i"
constexpr UINT kNoHelpId = 1369;       // "No HelpID found !!!!!!"
constexpr UINT kFirstStatusText = 854; // 854..859 by status 1..6
constexpr UINT kSaveObject = 32851;
constexpr UINT kSaveAs = 32970;
constexpr UINT kSave = 32857;
constexpr UINT kCloseCommand = 32952;
constexpr UINT kDeleteCommand = 32798;
constexpr UINT kListAdd = 1156;
constexpr UINT kListEdit = 1157;
constexpr UINT kListRemove = 1158;
constexpr UINT kEditPaste = 57637;
constexpr UINT kEditCut = 57635;
constexpr UINT kEditCopy = 57634;
constexpr UINT kEditSelectAll = 57642;
constexpr UINT kEditUndo = 57643;
// Frame sizing around the form.
constexpr int kFrameExtraWidth = 15, kFrameExtraHeight = 31, kMainToolBarHeight = 40;
constexpr int kTabExtraHeight = 25, kTabExtraWidth = 15;

AMainFrameServices* mainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

void showOutput(const CString& text)
{
    if (AMainFrameServices* pMain = mainFrame())
        pMain->ShowOutput(&text);
}
} // namespace

IMPLEMENT_DYNCREATE(AFormView, CFormView)

BEGIN_MESSAGE_MAP(AFormView, CFormView)
ON_WM_HELPINFO()
ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
ON_COMMAND(ID_HELP, OnFormHelp)
ON_COMMAND(kCloseCommand, OnCloseThroughDocument)
ON_UPDATE_COMMAND_UI(kCloseCommand, OnUpdateAlwaysEnabled)
ON_WM_MBUTTONDOWN()
ON_COMMAND(kSaveAs, OnSaveNothing)
ON_UPDATE_COMMAND_UI(kSaveAs, OnUpdateAlwaysDisabled)
ON_COMMAND(kSave, OnSaveNothing)
ON_UPDATE_COMMAND_UI(kSave, OnUpdateAlwaysDisabled)
ON_COMMAND(kSaveObject, OnSaveObject)
ON_UPDATE_COMMAND_UI(kSaveObject, OnUpdateSaveObject)
ON_COMMAND_EX(kEditCopy, OnEditCommand)
ON_COMMAND_EX(kEditCut, OnEditCommand)
ON_COMMAND_EX(kEditPaste, OnEditCommand)
ON_COMMAND_EX(kEditSelectAll, OnEditCommand)
ON_COMMAND_EX(kEditUndo, OnEditCommand)
ON_UPDATE_COMMAND_UI(kEditCopy, OnUpdateAlwaysEnabled)
ON_UPDATE_COMMAND_UI(kEditCut, OnUpdateAlwaysEnabled)
ON_UPDATE_COMMAND_UI(kEditPaste, OnUpdateAlwaysEnabled)
ON_UPDATE_COMMAND_UI(kEditSelectAll, OnUpdateAlwaysEnabled)
ON_UPDATE_COMMAND_UI(kEditUndo, OnUpdateAlwaysEnabled)
ON_COMMAND(kDeleteCommand, OnDeleteCommand)
ON_UPDATE_COMMAND_UI(kDeleteCommand, OnUpdateAlwaysEnabled)
ON_COMMAND(kListAdd, OnListAdd)
ON_COMMAND(kListEdit, OnListEdit)
ON_COMMAND(kListRemove, OnListRemove)
ON_WM_DESTROY()
ON_WM_CLOSE()
END_MESSAGE_MAP()

AFormView::AFormView() : AFormView(kDefaultTemplate) {}

namespace
{
// The right button of a form's list control (AListCtrl) reaches the form here.
BOOL listContextMenu(CView* pView, int nControlId, int x, int y)
{
    auto* pForm = dynamic_cast<AFormView*>(pView);
    if (pForm == nullptr)
        return FALSE;
    pForm->OnControlContextMenu(nControlId, x, y);
    return TRUE;
}
} // namespace

AFormView::AFormView(UINT nIDTemplate) : AFormViewServices(nIDTemplate)
{
    AListCtrl::SetViewContextMenuHandler(&listContextMenu);
    ATarvikAppServices* pApp = TarvikApp();
    m_bAlterMode = pApp ? pApp->GetAlterMode() : FALSE;
    m_pController = new ADialogController;
    // The node handed over for the next form, else the work bar's current node.
    if (pApp)
    {
        m_pTreeElement = pApp->GetFormElement();
        if (ATreeHost* pHost = m_pTreeElement ? nullptr : TarvikTreeHost())
            m_pTreeElement = pHost->GetActiveElement();
    }
    if (m_pTreeElement)
    {
        m_pConnection = m_pTreeElement->GetConnection();
        const CString schema = m_pTreeElement->GetSchema();
        const CString server = m_pTreeElement->GetConnectionInfo3();
        const CString user = m_pTreeElement->GetConnectionInfo1();
        if (!schema.IsEmpty())
            m_strSchema = schema;
        if (!server.IsEmpty())
            m_strServer = server;
        if (!user.IsEmpty())
            m_strUser = user;
        if (m_bAlterMode)
            m_strObjectName = m_pTreeElement->GetObjectName();
        m_nElementType = m_pTreeElement->GetElementType();
    }
    m_pController->SetConnection(m_pConnection);
}

AFormView::AFormView(const FormRow& row) : AFormView(row.templateId)
{
    m_pRow = &row;
    SetTitleIds(row.titleFormat, row.ownerElementType);
    m_bAlterable = row.alterable;
}

AFormView::~AFormView()
{
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
    ViewBase::SetMainHelpContext(0);
    delete m_pController;
}

// ---- Virtual operations ------------------------------------------------------------------------

BOOL AFormView::EnableControls(CString*, CString*)
{
    m_pController->ApplyMode(m_bAlterMode);
    ControlsFilled();
    return TRUE;
}

BOOL AFormView::LoadData(CString*, CString*)
{
    const BOOL bResult = loadRows();
    ControlsFilled();
    return bResult;
}

BOOL AFormView::loadRows()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    ACursor* pCursor = m_pController->GetMasterCursor();
    if (!pCursor)
    {
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    pCursor->Instantiate(m_pConnection, m_pController->GetSQL(), 1);
    // A LONG column (a trigger's body, a view's text, a check condition) arrives whole: a value
    // cut at its buffer's end would be saved back cut.
    pCursor->SetLongColumns(1);
    const int nColumns = pCursor->countFields(m_pConnection);
    if (nColumns > kMaxLoadColumns)
    {
        // The receive table has 1024 places; more columns are a fault of the deriving form.
        pCursor->close();
        CString text;
        text.Format("The form's query returns %d columns; at most %d can be loaded.", nColumns,
                    kMaxLoadColumns);
        util.ShowError(text);
        return FALSE;
    }
    std::vector<std::unique_ptr<CString>> buffers;
    for (int i = 1; i <= nColumns; ++i)
    {
        buffers.push_back(std::make_unique<CString>(' ', kColumnBufferSize));
        CString* pBuffer = buffers.back().get();
        if (pCursor->describeSelect(m_pConnection, pBuffer) != 0)
        {
            pCursor->display_error();
            pCursor->close();
            util.SetCursor(IDC_ARROW);
            return FALSE;
        }
        for (int b = 0; b < m_pController->GetBindingCount(); ++b)
        {
            AControlBinding* pBinding = m_pController->GetBinding(b);
            if (pBinding->columnPosition == i)
                pBinding->columnBuffer = pBuffer;
        }
    }
    if (pCursor->execute(0) != 0)
    {
        pCursor->display_error();
        pCursor->close();
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    BOOL bFirst = TRUE;
    while (pCursor->fetch() == 0)
    {
        for (int b = 0; b < m_pController->GetBindingCount(); ++b)
        {
            AControlBinding* pBinding = m_pController->GetBinding(b);
            if (pBinding->columnBuffer)
                pBinding->value = *pBinding->columnBuffer;
        }
        if (bFirst)
            m_pController->ApplyMode(m_bAlterMode);
        else
            m_pController->ApplyModeForRow(m_bAlterMode);
        bFirst = FALSE;
    }
    pCursor->close();
    // The buffers go: no binding may point at them any more.
    for (int b = 0; b < m_pController->GetBindingCount(); ++b)
        m_pController->GetBinding(b)->columnBuffer = nullptr;
    util.SetCursor(IDC_ARROW);
    return TRUE;
}

CString AFormView::GetAlterSQL(BOOL bFormatted)
{
    if (m_pRow && m_pRow->alterByCreate)
        return GetCreateSQL(bFormatted);
    return m_bAlterable ? CString() : LoadText(kNotAlterable);
}

CString AFormView::GetCreateSQL(BOOL)
{
    return CString();
}

CString AFormView::GetNextAlterSQL(int nIndex, BOOL bFormatted)
{
    if (m_pRow && m_pRow->alterByCreate)
        return GetNextCreateSQL(nIndex, bFormatted);
    return NOMORESTATEMENTS;
}

CString AFormView::GetNextCreateSQL(int, BOOL)
{
    return NOMORESTATEMENTS;
}

int AFormView::applyFlow(BOOL bAlter)
{
    const int rc = bAlter ? BeforeApplyAlter() : BeforeApplyCreate();
    if (rc != -1)
        return rc;
    int nStatus = bAlter ? STATUS_ALTERED : STATUS_CREATED;
    const CString main = bAlter ? GetAlterSQL(FALSE) : GetCreateSQL(FALSE);
    if (!main.IsEmpty() && !ExecuteStatement(main))
        nStatus = bAlter ? STATUS_NOT_ALTERED : STATUS_NOT_CREATED;
    if (nStatus == STATUS_ALTERED || nStatus == STATUS_CREATED)
    {
        for (int nIndex = 1;; ++nIndex)
        {
            const CString next = bAlter ? GetNextAlterSQL(nIndex, FALSE) : GetNextCreateSQL(nIndex, FALSE);
            if (next == NOMORESTATEMENTS)
                break;
            if (!ExecuteStatement(next))
            {
                const int nStop = NextStatementFailed(bAlter, nIndex);
                if (nStop != -1)
                {
                    ReportResult(nStop);
                    return nStop;
                }
                nStatus = bAlter ? STATUS_ALTERED_WITH_ERRORS : STATUS_CREATED_WITH_ERRORS;
            }
        }
        ReloadObject(nullptr, nullptr);
    }
    ReportResult(nStatus);
    return nStatus;
}

int AFormView::ApplyAlter()
{
    return applyFlow(TRUE);
}

int AFormView::ApplyCreate()
{
    return applyFlow(FALSE);
}

void AFormView::InitializeController(CString* pSchema, CString* pName)
{
    if (!m_pRow)
        return;
    const CString schema = pSchema ? *pSchema : CString();
    const CString name = pName ? *pName : CString();
    PrepareController(m_pRow->select ? m_pRow->select(schema, name) : CString(), m_pRow->helpId,
                      m_pRow->syntax, m_pRow->cursors);
    m_pController->AddBindings(m_pRow->bindings, schema, name);
}

void AFormView::ReloadObject(CString* pSchema, CString* pName)
{
    if (m_pRow && m_pRow->nameCombo)
        reloadNamed(m_pRow->schemaCombo != 0, comboText(m_pRow->schemaCombo), comboText(m_pRow->nameCombo));
    else
        reload(pSchema, pName);
}

void AFormView::reload(CString* pSchema, CString* pName)
{
    if (!GetParentFrame())
        return;
    m_bAlterMode = TRUE;
    if (pSchema)
        m_strSchema = *pSchema;
    if (pName)
        m_strObjectName = *pName;
    m_pController->Clear(this);
    m_pController->Reset();
    InitializeController(pSchema, pName);
    LoadData(pSchema, pName);
    UpdateTitle();
    if (ViewContainer* pContainer = m_viewTag.GetContainer())
        pContainer->SetObject(m_strSchema, m_strObjectName);
}

void AFormView::ReportResult(int nStatus)
{
    if (m_pRow && m_pRow->nameCombo)
    {
        CString schema = comboText(m_pRow->schemaCombo);
        CString name = comboText(m_pRow->nameCombo);
        ShowResultMessage(nStatus, m_pRow->typeText, m_pRow->schemaCombo ? &schema : nullptr, &name);
    }
    else
        ShowResultMessage(nStatus, m_pRow ? m_pRow->typeText : kObjectTypeText, nullptr, nullptr);
}

const DWORD* AFormView::GetHelpIDs()
{
    return m_pRow ? m_pRow->helpIds : nullptr;
}

int AFormView::BeforeApplyCreate()
{
    return -1;
}

int AFormView::BeforeApplyAlter()
{
    return -1;
}

int AFormView::NextStatementFailed(BOOL, int)
{
    return -1;
}

int AFormView::FillCustomControl(BOOL, AControlBinding*)
{
    return 0;
}

void AFormView::OnControlContextMenu(int, int, int) {}

void* AFormView::GetStorageData()
{
    return nullptr;
}

BOOL AFormView::ExecuteStatement(CString sql)
{
    if (m_pRow && m_pRow->inWorker)
        return ExecuteInWorker(sql);
    if (sql.IsEmpty())
        return TRUE;
    ACursor* pCursor = m_pController->GetMasterCursor();
    std::unique_ptr<ACursor> own;
    if (!pCursor)
    {
        // A form without a master cursor (nothing to load) still applies through a cursor of
        // its connection's kind.
        own.reset(AUtil().CreateCursor(m_pConnection, &sql, 0));
        pCursor = own.get();
        if (!pCursor)
            return FALSE;
    }
    else
        pCursor->Instantiate(m_pConnection, &sql, 0);
    if (pCursor->execute(0) != 0)
    {
        const CString* pText = pCursor->GetErrorText();
        showOutput(pText ? *pText : CString());
        pCursor->close();
        return FALSE;
    }
    pCursor->close();
    return TRUE;
}

BOOL AFormView::ExecuteInWorker(const CString& sql)
{
    if (sql.IsEmpty())
        return TRUE;
    AStatementRunner runner(m_pConnection, sql, 0);
    if (runner.Execute() == AStatementRunner::kDone)
        return TRUE;
    showOutput(runner.GetError());
    return FALSE;
}

void AFormView::SaveObject()
{
    if (!m_bSaveable)
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    if (m_bAlterMode)
        ApplyAlter();
    else
        ApplyCreate();
    util.SetCursor(IDC_ARROW);
    if (CDocument* pDoc = GetDocument())
        pDoc->SetModifiedFlag(FALSE);
    if (m_pConnection)
        m_pConnection->Commit();
}

// ---- Title, results, helpers -------------------------------------------------------------------

void AFormView::PrepareController(const CString& sql, int nHelpId, int nSyntaxType, BOOL bCursors)
{
    CString text = sql;
    m_pController->SetForm(this);
    if (m_pConnection && bCursors)
    {
        AUtil util;
        m_pController->SetCursors(util.CreateCursor(m_pConnection), util.CreateCursor(m_pConnection));
    }
    m_pController->SetSQL(&text);
    SetHelpId(nHelpId);
    SetSyntaxType(nSyntaxType);
}

CString AFormView::comboText(int nComboId)
{
    // The selected text is copied at once: the combo boxes hand out one shared string.
    auto* pCombo = nComboId ? dynamic_cast<OracleIconListBox*>(GetDlgItem(nComboId)) : nullptr;
    return pCombo ? CString(pCombo->GetSelectedText(FALSE)) : CString();
}

BOOL AFormView::reloadNamed(BOOL bSchema, const CString& schema, const CString& name)
{
    if ((bSchema && schema.IsEmpty()) || name.IsEmpty())
        return FALSE;
    CString schemaText = bSchema ? schema : CString();
    CString nameText = name;
    reload(&schemaText, &nameText);
    return TRUE;
}

BOOL AFormView::ReloadNamed(OracleIconListBox& schemaCombo, OracleIconListBox& nameCombo)
{
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    const CString schema = schemaCombo.GetSelectedText(FALSE);
    const CString name = nameCombo.GetSelectedText(FALSE);
    return reloadNamed(TRUE, schema, name);
}

void AFormView::ReportNamed(int nStatus, UINT nTypeId, OracleIconListBox& schemaCombo,
                            OracleIconListBox& nameCombo)
{
    CString schema = schemaCombo.GetSelectedText(FALSE);
    CString name = nameCombo.GetSelectedText(FALSE);
    ShowResultMessage(nStatus, nTypeId, &schema, &name);
}

BOOL AFormView::SelectNodeTable(OracleIconListBox& tableCombo)
{
    const CString table = m_pTreeElement ? m_pTreeElement->GetTableName() : CString();
    if (table.IsEmpty() || !tableCombo.GetSafeHwnd() || tableCombo.FindItem(table) < 0)
        return FALSE;
    tableCombo.SelectItem(table);
    return TRUE;
}

void AFormView::FollowForm(const AFormView& firstPage)
{
    m_pTreeElement = firstPage.m_pTreeElement;
    m_pConnection = firstPage.m_pConnection;
    m_bAlterMode = firstPage.m_bAlterMode;
    m_strSchema = firstPage.m_strSchema;
    m_strObjectName = firstPage.m_strObjectName;
    m_strServer = firstPage.m_strServer;
    m_strUser = firstPage.m_strUser;
    m_nElementType = firstPage.m_nElementType;
    m_pController->SetConnection(m_pConnection);
}

BOOL AFormView::ReloadNamed(OracleIconListBox& nameCombo)
{
    const CString name = nameCombo.GetSafeHwnd() ? nameCombo.GetSelectedText(FALSE) : CString();
    return reloadNamed(FALSE, CString(), name);
}

void AFormView::ReportNamed(int nStatus, UINT nTypeId, OracleIconListBox& nameCombo)
{
    CString name = nameCombo.GetSafeHwnd() ? nameCombo.GetSelectedText(FALSE) : CString();
    ShowResultMessage(nStatus, nTypeId, nullptr, &name);
}

void AFormView::SetTitleIds(UINT nTitleId, int nObjectElementType)
{
    m_nTitleId = nTitleId;
    m_nObjectElementType = nObjectElementType;
}

void AFormView::UpdateTitle()
{
    if (m_nTitleId == 0)
        return;
    const CString server = m_strServer.IsEmpty() ? LoadText(kDefaultServer) : m_strServer;
    const CString user = m_strUser.IsEmpty() ? LoadText(kDefaultUser) : m_strUser;
    CString title;
    title.Format(LoadText(m_nTitleId), static_cast<LPCTSTR>(m_strSchema),
                 static_cast<LPCTSTR>(m_strObjectName), static_cast<LPCTSTR>(server),
                 static_cast<LPCTSTR>(user));
    if (CDocument* pDoc = GetDocument())
        pDoc->SetTitle(title);
}

void AFormView::ShowResultMessage(int nStatus, UINT nObjectTypeId, CString* pSchema, CString* pObject)
{
    if (nStatus < STATUS_CREATED || nStatus > STATUS_ALTERED_WITH_ERRORS)
        return;
    // The dot only between a schema and an object: a user or a profile has no schema.
    CString qualified = pSchema ? *pSchema : CString();
    if (pObject && !pObject->IsEmpty())
        qualified += (qualified.IsEmpty() ? CString() : CString(".")) + *pObject;
    if (!qualified.IsEmpty())
        qualified = " " + qualified;
    CString text;
    text.Format(LoadText(kFirstStatusText + static_cast<UINT>(nStatus) - 1),
                static_cast<LPCTSTR>(LoadText(nObjectTypeId)), static_cast<LPCTSTR>(qualified));
    showOutput(text);
}

void AFormView::RefillControl(int nControlId)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    for (int b = 0; b < m_pController->GetBindingCount(); ++b)
    {
        AControlBinding* pBinding = m_pController->GetBinding(b);
        if (pBinding->controlId == nControlId)
            m_pController->FillBinding(pBinding, m_bAlterMode);
    }
    util.SetCursor(IDC_ARROW);
}

int AFormView::GetControlText(int nControlId, CString* pOut)
{
    if (!pOut)
        return 0;
    pOut->Empty();
    if (CWnd* pControl = GetDlgItem(nControlId))
        pControl->GetWindowText(*pOut);
    return pOut->GetLength();
}

CString AFormView::ControlText(int nControlId)
{
    CString text;
    GetControlText(nControlId, &text);
    return text;
}

CString AFormView::GetBindingValue(int nIndex) const
{
    const AControlBinding* pBinding = nIndex >= 0 ? m_pController->GetBinding(nIndex) : nullptr;
    CString value = pBinding ? pBinding->value : CString();
    value.TrimRight();
    return value;
}

CString AFormView::GetColumnValue(int nColumn) const
{
    const AControlBinding* pBinding = m_pController->FindColumnBinding(nColumn);
    CString value = pBinding ? pBinding->value : CString();
    value.TrimRight();
    return value;
}

// ---- Reading controls ----------------------------------------------------------------------------

BOOL AFormView::ReadNamed(CString* pSchema, CString* pName)
{
    if (!GetSafeHwnd())
        return FALSE;
    if (pSchema)
        *pSchema = comboText(m_pRow ? m_pRow->schemaCombo : 0);
    if (pName)
        *pName = comboText(m_pRow ? m_pRow->nameCombo : 0);
    return TRUE;
}

CString AFormView::LoadText(UINT nId)
{
    CString text;
    text.LoadString(nId);
    return text;
}

CString AFormView::WindowText(const CWnd* pControl)
{
    CString text;
    if (pControl && pControl->GetSafeHwnd())
        pControl->GetWindowText(text);
    return text;
}

BOOL AFormView::IsChecked(const CMacCheckBox& box)
{
    return box.GetSafeHwnd() && box.GetCheckState() == BST_CHECKED;
}

void AFormView::SetChecked(CMacCheckBox& box, BOOL bChecked)
{
    if (box.GetSafeHwnd())
        box.SetCheck(bChecked ? BST_CHECKED : BST_UNCHECKED);
}

std::vector<CString> AFormView::ListTexts(const CWnd* pList)
{
    std::vector<CString> texts;
    if (!pList || !pList->GetSafeHwnd())
        return texts;
    auto* pWnd = const_cast<CWnd*>(pList);
    const auto nCount = static_cast<int>(pWnd->SendMessage(LB_GETCOUNT));
    for (int i = 0; i < nCount; ++i)
    {
        const auto nLength = static_cast<int>(pWnd->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(i)));
        std::vector<char> buffer(static_cast<size_t>(std::max(nLength, 0)) + 1, '\0');
        pWnd->SendMessage(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer.data()));
        texts.emplace_back(buffer.data());
    }
    return texts;
}

CString AFormView::GetLineSeparator(BOOL bFormatted)
{
    return bFormatted ? AUtil().GetLineEnd() : CString(" ");
}

CString AFormView::GetIndent(BOOL bFormatted)
{
    return bFormatted ? CString("\t\t") : CString(" ");
}

CString AFormView::GetClauseSeparator(BOOL bFormatted)
{
    return bFormatted ? AUtil().GetLineEnd() + "\t\t" : CString(" ");
}

CString AFormView::GetParagraphSeparator(BOOL bFormatted)
{
    if (!bFormatted)
        return " ";
    const CString lineEnd = AUtil().GetLineEnd();
    return lineEnd + lineEnd + "\t\t";
}

// ---- MFC overrides -----------------------------------------------------------------------------

void AFormView::OnInitialUpdate()
{
    if (m_pRow && m_pRow->noSchema)
        GetSchemaName()->Empty();
    if (m_pRow)
        InitializeController(GetSchemaName(), GetObjectName());
    if (m_pController->GetForm())
        m_pController->SetUpListControls();
    CFormView::OnInitialUpdate();
    ViewBase::AttachContainer(this, m_viewTag);
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetNextDocumentName(CString());

    m_pOwnerElement = nullptr;
    if (m_pTreeElement)
    {
        if (m_pTreeElement->GetElementType() == m_nObjectElementType)
            m_pOwnerElement = m_pTreeElement;
        else if (ATreeHost* pHost = TarvikTreeHost())
        {
            const HTREEITEM hParent = pHost->GetWorkTree()->GetParentItem(m_pTreeElement->GetTreeItem());
            m_pOwnerElement = hParent ? pHost->GetElement(hParent) : nullptr;
        }
    }
    sizeFrameToForm();
    UpdateTitle();
}

void AFormView::sizeFrameToForm()
{
    auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame());
    if (!pFrame)
        return;
    m_bHasMainToolBar = pFrame->HasMainToolBar();
    m_bSplitFrame = pFrame->IsSplitFrame();
    m_bTabFrame = pFrame->IsTabChildFrame();
    const CSize total = GetTotalSize();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    pFrame->GetWindowPlacement(&placement);
    RECT& rc = placement.rcNormalPosition;
    rc.right = rc.left + total.cx + kFrameExtraWidth;
    rc.bottom = rc.top + total.cy + kFrameExtraHeight;
    if (m_bHasMainToolBar)
        rc.bottom += kMainToolBarHeight;
    if (m_bSplitFrame)
        rc.bottom *= 2; // frames open at the top-left corner: room for the lower pane
    if (m_bTabFrame)
    {
        rc.bottom += kTabExtraHeight;
        rc.right += kTabExtraWidth;
    }
    pFrame->SetWindowPlacement(&placement);
    pFrame->RecalcLayout();
    m_rememberedFrameSize = CSize(rc.right - rc.left, rc.bottom - rc.top);
    m_bPlacementRemembered = TRUE;
}

void AFormView::OnUpdate(CView*, LPARAM, CObject*)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    BOOL bOk = TRUE;
    if (m_pController->GetForm())
    {
        m_pController->PrepareControls();
        m_pController->ResetControls();
        CString empty;
        bOk = m_bAlterMode ? LoadData(&m_strSchema, &m_strObjectName) : EnableControls(&m_strSchema, &empty);
    }
    util.SetCursor(IDC_ARROW);
    if (bOk)
        UpdateData(FALSE);
}

void AFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // Every object form shares one help context in the main frame (its own F1 uses the form's
    // help id); it stays while the frame's "Show DDL" tab is shown.
    ViewBase::SetMainHelpContext(kFormHelpContext);
    if (bActivate && pActivateView == this && pDeactiveView != this && m_bPlacementRemembered)
    {
        if (CFrameWnd* pFrame = GetParentFrame())
        {
            CRect rect;
            pFrame->GetWindowRect(&rect);
            if (CWnd* pParent = pFrame->GetParent())
                pParent->ScreenToClient(&rect);
            pFrame->SetWindowPos(nullptr, rect.left, rect.top, m_rememberedFrameSize.cx,
                                 m_rememberedFrameSize.cy, SWP_NOZORDER | SWP_NOACTIVATE);
            pFrame->RecalcLayout();
        }
    }
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

BOOL AFormView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (AMainFrameServices* pMain = mainFrame())
        pMain->SetSaveObjectEnabled(TRUE);
    return CFormView::OnCommand(wParam, lParam);
}

BOOL AFormView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CFormView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (pHandlerInfo || nID == 0)
        return FALSE;
    if (nCode == BN_CLICKED)
        return m_pController && m_pController->MovePairItems(static_cast<int>(nID));
    if (!m_pRow || nCode != CBN_SELCHANGE)
        return FALSE;
    if (static_cast<int>(nID) == m_pRow->schemaCombo && m_pRow->refillOnSchema)
    {
        RefillControl(m_pRow->refillOnSchema);
        return TRUE;
    }
    if (static_cast<int>(nID) == m_pRow->nameCombo && m_pRow->reloadOnName)
    {
        ReloadObject(nullptr, nullptr);
        return TRUE;
    }
    return FALSE;
}

BOOL AFormView::PreTranslateMessage(MSG* pMsg)
{
    if (ViewBase::ProcessAdaptorKey(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYF1)
        return TRUE;
    return CFormView::PreTranslateMessage(pMsg);
}

void AFormView::restoreParentFrame()
{
    auto* pFrame = dynamic_cast<CMDIChildWnd*>(GetParentFrame());
    if (pFrame && pFrame->GetSafeHwnd() && pFrame->IsZoomed())
        pFrame->ShowWindow(SW_RESTORE);
}

BOOL AFormView::DestroyWindow()
{
    restoreParentFrame();
    return CFormView::DestroyWindow();
}

// ---- Commands ----------------------------------------------------------------------------------

int AFormView::helpIdOfControl(int nControlId, BOOL* pFound)
{
    *pFound = FALSE;
    const DWORD* pTable = GetHelpIDs();
    if (!pTable)
        return 0;
    for (const DWORD* p = pTable; p[0] != 0 || p[1] != 0; p += 2)
    {
        if (static_cast<int>(p[0]) == nControlId)
        {
            *pFound = TRUE;
            return static_cast<int>(p[1]);
        }
    }
    return 0;
}

BOOL AFormView::OnHelpInfo(HELPINFO* pHelpInfo)
{
    const int nControlId = pHelpInfo ? pHelpInfo->iCtrlId : 0;
    BOOL bFound = FALSE;
    const int nHelpId = helpIdOfControl(nControlId, &bFound);
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp && pApp->IsShowHelpId())
    {
        if (bFound)
        {
            CString text;
            text.Format(LoadText(kShowHelpId), nHelpId);
            AUtil().ShowInformation(text);
        }
        else
            AUtil().ShowInformation(LoadText(kNoHelpId));
    }
    CWinApp* pWinApp = AfxGetApp();
    LPCTSTR helpFile = pWinApp && pWinApp->m_pszHelpFilePath ? pWinApp->m_pszHelpFilePath : "";
    ::HtmlHelp(::GetDesktopWindow(), helpFile, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(nHelpId));
    return TRUE;
}

void AFormView::OnContextHelp()
{
    if (!GetHelpIDs())
        return;
    SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP);
}

void AFormView::OnFormHelp()
{
    ViewBase::ShowHelp(this, m_nHelpId);
}

void AFormView::OnCloseThroughDocument()
{
    ViewBase::CloseThroughDocument(this);
}

void AFormView::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void AFormView::OnUpdateAlwaysDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void AFormView::OnMButtonDown(UINT nFlags, CPoint point)
{
    if (!ViewBase::StartPanning(this, nFlags))
        CFormView::OnMButtonDown(nFlags, point);
}

void AFormView::OnSaveNothing() {}

void AFormView::OnSaveObject()
{
    SaveObject();
}

void AFormView::OnUpdateSaveObject(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSaveable && (!m_bAlterMode || m_bAlterable));
}

BOOL AFormView::OnEditCommand(UINT nID)
{
    CWnd* pFocus = GetFocus();
    if (pFocus && IsChild(pFocus) && pFocus->GetDlgCtrlID() > 0)
        pFocus->SendMessage(WM_COMMAND, nID);
    return TRUE;
}

void AFormView::OnDeleteCommand()
{
    if (CWnd* pFocus = GetFocus())
        pFocus->SendMessage(WM_KEYDOWN, VK_DELETE);
}

void AFormView::openRowEditor(BOOL bModify)
{
    CWnd* pFocus = GetFocus();
    if (!pFocus)
        return;
    const int nId = pFocus->GetDlgCtrlID();
    for (int b = 0; b < m_pController->GetBindingCount(); ++b)
    {
        AControlBinding* pBinding = m_pController->GetBinding(b);
        if (pBinding->controlId != nId)
            continue;
        if (ADialog* pDialog = pBinding->editorDialog)
        {
            pDialog->SetBinding(pBinding);
            if (bModify)
                pDialog->SetModifyMode(TRUE);
            pDialog->DoModal();
        }
        return;
    }
}

void AFormView::OnListAdd()
{
    openRowEditor(FALSE);
}

void AFormView::OnListEdit()
{
    openRowEditor(TRUE);
}

void AFormView::OnListRemove() {}

void AFormView::OnDestroy()
{
    restoreParentFrame();
    CFormView::OnDestroy();
}

void AFormView::OnClose()
{
    restoreParentFrame();
    CFormView::OnClose();
}

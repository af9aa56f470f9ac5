// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the node kit's set-up from a class's row (and of a node made by its class
// name, NewNodeOfClass, and AUtil::CreateElementByClassName) and the connection root of the kit:
// its stored parameters, login or reconnect on insert, label and numbering, "Try to reconnect" and
// the connection it owns. ATreeElement's virtual operations call these when the class's row is a
// connection root's.
#include "Tree/ATreeElement.h"

#include "Services/AMainFrameServices.h"
#include "Windows/AClassRegistrar.h"
#include "Services/ATarvikAppServices.h"
#include "AWorkTree.h"
#include "Connection/AConnection.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ALoginDlg.h"
#include "Services/ATreeHost.h"

#include "core/Diagnostics.h"
#include "core/FileNames.h"

#include <algorithm>
#include <memory>

namespace
{
// Set while NewNodeOfClass makes a node whose parameters it stores next: the constructor's
// InitializeNode then leaves the class's initialisation to NewNodeOfClass, which runs it once the
// parameters are there (the user-interface thread makes the nodes).
bool s_bParametersFollow = false;

BOOL IsLoadingProject()
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    return pWorkBar && pWorkBar->IsLoadingProject();
}
} // namespace

// ---- Set-up ----

void ATreeElement::InitializeNode(const ATreeNodeRow& row, std::initializer_list<const CString*> values)
{
    InitializeValues(row, values.begin(), static_cast<int>(values.size()));
}

void ATreeElement::InitializeFromArguments(const ATreeNodeRow& row,
                                           std::initializer_list<const CString*> arguments)
{
    // The arguments in the order of the stored parameters, as many as the row stores.
    const CString* values[ATreeRowList::kMax] = {};
    const int nValues = std::min(row.nParameters, ATreeRowList::kMax);
    int nArgument = 0;
    for (const CString* pArgument : arguments)
    {
        const int nPosition = row.arguments.GetCount() == 0          ? nArgument
                              : nArgument < row.arguments.GetCount() ? row.arguments[nArgument]
                                                                     : ATreeNodeRow::kNone;
        if (nPosition >= 0 && nPosition < nValues)
            values[nPosition] = pArgument;
        ++nArgument;
    }
    InitializeValues(row, values, nValues);
}

void ATreeElement::InitializeValues(const ATreeNodeRow& row, const CString* const* ppValues, int nValues)
{
    // Only the node NewNodeOfClass makes (whose constructor sets up first) leaves it out.
    const bool bParametersFollow = s_bParametersFollow;
    s_bParametersFollow = false;
    m_pNodeRow = &row;
    SetConstantClassName(row.pszClassName);
    BOOL bComplete = nValues > 0;
    for (int i = 0; i < nValues && i < row.nRequiredParameters; ++i)
        if (ppValues[i] == nullptr)
            bComplete = FALSE;
    if (bComplete)
        for (int i = 0; i < nValues; ++i)
            SetStoredStringParameter(ppValues[i] ? *ppValues[i] : CString(), i);
    if (row.nSecretParameter != ATreeNodeRow::kNone)
        SetStoredParameterSecret(row.nSecretParameter);
    if (row.IsConnectionRoot() && row.root.bTraced)
        Trace(CString(row.pszClassName) + "::" + row.pszClassName + " -> Start Constructor");
    if (!bParametersFollow)
        InitializeClass(nullptr);
    if (row.IsConnectionRoot() && row.root.bTraced)
        Trace(CString(row.pszClassName) + "::" + row.pszClassName + " -> End Constructor");
    // A family may leave a folder read from a project to the filter (its first value not given).
    const BOOL bReadFolder = m_pFamily->bProjectFoldersFiltered && !row.IsConnectionRoot() && nValues > 0 &&
                             ppValues[0] == nullptr;
    SetRootElement(row.bFolder && !bReadFolder);
}

ATreeElement* AUtil::CreateElementByClassName(const CString& strClassName)
{
    CRuntimeClass* pClass = nullptr;
    if (strClassName.IsEmpty() || !AClassRegistrar::LookupNodeClass(strClassName, pClass))
        return nullptr;
    CObject* pObject = pClass->CreateObject();
    auto* pElement = dynamic_cast<ATreeElement*>(pObject);
    // A class registered by mistake that is no tree node is not handed out as one.
    if (pElement == nullptr)
        delete pObject;
    return pElement;
}

ATreeElement* AUtil::CreateElementByClassName(LPCTSTR lpszClassName)
{
    return CreateElementByClassName(CString(lpszClassName ? lpszClassName : ""));
}

ATreeElement* ATreeElement::NewNodeOfClass(const char* pszClassName, const ATreeRowList& parameters,
                                           const CatalogueRow* pRow, BOOL bUpToOwnCount)
{
    // A listing folder makes one class for each of its rows: the class of the last name asked for
    // is kept (the names are the rows' constant texts, so the same name is the same pointer).
    // Its objects are all of one type: once a cast found a node in one, the others are nodes too.
    static const char* s_pszLastName = nullptr;
    static CRuntimeClass* s_pLastClass = nullptr;
    static bool s_bLastIsNode = false;
    CRuntimeClass* pClass = nullptr;
    if (pszClassName != nullptr && pszClassName == s_pszLastName)
        pClass = s_pLastClass;
    else
    {
        SOFT_ASSERT(pszClassName && AClassRegistrar::LookupNodeClass(pszClassName, pClass), return nullptr);
        s_pszLastName = pszClassName;
        s_pLastClass = pClass;
        s_bLastIsNode = false;
    }
    // The constructor without arguments leaves the initialisation to the parameters that follow.
    s_bParametersFollow = parameters.GetCount() > 0;
    CObject* pObject = pClass->CreateObject();
    s_bParametersFollow = false;
    ATreeElement* pNode = nullptr;
    if (pObject && s_bLastIsNode)
        pNode = static_cast<ATreeElement*>(pObject);
    else
        s_bLastIsNode = (pNode = dynamic_cast<ATreeElement*>(pObject)) != nullptr;
    SOFT_ASSERT(pNode, delete pObject; return nullptr);
    if (parameters.GetCount() == 0)
        return pNode; // the constructor without arguments made it whole
    int nParameters = parameters.GetCount();
    if (bUpToOwnCount)
        nParameters = std::min(nParameters, pNode->m_pNodeRow ? pNode->m_pNodeRow->nParameters : 0);
    if (pNode->m_pszConstantClassName != pszClassName) // most constructors set the name already
        pNode->SetConstantClassName(pszClassName);
    if (nParameters == 0)
    {
        pNode->InitializeClass(nullptr); // left out by the constructor
        return pNode;
    }
    // Room for every parameter at once, rather than growing by each.
    pNode->StoreParameter(CString(), nParameters - 1);
    // As the constructor with names: the parameters, then the class's initialisation without array
    // (once: the constructor's was left out).
    for (int i = 0; i < nParameters; ++i)
    {
        const int nSource = parameters[i];
        CString& value = pNode->m_storedParameters[i]; // each value copied once
        if (ATreeNodeRow::IsValue(nSource))
            value = RowValue(ATreeNodeRow::ValueIndex(nSource));
        else if (ATreeNodeRow::IsOwn(nSource))
        {
            const int nOwn = ATreeNodeRow::OwnParameter(nSource);
            if (nOwn >= 0 && nOwn < m_storedParameters.GetSize())
                value = m_storedParameters[nOwn];
        }
        else if (pRow && nSource >= 0 && static_cast<size_t>(nSource) < pRow->size())
            value = (*pRow)[static_cast<size_t>(nSource)];
    }
    pNode->InitializeClass(nullptr);
    return pNode;
}

CString ATreeElement::BuildLabel()
{
    if (m_pNodeRow == nullptr || m_pNodeRow->nLabel == 0)
        return GetName();
    // Each "%s" of the label's string takes the next part.
    const CString format = AfxLoadText(m_pNodeRow->nLabel);
    CString label;
    int nPart = 0;
    for (const char* p = format; *p; ++p)
    {
        if (p[0] == '%' && p[1] == 's')
        {
            if (nPart < 4)
                label += LabelText(m_pNodeRow->labelParts[nPart++]);
            ++p;
            continue;
        }
        label += *p;
    }
    ATreeHost* pWorkBar = WorkBar();
    const BOOL bNumbered = IsConnectionRoot() && m_pNodeRow->root.bNumberedLabel;
    const int nSame = bNumbered && pWorkBar ? pWorkBar->CountSameLabels(label) : 0;
    if (nSame == 0)
        return label;
    CString numbered;
    numbered.Format("%s - %i", label.GetString(), nSame + 1);
    return numbered;
}

CString ATreeElement::LabelText(const ATreeNodeRow::LabelPart& part) const
{
    CString text = StoredValue(part.nParameter);
    if (text.IsEmpty() && (part.nFlags & ATreeNodeRow::kEmptyWhenNone))
        return text;
    const CString defaultText =
        part.nDefaultId ? AfxLoadText(part.nDefaultId) : CString(part.pszDefault ? part.pszDefault : "");
    const BOOL bDefault = text.IsEmpty();
    if (bDefault)
        text = defaultText;
    if (!bDefault || (part.nFlags & ATreeNodeRow::kDefaultChanged))
    {
        if (part.nFlags & ATreeNodeRow::kFileName)
            text = AfxFileNameOf(text);
        if (part.nFlags & ATreeNodeRow::kUpperCase)
            text.MakeUpper();
    }
    if (part.nPrefixWordId)
        return AfxLoadText(part.nPrefixWordId) + " " + text;
    return CString(part.pszPrefix ? part.pszPrefix : "") + text;
}

BOOL ATreeElement::PrepareRoot(AWorkTree* pTree, ATreeElement* pParent)
{
    (void)pTree;
    (void)pParent;
    return TRUE;
}

CString ATreeElement::RowValue(int nValue)
{
    (void)nValue;
    return CString();
}

// ---- The connection root ----

void ATreeElement::TraceRoot(const char* pszWhat)
{
    if (m_pNodeRow->root.bTraced)
        Trace(CString(m_pNodeRow->pszClassName) + "::Create -> " + pszWhat);
}

void ATreeElement::SetRootConnection(AConnection* pConnection)
{
    // Texts the row names come from the stored parameters; the others stay as they are.
    CString texts[5];
    const CString* pTexts[5] = {};
    for (int i = 0; i < 5; ++i)
    {
        const int nParameter = m_pNodeRow->root.anConnectionTexts[i];
        if (nParameter == ATreeNodeRow::kKeep)
            continue;
        texts[i] = StoredValue(nParameter);
        pTexts[i] = &texts[i];
    }
    SetConnection(pConnection, pTexts[0], pTexts[1], pTexts[2], pTexts[3], pTexts[4]);
}

namespace
{
ATreeElement::ConnectionClosingHook s_pfnConnectionClosing = nullptr;
} // namespace

void ATreeElement::SetConnectionClosingHook(ConnectionClosingHook pfnHook)
{
    s_pfnConnectionClosing = pfnHook;
}

void ATreeElement::ReleaseOwnedConnection()
{
    if (IsClone() || !m_bOwnsConnection)
        return;
    if (AConnection* pConnection = GetConnection())
    {
        // Scripts' cursors on it close with the next call of the script.
        if (s_pfnConnectionClosing)
            s_pfnConnectionClosing(pConnection);
        pConnection->disconnect();
        delete pConnection;
    }
    m_bOwnsConnection = FALSE;
    SetConnection(nullptr);
}

void ATreeElement::InsertUnconnected(AWorkTree* pTree, ATreeElement* pParent, const CString& strLabel)
{
    // Only a project keeps a node without connection; a new connection leaves nothing behind.
    if (pTree == nullptr || !IsLoadingProject())
        return;
    SetName(strLabel);
    Create(pTree, strLabel, m_pNodeRow->root.nUnconnectedIconId, m_pNodeRow->root.nUnconnectedImage, pParent);
}

AConnection* ATreeElement::ConnectFailed(AConnection& connection, BOOL bShowError, CString& strOutput,
                                         const CString& strError)
{
    if (bShowError)
        connection.display_error();
    else
        strOutput = strError;
    return nullptr;
}

BOOL ATreeElement::ConnectStoredParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsertOnFailure)
{
    SOFT_ASSERT(IsConnectionRoot(), return FALSE);
    AUtil util;
    util.SetCursor(IDC_WAIT);
    const BOOL bLoading = IsLoadingProject();
    // Every stored parameter exists before the connect takes their texts.
    if (m_pNodeRow->nParameters > 0)
        StoredSlot(m_pNodeRow->nParameters - 1);
    CString strOutput;
    AConnection* pConnection =
        m_pNodeRow->root.pfnConnect ? m_pNodeRow->root.pfnConnect(*this, !bLoading, strOutput) : nullptr;
    util.SetCursor(IDC_ARROW);
    if (pConnection == nullptr)
    {
        // While a project loads the node stays, without connection, and the output bar says why.
        if (bLoading && bInsertOnFailure)
        {
            InsertUnconnected(pTree, pParent, BuildLabel());
            if (!strOutput.IsEmpty())
                ShowOutputText(strOutput);
        }
        return FALSE;
    }
    ReleaseOwnedConnection();
    SetRootConnection(pConnection);
    m_bOwnsConnection = TRUE;
    return TRUE;
}

BOOL ATreeElement::LoginRoot()
{
    SOFT_ASSERT(m_pNodeRow->root.pfnNewLogin, return FALSE);
    std::unique_ptr<ALoginDlg> pDialog(m_pNodeRow->root.pfnNewLogin());
    if (pDialog->DoModal() != IDOK || pDialog->GetConnection() == nullptr)
        return FALSE;
    TraceRoot("Now create root element");
    AUtil().SetCursor(IDC_WAIT);
    // The login's values stand in the order of the root's stored parameters.
    for (int i = 0; i < m_pNodeRow->nParameters; ++i)
        SetStoredStringParameter(pDialog->GetValue(i), i);
    m_bHasStoredParameters = TRUE;
    m_eParameterSource = ParameterSource::Login;
    TraceRoot("Parameter saved");
    SetRootConnection(pDialog->TakeConnection());
    m_bOwnsConnection = TRUE;
    return TRUE;
}

BOOL ATreeElement::InsertRoot(AWorkTree* pTree, ATreeElement* pParent)
{
    const ATreeNodeRow::Root& root = m_pNodeRow->root;
    TraceRoot("Start Create");
    if (!IsClone())
    {
        const BOOL bConnected =
            m_bHasStoredParameters ? ConnectStoredParameters(pTree, pParent, TRUE) : LoginRoot();
        if (!bConnected)
            return FALSE;
    }
    AUtil util;
    if (!PrepareRoot(pTree, pParent))
    {
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    // A clone keeps the item text of the node it copies.
    const CString label = IsClone() && !GetName().IsEmpty() ? GetName() : BuildLabel();
    SetName(label);
    SetRootConnection(GetConnection());
    const BOOL bCreated = Create(pTree, label, m_pNodeRow->nIconId, m_pNodeRow->nImage, pParent);
    if (bCreated)
    {
        TraceRoot("Insert Dummy element");
        InsertDummyElement(nullptr);
    }
    util.SetCursor(IDC_ARROW);
    if (!bCreated)
        return FALSE;
    if (root.bUpdateMainTitle)
        util.UpdateMainTitle();
    TraceRoot("End Create");
    return TRUE;
}

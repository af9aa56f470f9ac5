// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the node kit's listing folder. Its row's catalogue SELECT counts and lists
// its children, one child of the row's class per catalogue row; the rows come from a reader the
// caller hands in (a cursor on this thread, or a worker that reads them for the user-interface
// thread), and the nodes are made here, on the user-interface thread, in row order.
#include "ATreeElement.h"

#include "AClassRegistrar.h"
#include "AWorkTree.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AKitServices.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "core/Diagnostics.h"

#include <cstdlib>
#include <memory>

namespace
{
constexpr int kBufferSize = 4096;

// The inside of a text literal: single quotes doubled.
CString LiteralInside(const CString& value)
{
    CString text = value;
    text.Replace("'", "''");
    return text;
}

// Counting asks the server only with CheckChild "1", outside project reading.
bool CountingAllowed()
{
    APreferenceStore* pStore = AKitServices::PreferenceStore();
    if (pStore && pStore->GetSettings().m_sCheckChild != "1")
        return false;
    AWorkBarDlg* pWorkBar = AKitServices::WorkBar();
    return !(pWorkBar && pWorkBar->IsLoadingProject());
}
} // namespace

BOOL ATreeElement::ReadWithCursor(AConnection* pConnection, const CString& statement, int nColumns,
                                  const CatalogueRowSink& sink, CString& error)
{
    if (pConnection == nullptr)
        return FALSE;
    CString text = statement;
    std::unique_ptr<ACursor> pCursor(AUtil().CreateCursor(pConnection, &text, 0));
    if (pCursor == nullptr)
        return FALSE;
    std::vector<CString> buffers(static_cast<size_t>(nColumns > 0 ? nColumns : 1), CString(' ', kBufferSize));
    for (CString& buffer : buffers)
        pCursor->describeSelect(pConnection, &buffer);
    if (pCursor->execute(0) != 0)
    {
        const CString* pText = pCursor->GetErrorText();
        error = pText ? *pText : CString();
        pCursor->display_error(); // errors are not shown: the trace gets it
        pCursor->close();
        return FALSE;
    }
    while (pCursor->fetch() == 0)
        if (!sink(buffers))
            break;
    pCursor->close();
    return TRUE;
}

CString ATreeElement::CatalogueStatement(const char* pszFormat)
{
    SOFT_ASSERT(m_pNodeRow && m_pNodeRow->IsListingFolder() && pszFormat, return CString());
    const ATreeNodeRow::Expansion& expansion = m_pNodeRow->expansion;
    // Each "%s" takes the next fill; nothing else of the text is read as a format.
    CString statement;
    int nFill = 0;
    for (const char* p = pszFormat; *p; ++p)
    {
        if (p[0] == '%' && p[1] == 's')
        {
            const CString value =
                nFill < expansion.fill.GetCount() ? StoredValue(expansion.fill[nFill]) : CString();
            ++nFill;
            statement += expansion.pfnFill ? expansion.pfnFill(GetConnection(), value) : LiteralInside(value);
            ++p;
            continue;
        }
        statement += *p;
    }
    return statement;
}

int ATreeElement::CountFromCatalogue(const CatalogueReader& read)
{
    SOFT_ASSERT(m_pNodeRow && m_pNodeRow->IsListingFolder(), return -1);
    const ATreeNodeRow::Expansion& expansion = m_pNodeRow->expansion;
    if (!CountingAllowed() || IsFilterActive())
        return -1;
    const BOOL bCountStatement = expansion.pszCount != nullptr;
    if (!bCountStatement && !(expansion.bCountListRows && expansion.pszList))
        return -1;
    const CString statement = CatalogueStatement(bCountStatement ? expansion.pszCount : expansion.pszList);
    int nRows = 0;
    CString first, error;
    const BOOL bRead = read(
        GetConnection(), statement, bCountStatement ? 1 : expansion.nColumns,
        [&](const CatalogueRow& row)
        {
            if (nRows++ == 0 && !row.empty())
                first = row[0];
            return true;
        },
        error);
    // A count that cannot be read tells nothing: the folder stays expandable, without a count.
    if (!bRead)
        return -1;
    if (!bCountStatement)
        return nRows;
    first.Trim();
    return std::atoi(first);
}

ATreeElement* ATreeElement::NewChild(const ATreeNodeRow::Expansion& expansion, const CatalogueRow& row)
{
    CRuntimeClass* pClass = nullptr;
    SOFT_ASSERT(expansion.pszChildClass && AClassRegistrar::LookupNodeClass(expansion.pszChildClass, pClass),
                return nullptr);
    CObject* pObject = pClass->CreateObject();
    auto* pChild = dynamic_cast<ATreeElement*>(pObject);
    SOFT_ASSERT(pChild, delete pObject; return nullptr);
    pChild->SetClassName(expansion.pszChildClass);
    // As the constructor with names: the parameters, then the class's initialisation without array.
    for (int i = 0; i < expansion.childParameters.GetCount(); ++i)
    {
        const int nSource = expansion.childParameters[i];
        CString value;
        if (ATreeNodeRow::IsOwn(nSource))
            value = StoredValue(ATreeNodeRow::OwnParameter(nSource));
        else if (nSource >= 0 && static_cast<size_t>(nSource) < row.size())
            value = row[static_cast<size_t>(nSource)];
        pChild->SetStoredStringParameter(value, i);
    }
    pChild->InitializeClass(nullptr);
    if (expansion.nNameColumn >= 0 && static_cast<size_t>(expansion.nNameColumn) < row.size())
        pChild->SetName(row[static_cast<size_t>(expansion.nNameColumn)]);
    return pChild;
}

BOOL ATreeElement::ExpandFromCatalogue(const CatalogueReader& read)
{
    SOFT_ASSERT(m_pNodeRow && m_pNodeRow->IsListingFolder(), return FALSE);
    const ATreeNodeRow::Expansion& expansion = m_pNodeRow->expansion;
    AUtil util;
    AConnection* pConnection = GetConnection();
    if (!util.IsConnected() || pConnection == nullptr || pConnection->CheckBusy())
        return TRUE;
    util.SetCursor(IDC_WAIT);
    if (m_pTreeCtrl && m_hTreeItem)
        m_pTreeCtrl->SelectItem(m_hTreeItem);
    AWorkBarDlg* pWorkBar = WorkBar();
    ATreeElement* pActive = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    if (m_bChildrenLoaded || pActive == nullptr)
    {
        SortChildren(this, TRUE);
        util.SetCursor(IDC_ARROW);
        return TRUE;
    }
    DeleteDummyElement();
    if (pWorkBar->IsLoadingProject())
    {
        // The project reader inserts the saved children itself.
        m_bChildrenLoaded = TRUE;
        SortChildren(this, TRUE);
        util.SetCursor(IDC_ARROW);
        return TRUE;
    }
    BOOL bCanceled = FALSE;
    CString error;
    const BOOL bRead = read(
        pConnection, CatalogueStatement(expansion.pszList), expansion.nColumns,
        [&](const CatalogueRow& row)
        {
            if (CheckExpandCanceled(nullptr, nullptr, nullptr))
            {
                bCanceled = TRUE;
                return false;
            }
            ATreeElement* pChild = NewChild(expansion, row);
            if (pChild == nullptr)
                return true;
            if (pChild->InsertIntoTree(pWorkBar->GetWorkTree(), pActive) && pChild->GetTreeItem())
                pWorkBar->AddElement(pChild, pChild->GetTreeItem());
            else
                pChild->DeleteElement(); // hidden by the filter
            return true;
        },
        error);
    if (bCanceled)
    {
        // The cancel check left its placeholder and marked the children loaded.
        util.SetCursor(IDC_ARROW);
        return TRUE;
    }
    if (!bRead)
    {
        // Nothing of a failed list stays: the children made so far go, a placeholder names the
        // server's text, and the next expansion tries again.
        m_bChildrenLoaded = TRUE;
        pWorkBar->RemoveElement(this, FALSE, FALSE);
        m_bChildrenLoaded = FALSE;
        m_hDummyItem = nullptr;
        InsertDummyElement(&error);
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    m_bChildrenLoaded = TRUE;
    SortChildren(this, TRUE);
    util.SetCursor(IDC_ARROW);
    return TRUE;
}

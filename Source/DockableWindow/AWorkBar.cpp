// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the item records and parameter blocks of project files, written from and read into
// the work tree (layout in AWorkBar.h).
#include "DockableWindow/AWorkBar.h"

#include "Windows/AStatusBar.h"
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/TraceLog.h"

#include "core/Diagnostics.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

const char AWorkBar::kSignature[kSignatureLength] = {'\x10', '\x34', '\x12', '\xAA', '\x56',
                                                     '\x88', '\x10', '\x33', '\x20', '\x76'};
const char AWorkBar::kSeparator[2] = {'\x01', '\x02'};
const char AWorkBar::kEnd[2] = {'\x03', '\x04'};

namespace
{
void Trace(LPCTSTR text)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp && pApp->IsTraceActive())
        TraceLog(text);
}

CString Trimmed(const std::string& text)
{
    CString result(text);
    result.Trim();
    return result;
}

// The level of a record: the number in its first four bytes.
int LevelOf(const std::string& record)
{
    return std::atoi(record.substr(0, 4).c_str());
}

// The separators of an item record are where the layout puts them.
bool IsItemRecord(const std::string& record)
{
    return record.size() == AWorkBar::kItemWidth && record[4] == '-' && record[6] == '-' &&
           record[8] == '-' && record[29] == '-' && record[36] == ',' && record[137] == ',';
}
} // namespace

// ---- Stream ----

int AWorkBar::Stream::Read(size_t nBytes, std::string& out)
{
    out.clear();
    if (pos >= data.size())
        return 0;
    if (data.size() - pos < nBytes)
    {
        pos = data.size();
        return -1;
    }
    out.assign(data, pos, nBytes);
    pos += nBytes;
    return 1;
}

BOOL AWorkBar::Stream::Put(const CString& text, int nWidth)
{
    const int nLength = text.GetLength();
    if (nLength > nWidth)
        return FALSE;
    data.append(static_cast<size_t>(nWidth - nLength), ' ');
    data.append(text.str());
    return TRUE;
}

// ---- The recursion ----

AWorkBar::AWorkBar(AWorkBarDlg* pWorkBar) : m_pWorkBar(pWorkBar)
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (pFrame && pFrame->GetWorkBarDlg() == pWorkBar && pFrame->GetStatusBar()->GetSafeHwnd())
        m_pStatusBar = pFrame->GetStatusBar();
}

void AWorkBar::SetTooLong(const CString& strWhat, int nWidth)
{
    m_strTooLong = strWhat;
    m_nTooLongWidth = nWidth;
}

int AWorkBar::PutOrGetAllElementsIntoProjectFile(int nMode, int& nLevel, AWorkTree* pTree, HTREEITEM hParent,
                                                 Stream& file, CString* pLookahead, int& nCreate,
                                                 CString& strSkipLevel)
{
    SOFT_ASSERT(m_pWorkBar && pTree, return 0);
    if (nMode == 0)
        return PutElements(nLevel, pTree, hParent, file);
    return GetElements(nLevel, pTree, hParent, file, pLookahead, nCreate, strSkipLevel);
}

int AWorkBar::PutElements(int& nLevel, AWorkTree* pTree, HTREEITEM hParent, Stream& file)
{
    ++nLevel;
    for (HTREEITEM hItem = pTree->GetChildItem(hParent); hItem; hItem = pTree->GetNextSiblingItem(hItem))
    {
        ATreeElement* pNode = m_pWorkBar->GetElement(hItem);
        // A placeholder or error item has no node and is not part of the project.
        if (pNode == nullptr)
            continue;
        const int nExpanded = (pTree->GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) ? 1 : 0;
        CString strItemId;
        if (pNode->IsClone())
        {
            if (ATreeElement* pRoot = m_pWorkBar->FindRootByConnection(pNode->GetConnection()))
                strItemId.Format("%I64d",
                                 static_cast<long long>(reinterpret_cast<intptr_t>(pRoot->GetTreeItem())));
        }
        else
            strItemId.Format("%I64d", static_cast<long long>(reinterpret_cast<intptr_t>(hItem)));
        const CString strLabel = pTree->GetItemText(hItem);
        CString strClass = pNode->GetClassName();
        if (strClass.IsEmpty() && pNode->GetRuntimeClass())
            strClass = pNode->GetRuntimeClass()->m_lpszClassName;
        // Fields wider than their slots would shift every later record: refused.
        if (strLabel.GetLength() > kTextWidth || strClass.GetLength() > kTextWidth ||
            strItemId.GetLength() > kItemIdWidth)
        {
            SetTooLong(strLabel, strItemId.GetLength() > kItemIdWidth ? int(kItemIdWidth) : int(kTextWidth));
            return 0;
        }
        CString strRecord;
        strRecord.Format("%04i-%i-%i-%20s-%06i,%100s,%100s", nLevel, nExpanded, pNode->IsClone() ? 1 : 0,
                         strItemId.GetString(), m_pWorkBar->GetItemCounter(), strLabel.GetString(),
                         strClass.GetString());
        if (strRecord.GetLength() != kItemWidth)
        {
            // A level or count beyond its digits.
            SetTooLong(strLabel, kItemWidth);
            return 0;
        }
        file.data.append(strRecord.str());
        if (!PutParameters(pNode, file))
            return 0;
        if (pTree->GetChildItem(hItem) && pNode->GetChildrenLoaded() &&
            PutElements(nLevel, pTree, hItem, file) == 0)
            return 0;
    }
    --nLevel;
    return 1;
}

BOOL AWorkBar::PutParameters(ATreeElement* pNode, Stream& file)
{
    CStringArray& parameters = pNode->GetStoredParameters();
    if (parameters.GetSize() == 0)
    {
        file.PutBytes(kEnd, 2);
        return TRUE;
    }
    file.PutBytes(kSeparator, 2);
    AUtil util;
    for (INT_PTR i = 0; i < parameters.GetSize(); ++i)
    {
        const CString& value = parameters.GetAt(i);
        CString stored;
        if (pNode->IsStoredParameterSecret(int(i)))
            stored = value.IsEmpty() ? CString() : util.ScrambleText(value);
        else if (!value.IsEmpty() && value.GetLength() <= kScrambledLength)
            stored = util.ScrambleValue(value);
        else
            stored = value;
        if (!file.Put(stored, kParameterWidth))
        {
            SetTooLong(pNode->GetTreeItem() && pNode->GetTreeCtrl()
                           ? pNode->GetTreeCtrl()->GetItemText(pNode->GetTreeItem())
                           : pNode->GetName(),
                       kParameterWidth);
            return FALSE;
        }
        file.PutBytes(i + 1 < parameters.GetSize() ? kSeparator : kEnd, 2);
    }
    return TRUE;
}

BOOL AWorkBar::GetParameters(Stream& file, CStringArray& values)
{
    AUtil util;
    for (;;)
    {
        std::string field;
        if (file.Read(kParameterWidth, field) != 1)
            return FALSE;
        const CString trimmed = Trimmed(field);
        CString value, version;
        if (!util.UnscrambleValue(trimmed, value, version))
            value = trimmed; // stored as it is
        value.Trim();        // as a plain value is
        values.Add(value);
        std::string marker;
        if (file.Read(2, marker) != 1)
            return FALSE;
        if (std::memcmp(marker.data(), kEnd, 2) == 0)
            return TRUE;
        if (std::memcmp(marker.data(), kSeparator, 2) != 0)
            return FALSE;
    }
}

int AWorkBar::Fail()
{
    m_bFormatError = TRUE;
    return 0;
}

ATreeElement* AWorkBar::CreateElement(const std::string& record, AWorkTree* pTree, HTREEITEM hParent,
                                      CStringArray* pParameters, int& nCreate, CString& strSkipLevel)
{
    const CString strClass = Trimmed(record.substr(138, kTextWidth));
    ATreeElement* pParentNode = hParent ? m_pWorkBar->GetElement(hParent) : nullptr;
    ATreeElement* pNode = AUtil().CreateElementByClassName(strClass);
    if (pNode == nullptr || pParentNode == nullptr)
    {
        if (pNode)
            pNode->DeleteElement();
        Fail();
        return nullptr;
    }
    CString strTrace;
    strTrace.Format("AWorkBar::PutOrGetAllElementsIntoProjectFile -> Object %s has been created ",
                    strClass.GetString());
    Trace(strTrace);
    pNode->SetClassName(strClass);
    ++m_nLoaded;
    if (m_bOwnsProgress && m_pStatusBar)
        m_pStatusBar->SetProgressPos(m_nLoaded);

    if (pParameters)
    {
        // Secrets come in the protected form; made under another key they read empty.
        AUtil util;
        for (INT_PTR i = 0; i < pParameters->GetSize(); ++i)
            if (pNode->IsStoredParameterSecret(int(i)) && pParameters->GetAt(i).Left(5) == "TSX1:")
                pParameters->SetAt(i, util.UnscrambleText(pParameters->GetAt(i)));
        pNode->ClearError();
    }
    pNode->InitializeClass(pParameters);
    if (pNode->GetAndClearError())
    {
        pNode->DeleteElement();
        Fail();
        return nullptr;
    }
    pNode->SetName(Trimmed(record.substr(37, kTextWidth)));
    pNode->SetClone(record[7] == '1');
    const CString strItemId(record.substr(9, kItemIdWidth));
    pNode->SetProjectIndicator(&strItemId);
    nCreate = pNode->InsertIntoTree(pTree, pParentNode) ? 1 : 0;
    if (pNode->IsClone())
        m_pWorkBar->RelinkClone(pNode, FALSE);
    if (!nCreate && strSkipLevel.IsEmpty())
        strSkipLevel = Trimmed(record.substr(0, 4));
    if (pNode->GetTreeItem() == nullptr)
    {
        // Refused by the filter or failed without an item: nothing can show or own it, and its
        // saved descendants have no place either.
        pNode->DeleteElement();
        if (nCreate)
        {
            nCreate = 0;
            if (strSkipLevel.IsEmpty())
                strSkipLevel = Trimmed(record.substr(0, 4));
        }
        return nullptr;
    }
    if (pNode->IsClone())
        m_clones.push_back(pNode);
    m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
    pTree->SelectItem(pNode->GetTreeItem());
    m_pWorkBar->SetActiveElement(pNode->GetTreeItem());
    return pNode;
}

int AWorkBar::GetElements(int& nLevel, AWorkTree* pTree, HTREEITEM hParent, Stream& file, CString* pLookahead,
                          int& nCreate, CString& strSkipLevel)
{
    std::string record;
    int nRead;
    if (pLookahead && !pLookahead->IsEmpty())
    {
        record = pLookahead->str();
        nRead = 1;
    }
    else
        nRead = file.Read(kItemWidth, record);
    if (nRead < 0)
        return Fail();
    if (nLevel == 0 && nRead > 0 && record.size() == kItemWidth)
    {
        const int nCount = std::atoi(record.substr(30, 6).c_str());
        if (m_pStatusBar && !m_pStatusBar->IsProgressActive())
        {
            m_pStatusBar->BeginProgress(1, nCount > 1 ? nCount : 1);
            m_bOwnsProgress = TRUE;
        }
    }
    AUtil util;
    while (nRead > 0)
    {
        util.PumpMessages();
        if (!IsItemRecord(record))
            return Fail();
        const int nThisLevel = LevelOf(record);
        if (nThisLevel > kMaxLevel)
            return Fail();
        nLevel = nThisLevel;
        ATreeElement* pNode = nullptr;
        std::string marker;
        if (file.Read(2, marker) != 1)
            return Fail();
        CStringArray parameters;
        const bool bParameters = std::memcmp(marker.data(), kSeparator, 2) == 0;
        if (!bParameters && std::memcmp(marker.data(), kEnd, 2) != 0)
            return Fail();
        if (bParameters && !GetParameters(file, parameters))
            return Fail();
        if (nCreate)
        {
            pNode = CreateElement(record, pTree, hParent, bParameters ? &parameters : nullptr, nCreate,
                                  strSkipLevel);
            // An unknown class, a missing parent or a node missing a stored parameter.
            if (m_bFormatError)
                return 0;
        }

        std::string next;
        nRead = file.Read(kItemWidth, next);
        if (nRead < 0)
            return Fail();
        const HTREEITEM hItem = pNode ? pNode->GetTreeItem() : nullptr;
        const bool bCollapse = record[5] == '0';
        if (nRead == 0)
            break;
        const int nNextLevel = LevelOf(next);
        if (nNextLevel > kMaxLevel)
            return Fail();
        if (!nCreate && !strSkipLevel.IsEmpty() && std::atoi(strSkipLevel) >= nNextLevel)
        {
            nCreate = 1;
            strSkipLevel.Empty();
        }
        if (nNextLevel > nThisLevel)
        {
            CString lookahead(next);
            const int nResult = GetElements(nLevel, pTree, hItem, file, &lookahead, nCreate, strSkipLevel);
            if (m_bFormatError)
                return 0;
            if (hItem && bCollapse)
                pTree->Expand(hItem, TVE_COLLAPSE);
            if (nResult == 1)
            {
                nRead = 0;
                break;
            }
            if (LevelOf(lookahead.str()) == nThisLevel)
            {
                record = lookahead.str();
                nRead = 1;
                continue;
            }
            if (pLookahead == nullptr)
                return Fail(); // a record above the first level
            *pLookahead = lookahead;
            return 0;
        }
        if (nNextLevel < nThisLevel)
        {
            if (pLookahead == nullptr)
                return Fail();
            *pLookahead = CString(next);
            return 0;
        }
        record = next;
    }
    Trace("AWorkBar::PutOrGetAllElementsIntoProjectFile -> Normal end of getting projectfile");
    return 1;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tree filters: the filter's two modes and its entry list.
#include "Tree/ATreeFilterClass.h"

#include "Tree/ATreeFilterElementClass.h"

namespace
{
// The filter in force for the whole work tree.
struct ProgramFilter
{
    CString strName;
    CString strDescription;
    CObList elements{10};
    BOOL bActive = FALSE;
};

ProgramFilter& Program()
{
    static ProgramFilter filter;
    return filter;
}
} // namespace

ATreeFilterClass::ATreeFilterClass(BOOL bOwnFilter) : m_bOwnFilter(bOwnFilter != 0) {}

ATreeFilterClass::~ATreeFilterClass()
{
    // An own filter's entries go with it, loaded or not.
    if (m_bOwnFilter)
        DeleteEntries(m_elements);
    ReleaseDocument();
    ReleaseXml();
}

void ATreeFilterClass::DeleteEntries(CObList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
    {
        auto* pEntry = static_cast<ATreeFilterElementClass*>(list.GetNext(pos));
        pEntry->RemoveAllRestrictions();
        delete pEntry;
    }
    list.RemoveAll();
}

BOOL ATreeFilterClass::IsFilterActive() const
{
    return m_bOwnFilter ? m_bActive : Program().bActive;
}

void ATreeFilterClass::SetFilterActive(BOOL bActive)
{
    (m_bOwnFilter ? m_bActive : Program().bActive) = bActive;
}

CObList* ATreeFilterClass::GetElements()
{
    return m_bOwnFilter ? &m_elements : &Program().elements;
}

const CObList* ATreeFilterClass::PeekElements() const
{
    return m_bOwnFilter ? &m_elements : &Program().elements;
}

const CString& ATreeFilterClass::GetFilterName() const
{
    return m_bOwnFilter ? m_strName : Program().strName;
}

void ATreeFilterClass::SetFilterName(const CString& strName)
{
    (m_bOwnFilter ? m_strName : Program().strName) = strName;
}

const CString& ATreeFilterClass::GetDescription() const
{
    return m_bOwnFilter ? m_strDescription : Program().strDescription;
}

void ATreeFilterClass::SetDescription(const CString& strDescription)
{
    (m_bOwnFilter ? m_strDescription : Program().strDescription) = strDescription;
}

void ATreeFilterClass::RemoveAllElements()
{
    if (!IsFilterActive())
        return;
    ReleaseDocument();
    DeleteEntries(*GetElements());
    SetFilterActive(FALSE);
}

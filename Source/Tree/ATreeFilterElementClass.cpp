// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tree filters: an entry's restriction list.
#include "Tree/ATreeFilterElementClass.h"

#include "Tree/ATreeFilterElementRestrictionClass.h"

IMPLEMENT_DYNAMIC(ATreeFilterElementClass, CObject)

ATreeFilterElementClass::ATreeFilterElementClass(BOOL bOwnFilter) : m_bOwnFilter(bOwnFilter) {}

ATreeFilterElementClass::~ATreeFilterElementClass() = default;

void ATreeFilterElementClass::RemoveAllRestrictions()
{
    CObList* pList = GetRestrictions();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        delete static_cast<ATreeFilterElementRestrictionClass*>(pList->GetNext(pos));
    pList->RemoveAll();
}

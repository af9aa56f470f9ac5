// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: a node's stored parameters, the values the project file writes for the
// node and hands back through InitializeClass, with the secret mark of each position.
#include "Tree/ATreeElement.h"

#include "core/Diagnostics.h"

#include <cctype>
#include <climits>

namespace
{
// The leading decimal number of the text: blanks, an optional sign, digits; 0 without digits.
int LeadingNumber(const CString& text)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool bNegative = false;
    if (*p == '+' || *p == '-')
        bNegative = *p++ == '-';
    long long nValue = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
    {
        nValue = nValue * 10 + (*p - '0');
        if (nValue > static_cast<long long>(INT_MAX) + 1)
            nValue = static_cast<long long>(INT_MAX) + 1; // saturate; the digits go on
    }
    if (bNegative)
        nValue = -nValue;
    if (nValue > INT_MAX)
        return INT_MAX;
    return static_cast<int>(nValue < INT_MIN ? INT_MIN : nValue);
}
// The decimal digits of a number (blanks around it dropped); "" for anything else.
CString DigitsOnly(const CString& text)
{
    CString number = text;
    number.Trim();
    for (const char* p = number; *p; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return CString();
    return number;
}

// The leading decimal number as text.
CString LeadingNumberText(const CString& text)
{
    CString number;
    number.Format("%i", LeadingNumber(text));
    return number;
}
} // namespace

void ATreeElement::StoreParameter(const CString& strValue, int nPosition)
{
    SOFT_ASSERT(nPosition >= 0, return );
    // Only the positions marked secret need a flag (the flags are read within their bounds).
    m_storedParameters.SetAtGrow(nPosition, strValue);
}

BOOL ATreeElement::IsInside(int nPosition)
{
    if (nPosition >= 0 && nPosition < m_storedParameters.GetSize())
        return TRUE;
    m_bError = TRUE;
    return FALSE;
}

void ATreeElement::SetStoredStringParameter(const CString& strValue, int nPosition)
{
    StoreParameter(strValue, nPosition);
}

void ATreeElement::SetStoredStringParameter(const CString* pValue, int nPosition)
{
    SOFT_ASSERT(pValue, return );
    StoreParameter(*pValue, nPosition);
}

void ATreeElement::SetStoredBoolParameter(BOOL bValue, int nPosition)
{
    StoreParameter(bValue ? "TRUE" : "FALSE", nPosition);
}

void ATreeElement::SetStoredIntParameter(int nValue, int nPosition)
{
    CString strValue;
    strValue.Format("%i", nValue);
    StoreParameter(strValue, nPosition);
}

CString ATreeElement::GetStoredStringParameter(int nPosition)
{
    if (IsInside(nPosition))
        return m_storedParameters.GetAt(nPosition);
    Trace("Return ATreeElement::GetStoredStringParameter m_bError = TRUE");
    return CString();
}

CString* ATreeElement::StoredSlot(int nPosition)
{
    SOFT_ASSERT(nPosition >= 0, return nullptr);
    if (nPosition >= m_storedParameters.GetSize())
        StoreParameter(CString(), nPosition);
    return &m_storedParameters.ElementAt(nPosition);
}

CString ATreeElement::StoredValue(int nPosition) const
{
    if (nPosition >= 0 && nPosition < m_storedParameters.GetSize())
        return m_storedParameters.GetAt(nPosition);
    return CString();
}

BOOL ATreeElement::GetStoredBoolParameter(int nPosition)
{
    return IsInside(nPosition) && m_storedParameters.GetAt(nPosition) == "TRUE";
}

int ATreeElement::GetStoredIntParameter(int nPosition)
{
    return IsInside(nPosition) ? LeadingNumber(m_storedParameters.GetAt(nPosition)) : 0;
}

void ATreeElement::SetStoredParameterSecret(int nPosition, BOOL bSecret)
{
    SOFT_ASSERT(nPosition >= 0, return );
    if (m_secretParameters.size() <= static_cast<size_t>(nPosition))
        m_secretParameters.resize(static_cast<size_t>(nPosition) + 1, false);
    m_secretParameters[static_cast<size_t>(nPosition)] = bSecret != 0;
}

BOOL ATreeElement::IsStoredParameterSecret(int nPosition) const
{
    return nPosition >= 0 && static_cast<size_t>(nPosition) < m_secretParameters.size() &&
           m_secretParameters[static_cast<size_t>(nPosition)];
}

BOOL ATreeElement::GetAndClearError()
{
    const BOOL bError = m_bError;
    m_bError = FALSE;
    return bError;
}

void ATreeElement::InitializeClass(CStringArray* pParameters)
{
    if (pParameters)
    {
        for (INT_PTR i = 0; i < pParameters->GetSize(); ++i)
            StoreParameter(pParameters->GetAt(i), static_cast<int>(i));
        m_eParameterSource = ParameterSource::ProjectFile;
    }
    if (m_pNodeRow == nullptr)
        return;
    if (m_pNodeRow->IsConnectionRoot())
    {
        m_bOwnsConnection = FALSE;
        m_bHasStoredParameters = m_storedParameters.GetSize() >= m_pNodeRow->nParameters;
    }
    if (m_pNodeRow->nSchemaParameter != ATreeNodeRow::kNone)
        SetSchema(StoredValue(m_pNodeRow->nSchemaParameter));
    if (m_pNodeRow->nObjectNameParameter != ATreeNodeRow::kNone)
        SetObjectName(StoredValue(m_pNodeRow->nObjectNameParameter));
    SetElementType(m_pNodeRow->nElementType);
    SetMultiSelectCommands(m_pNodeRow->nMultiSelectCommands);
    // A project file may hold anything in a number parameter; only a number goes into a statement.
    const int nNumber = m_pNodeRow->nNumberParameter;
    if (nNumber != ATreeNodeRow::kNone && nNumber < m_storedParameters.GetSize())
        StoreParameter(m_pFamily->eNumberRule == ATreeFamily::kLeadingNumber
                           ? LeadingNumberText(StoredValue(nNumber))
                           : DigitsOnly(StoredValue(nNumber)),
                       nNumber);
}

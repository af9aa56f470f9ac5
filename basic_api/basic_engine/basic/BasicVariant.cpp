// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the script value's stores, conversions and assignment.
#include "basic/BasicVariant.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string BasicVariant::IntegerText(int32_t nValue)
{
    return std::to_string(nValue);
}

std::string BasicVariant::FloatingText(double dValue)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.20g", dValue);
    return buffer;
}

void BasicVariant::Assign(const BasicVariant& source)
{
    if (!m_bFixedType)
    {
        m_nType = source.m_nType;
        switch (m_nType)
        {
        case kString:
            m_strText = source.m_strText;
            break;
        case kInteger:
            m_nInteger = source.m_nInteger;
            break;
        case kFloating:
            m_dFloating = source.m_dFloating;
            break;
        }
        return;
    }
    // A fixed type converts; a copy lets the source's caches stay untouched.
    BasicVariant converted(source);
    switch (m_nType)
    {
    case kString:
        m_strText = converted.GetString();
        break;
    case kInteger:
        m_nInteger = converted.GetInteger();
        break;
    case kFloating:
        m_dFloating = converted.GetFloating();
        break;
    }
}

void BasicVariant::SetInteger(int32_t nValue)
{
    BasicVariant value(nValue);
    Assign(value);
}

void BasicVariant::SetFloating(double dValue)
{
    BasicVariant value;
    value.m_nType = kFloating;
    value.m_dFloating = dValue;
    Assign(value);
}

void BasicVariant::SetString(const char* pszText)
{
    BasicVariant value;
    value.m_nType = kString;
    value.m_strText = pszText ? pszText : "";
    Assign(value);
}

int32_t BasicVariant::GetInteger()
{
    if (m_nType == kFloating)
        m_nInteger = static_cast<int32_t>(m_dFloating);
    else if (m_nType == kString)
        m_nInteger = std::atoi(m_strText.c_str());
    return m_nInteger;
}

double BasicVariant::GetFloating()
{
    if (m_nType == kInteger)
        m_dFloating = m_nInteger;
    else if (m_nType == kString)
        m_dFloating = std::atof(m_strText.c_str());
    return m_dFloating;
}

const char* BasicVariant::GetString()
{
    if (m_nType == kInteger)
        m_strText = IntegerText(m_nInteger);
    else if (m_nType == kFloating)
        m_strText = FloatingText(m_dFloating);
    return m_strText.c_str();
}

void BasicVariant::SetFixedType(Type nType)
{
    // The value converts to its new type first, so it is never read in a field it never held.
    switch (nType)
    {
    case kString:
        GetString();
        break;
    case kInteger:
        GetInteger();
        break;
    case kFloating:
        GetFloating();
        break;
    }
    m_nType = nType;
    m_bFixedType = 1;
}

void BasicVariant::SetName(const char* pszName)
{
    std::strncpy(m_szName, pszName ? pszName : "", kMaxNameLength);
    m_szName[kMaxNameLength] = '\0';
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the base of every cursor class, and the one place where fetched values are
// written into the caller's receive buffers. Part of the shared connection-interface library.
#include "Connection/ACursor.h"

ACursor::ACursor() = default;

ACursor::~ACursor() = default;

void ACursor::Instantiate(AConnection*, CString*, int) {}

int ACursor::open(AConnection*, CString*)
{
    return 1;
}

int ACursor::close()
{
    return 1;
}

int ACursor::bindPlaceHolder(AConnection*, CString*)
{
    return 1;
}

int ACursor::describeSelect(AConnection*, CString*)
{
    return 1;
}

int ACursor::countFields(AConnection*)
{
    return 0;
}

void ACursor::getFieldInfo(int, CString*, int*, int*) {}

int ACursor::execute(int)
{
    return 1;
}

int ACursor::fetch()
{
    return 1;
}

int ACursor::fetchInto(std::vector<CString>&)
{
    return -1;
}

void ACursor::display_error() {}

int ACursor::GetStatus()
{
    return 0;
}

int ACursor::GetErrorPosition()
{
    const int position = m_nErrorPosition;
    m_nErrorPosition = -1;
    return position;
}

CString* ACursor::GetErrorCode()
{
    return nullptr;
}

CString* ACursor::GetErrorText()
{
    return nullptr;
}

CString ACursor::GetErrorMessage()
{
    const CString* pText = GetErrorText();
    CString text = pText ? *pText : CString();
    text.Trim();
    if (!text.IsEmpty())
        return *pText;
    const CString* pCode = GetErrorCode();
    CString code = pCode ? *pCode : CString();
    code.Trim();
    return code.IsEmpty() ? CString() : "Error " + code;
}

int ACursor::AddRowIdentity(AConnection*, CString* pOut, CString* pIn, int*)
{
    if (pOut && pIn && pOut != pIn)
        *pOut = *pIn;
    return 0;
}

CString ACursor::GetRowsAffectedText()
{
    return CString();
}

void ACursor::StoreValue(CString* pBuffer, int nSize, const char* pValue, size_t nLength)
{
    if (!pBuffer)
        return;
    if (!pValue)
        nLength = 0;
    size_t n = nSize > 0 ? static_cast<size_t>(nSize) : 0;
    if (nLength <= n)
        n = nLength;
    else
    {
        // Cut before a character that would not fit whole.
        while (n > 0 && (static_cast<unsigned char>(pValue[n]) & 0xC0) == 0x80)
            --n;
    }
    pBuffer->str().assign(pValue ? pValue : "", n);
}

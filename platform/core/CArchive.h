// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CArchive, the MFC binary serialization stream over a CFile, byte-compatible
// with archives written on Windows. Used by Serialize functions (DECLARE_SERIAL classes) and by
// files such as the FTP site list.
//
// Archive layout (little-endian, no padding, no header of its own):
//   BYTE, char, bool        1 byte
//   WORD, short             2 bytes
//   int/LONG, UINT/DWORD    4 bytes (BOOL is an int: 4 bytes)
//   float                   4 bytes IEEE 754
//   double                  8 bytes IEEE 754
//   LONGLONG/ULONGLONG      8 bytes (long is 64-bit here and is written as LONGLONG)
//   CString                 length prefix, then the characters in the ANSI code page
//                           (Windows-1252), no terminator. Prefix: length 0-254: one byte;
//                           255-65533: 0xFF, then a WORD; longer: 0xFF, 0xFFFF, then a DWORD
//                           (0xFFFFFFFF there: a ULONGLONG follows). 0xFF 0xFFFE before the
//                           length marks UTF-16LE characters (operator<< never writes it;
//                           WriteStringLossless does for a text the ANSI code page lacks).
//   count (WriteCount)      WORD below 0xFFFF; else 0xFFFF, then a DWORD
//   object (WriteObject)    tag WORD: 0x0000 null; 0xFFFF new class, followed by the class
//                           (schema WORD, name length WORD, name in ASCII) and the object's
//                           Serialize data; 0x8000|n a class seen before (index n) followed by
//                           the object data; n (1-0x7FFE) an object stored before; 0x7FFF a
//                           32-bit tag follows (for indexes past 0x7FFE). Classes and objects
//                           share one index sequence starting at 1.
#pragma once

#include "core/CArchiveException.h"
#include "core/CFile.h"
#include "core/CObject.h"
#include "core/CString.h"

#include <map>
#include <vector>

class CDocument;

// Set in a schema given to IMPLEMENT_SERIAL to accept archives of any schema number; the
// Serialize function then reads the stored number with CArchive::GetObjectSchema.
#define VERSIONABLE_SCHEMA (0x80000000u)

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2,
        bNoByteSwap = 4,
    };

    // The archive does not own pFile; the file must stay open until Close. lpBuf is ignored
    // (the archive keeps its own buffer of nBufSize bytes).
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // A storing archive not yet closed writes its buffer (unless bNoFlushOnDelete, or while an
    // exception is unwinding); call Close to see write errors.
    ~CArchive();

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    // Loading: TRUE when every byte read from the file so far has been consumed.
    BOOL IsBufferEmpty() const { return m_nBufPos >= m_buffer.size(); }
    CFile* GetFile() const { return m_pFile; }

    // The schema number of the object being loaded (once per object; -1 after).
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // Raw bytes. Read returns fewer than nMax only at the end of the file.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    // Storing: writes the buffer to the file. Loading: moves the file back to the first byte
    // not yet consumed.
    void Flush();
    // Flush, then detach from the file (which stays open).
    void Close();
    // Detach without writing what is buffered.
    void Abort();

    // Text lines, bytes as they stand. WriteString adds nothing; ReadString(CString&) strips
    // "\n" and a "\r" before it and returns FALSE at the end; ReadString(lpsz, nMax) keeps the
    // "\n" and returns nullptr at the end.
    void WriteString(LPCTSTR lpsz);
    BOOL ReadString(CString& rString);
    LPTSTR ReadString(LPTSTR lpsz, UINT nMax);

    void WriteCount(DWORD_PTR dwCount);
    DWORD_PTR ReadCount();

    // Objects of DECLARE_SERIAL classes, with class names and schema checks (see the layout).
    // ReadObject throws badClass for an unknown class or one not derived from pClassRefRequested
    // (when given), badSchema for a schema other than the class's (unless VERSIONABLE_SCHEMA).
    void WriteObject(const CObject* pOb);
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr);

    // ---- Values ----
    CArchive& operator<<(BYTE by) { return writeValue(by); }
    CArchive& operator<<(char ch) { return writeValue(ch); }
    CArchive& operator<<(bool b) { return writeValue(static_cast<BYTE>(b ? 1 : 0)); }
    CArchive& operator<<(WORD w) { return writeValue(w); }
    CArchive& operator<<(short w) { return writeValue(w); }
    CArchive& operator<<(int i) { return writeValue(i); }
    CArchive& operator<<(unsigned u) { return writeValue(u); }
    CArchive& operator<<(long l) { return writeValue(l); }
    CArchive& operator<<(unsigned long l) { return writeValue(l); }
    CArchive& operator<<(long long l) { return writeValue(l); }
    CArchive& operator<<(unsigned long long l) { return writeValue(l); }
    CArchive& operator<<(float f) { return writeValue(f); }
    CArchive& operator<<(double d) { return writeValue(d); }
    CArchive& operator<<(const CString& s);
    // As operator<< when Windows-1252 holds every character of s; else the UTF-16 form
    // (0xFF 0xFFFE, the length prefix counted in UTF-16 units, then UTF-16LE), which MFC's
    // Unicode archives and operator>> read, so that no character becomes '?'.
    void WriteStringLossless(const CString& s);
    CArchive& operator<<(LPCTSTR psz) { return *this << CString(psz); }

    CArchive& operator>>(BYTE& by) { return readValue(by); }
    CArchive& operator>>(char& ch) { return readValue(ch); }
    CArchive& operator>>(bool& b);
    CArchive& operator>>(WORD& w) { return readValue(w); }
    CArchive& operator>>(short& w) { return readValue(w); }
    CArchive& operator>>(int& i) { return readValue(i); }
    CArchive& operator>>(unsigned& u) { return readValue(u); }
    CArchive& operator>>(long& l) { return readValue(l); }
    CArchive& operator>>(unsigned long& l) { return readValue(l); }
    CArchive& operator>>(long long& l) { return readValue(l); }
    CArchive& operator>>(unsigned long long& l) { return readValue(l); }
    CArchive& operator>>(float& f) { return readValue(f); }
    CArchive& operator>>(double& d) { return readValue(d); }
    CArchive& operator>>(CString& s);

    CDocument* m_pDocument = nullptr; // the document being serialized, for Serialize functions

private:
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    template <typename T> CArchive& writeValue(T value)
    {
        unsigned char bytes[sizeof(T)];
        toLittleEndian(&value, bytes, sizeof(T));
        Write(bytes, sizeof(T));
        return *this;
    }
    template <typename T> CArchive& readValue(T& value)
    {
        unsigned char bytes[sizeof(T)];
        readExactly(bytes, sizeof(T));
        toLittleEndian(bytes, &value, sizeof(T));
        return *this;
    }
    static void toLittleEndian(const void* from, void* to, size_t size);

    [[noreturn]] void fail(int cause) const;
    // Reads nCount bytes or throws endOfFile.
    void readExactly(void* lpBuf, size_t nCount);
    bool fillBuffer();
    void writeBuffer();
    void writeTag(DWORD index, bool isClass);
    ULONGLONG readStringLength(bool& wide);

    CFile* m_pFile;
    UINT m_nMode;
    size_t m_nBufSize;
    std::vector<unsigned char> m_buffer; // storing: bytes not yet written; loading: bytes read
    size_t m_nBufPos = 0;                // loading: next byte to consume in m_buffer
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    int m_nUncaughtAtStart;

    // Storing: the index given to each object and class written. Loading: what each index
    // stands for (index 0 is the null object).
    struct LoadEntry
    {
        const void* p;
        bool isClass;
        UINT schema; // for classes: the schema number stored with the class
    };
    std::map<const void*, DWORD> m_storeMap;
    DWORD m_nMapCount = 1;
    std::vector<LoadEntry> m_loadArray{{nullptr, false, 0}};
};

// Objects through a CObject pointer: WriteObject / ReadObject(nullptr).
inline CArchive& operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}
inline CArchive& operator>>(CArchive& ar, CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}
inline CArchive& operator>>(CArchive& ar, const CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}

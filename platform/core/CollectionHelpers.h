// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the element helpers behind the collection templates: CompareElements (used by
// CList::Find and CMap), HashKey (CMap's bucket choice) and the checks the collections share.
// Code may specialise CompareElements and HashKey for its own element and key types, as with MFC.
#pragma once

#include "core/CString.h"
#include "core/Diagnostics.h"
#include "core/WinTypes.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

// TRUE when the two elements are equal. The default compares with ==, so pointers compare by
// address and CString byte-exactly (case-sensitive).
template <class TYPE, class ARG_TYPE>
inline BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    return *pElement1 == *pElement2;
}

// C-string keys are hashed by their text, so they must also compare by their text.
template <>
inline BOOL AFXAPI CompareElements<LPCSTR, LPCSTR>(const LPCSTR* pElement1, const LPCSTR* pElement2)
{
    return std::strcmp(*pElement1 ? *pElement1 : "", *pElement2 ? *pElement2 : "") == 0;
}

// Spreads the bits of an integer or address over the whole hash, so that small consecutive keys
// and aligned addresses do not crowd into a few buckets.
inline UINT AfxHashBits(uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return static_cast<UINT>(x);
}

// FNV-1a over the bytes of a text.
inline UINT AfxHashBytes(const char* p, size_t n)
{
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < n; ++i)
    {
        h ^= static_cast<unsigned char>(p[i]);
        h *= 16777619u;
    }
    return h;
}

// The hash of a map key. Integers, enumerations and pointers hash by value; texts by their bytes
// (see the specialisations below). Other key types need a specialisation of their own.
template <class ARG_KEY> inline UINT AFXAPI HashKey(ARG_KEY key)
{
    using K = std::remove_cvref_t<ARG_KEY>;
    if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
        return AfxHashBits(static_cast<uint64_t>(key));
    else if constexpr (std::is_pointer_v<K>)
        return AfxHashBits(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)));
    else
        static_assert(sizeof(K) == 0, "HashKey needs a specialisation for this key type");
}

template <> inline UINT AFXAPI HashKey<LPCSTR>(LPCSTR key)
{
    return key ? AfxHashBytes(key, std::strlen(key)) : AfxHashBytes("", 0);
}
template <> inline UINT AFXAPI HashKey<LPSTR>(LPSTR key)
{
    return HashKey<LPCSTR>(key);
}
template <> inline UINT AFXAPI HashKey<const CString&>(const CString& key)
{
    return AfxHashBytes(key.GetString(), static_cast<size_t>(key.GetLength()));
}
template <> inline UINT AFXAPI HashKey<CString>(CString key)
{
    return HashKey<const CString&>(key);
}

// The typed pointer collections hand out a reference to a stored base pointer (CObject*, void*)
// as a reference to the typed pointer, as MFC does. That is only right when converting the typed
// pointer to the base pointer keeps its address (single inheritance with CObject first); they
// ASSERT this for every pointer stored through them.
template <class BASE_TYPE, class TYPE> inline bool AfxIsSameAddressAsBase(TYPE p)
{
    const BASE_TYPE base = p;
    return static_cast<const volatile void*>(base) == static_cast<const volatile void*>(p);
}

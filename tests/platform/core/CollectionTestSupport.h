// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support for the collection tests: an element that counts its lives and notices use after
// destruction, a guard that expects platform assertions, and joining a collection into text.
#pragma once

#include "core/Diagnostics.h"
#include "core/Position.h"

#include <string>

namespace collections_test
{
// An element that counts the live instances and every use of a destroyed or never built one,
// so that a collection that leaks, double-destroys or forgets to construct shows up.
struct Tracked
{
    static inline int live = 0;
    static inline int faults = 0;
    static constexpr unsigned kAlive = 0xA11FE;
    static constexpr unsigned kDead = 0xDEAD;

    int value;
    unsigned magic;

    Tracked(int v = 0) : value(v), magic(kAlive) { ++live; }
    Tracked(const Tracked& o) : value(o.Checked()), magic(kAlive) { ++live; }
    Tracked(Tracked&& o) noexcept : value(o.Checked()), magic(kAlive) { ++live; }
    Tracked& operator=(const Tracked& o)
    {
        Checked();
        value = o.Checked();
        return *this;
    }
    ~Tracked()
    {
        Checked();
        magic = kDead;
        --live;
    }
    int Checked() const
    {
        if (magic != kAlive)
            ++faults;
        return value;
    }
    bool operator==(const Tracked& o) const { return Checked() == o.Checked(); }
    static void Reset() { live = faults = 0; }
};

// Counts platform assertions while it lives instead of failing the test on them.
class ExpectAsserts
{
public:
    ExpectAsserts() : m_previous(AfxSetAssertHook(&OnAssert)) { s_count = 0; }
    ~ExpectAsserts() { AfxSetAssertHook(m_previous); }
    int Count() const { return s_count; }

private:
    static void OnAssert(LPCSTR, int, LPCSTR) { ++s_count; }
    static inline int s_count = 0;
    AFX_ASSERT_HOOK m_previous;
};

inline std::string ToText(int v)
{
    return std::to_string(v);
}
inline std::string ToText(const Tracked& v)
{
    return std::to_string(v.value);
}
template <class S> inline auto ToText(const S& s) -> decltype(std::string(s.GetString()))
{
    return s.GetString();
}

// The elements of an array joined with '|'.
template <class ARRAY> std::string JoinArray(const ARRAY& a)
{
    std::string out;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        out += (i ? "|" : "") + ToText(a[i]);
    return out;
}

// The elements of a list, head to tail, joined with '|'.
template <class LIST> std::string JoinList(const LIST& l)
{
    std::string out;
    for (POSITION pos = l.GetHeadPosition(); pos;)
    {
        const bool first = pos == l.GetHeadPosition();
        out += (first ? "" : "|") + ToText(l.GetNext(pos));
    }
    return out;
}
} // namespace collections_test

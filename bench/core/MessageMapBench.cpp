// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of command dispatch through message maps: OnCmdMsg on a class with a three-level
// map chain of 40 entries, against the same calls made through a table of std::function looked
// up by id (the shape of a toolkit's direct signal dispatch). Goal: under twice the table's time.
#include "core/CCmdTarget.h"

#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// Sends the same forty commands through a chain of message maps and through a hash table of
// function objects, and compares the times. The id kFirstId + n leads to OnCmdn on both sides, and
// each handler adds its n to m_nCount. The base map holds 14 entries, the middle and the leaf 13
// each. One pair of benchmarks walks a common sequence of mixed ids, the other repeats kFirstId;
// main prints the second ratio and checks only the first as a goal.
const UINT kFirstId = 32000;
// Must equal the number of handlers in the three maps. If it were larger, MakeFunctionTable would
// store null member pointers; if smaller, its array would not compile.
const int kEntries = 40;

class ABenchBase : public CCmdTarget
{
public:
    // Lives in the base so that handlers of all three levels change the same counter. The
    // benchmarks pass it to DoNotOptimize after their loops, which keeps the additions from being
    // removed.
    long m_nCount = 0;
    // Adds 0, so the count stays 0 in the two benchmarks that send only kFirstId.
    afx_msg void OnCmd0() { m_nCount += 0; }
    afx_msg void OnCmd1() { m_nCount += 1; }
    afx_msg void OnCmd2() { m_nCount += 2; }
    afx_msg void OnCmd3() { m_nCount += 3; }
    afx_msg void OnCmd4() { m_nCount += 4; }
    afx_msg void OnCmd5() { m_nCount += 5; }
    afx_msg void OnCmd6() { m_nCount += 6; }
    afx_msg void OnCmd7() { m_nCount += 7; }
    afx_msg void OnCmd8() { m_nCount += 8; }
    afx_msg void OnCmd9() { m_nCount += 9; }
    afx_msg void OnCmd10() { m_nCount += 10; }
    afx_msg void OnCmd11() { m_nCount += 11; }
    afx_msg void OnCmd12() { m_nCount += 12; }
    afx_msg void OnCmd13() { m_nCount += 13; }
    DECLARE_MESSAGE_MAP()
};
// The second argument is the link to the next map in the chain, here the end of the benchmark's
// own classes.
BEGIN_MESSAGE_MAP(ABenchBase, CCmdTarget)
ON_COMMAND(kFirstId + 0, OnCmd0)
ON_COMMAND(kFirstId + 1, OnCmd1)
ON_COMMAND(kFirstId + 2, OnCmd2)
ON_COMMAND(kFirstId + 3, OnCmd3)
ON_COMMAND(kFirstId + 4, OnCmd4)
ON_COMMAND(kFirstId + 5, OnCmd5)
ON_COMMAND(kFirstId + 6, OnCmd6)
ON_COMMAND(kFirstId + 7, OnCmd7)
ON_COMMAND(kFirstId + 8, OnCmd8)
ON_COMMAND(kFirstId + 9, OnCmd9)
ON_COMMAND(kFirstId + 10, OnCmd10)
ON_COMMAND(kFirstId + 11, OnCmd11)
ON_COMMAND(kFirstId + 12, OnCmd12)
ON_COMMAND(kFirstId + 13, OnCmd13)
END_MESSAGE_MAP()

class ABenchMiddle : public ABenchBase
{
public:
    afx_msg void OnCmd14() { m_nCount += 14; }
    afx_msg void OnCmd15() { m_nCount += 15; }
    afx_msg void OnCmd16() { m_nCount += 16; }
    afx_msg void OnCmd17() { m_nCount += 17; }
    afx_msg void OnCmd18() { m_nCount += 18; }
    afx_msg void OnCmd19() { m_nCount += 19; }
    afx_msg void OnCmd20() { m_nCount += 20; }
    afx_msg void OnCmd21() { m_nCount += 21; }
    afx_msg void OnCmd22() { m_nCount += 22; }
    afx_msg void OnCmd23() { m_nCount += 23; }
    afx_msg void OnCmd24() { m_nCount += 24; }
    afx_msg void OnCmd25() { m_nCount += 25; }
    afx_msg void OnCmd26() { m_nCount += 26; }
    DECLARE_MESSAGE_MAP()
};
// This must name the direct base. With CCmdTarget here, the search would pass over ABenchBase and
// the ids 32000 to 32013 would find no handler.
BEGIN_MESSAGE_MAP(ABenchMiddle, ABenchBase)
ON_COMMAND(kFirstId + 14, OnCmd14)
ON_COMMAND(kFirstId + 15, OnCmd15)
ON_COMMAND(kFirstId + 16, OnCmd16)
ON_COMMAND(kFirstId + 17, OnCmd17)
ON_COMMAND(kFirstId + 18, OnCmd18)
ON_COMMAND(kFirstId + 19, OnCmd19)
ON_COMMAND(kFirstId + 20, OnCmd20)
ON_COMMAND(kFirstId + 21, OnCmd21)
ON_COMMAND(kFirstId + 22, OnCmd22)
ON_COMMAND(kFirstId + 23, OnCmd23)
ON_COMMAND(kFirstId + 24, OnCmd24)
ON_COMMAND(kFirstId + 25, OnCmd25)
ON_COMMAND(kFirstId + 26, OnCmd26)
END_MESSAGE_MAP()

class ABenchLeaf : public ABenchMiddle
{
public:
    afx_msg void OnCmd27() { m_nCount += 27; }
    afx_msg void OnCmd28() { m_nCount += 28; }
    afx_msg void OnCmd29() { m_nCount += 29; }
    afx_msg void OnCmd30() { m_nCount += 30; }
    afx_msg void OnCmd31() { m_nCount += 31; }
    afx_msg void OnCmd32() { m_nCount += 32; }
    afx_msg void OnCmd33() { m_nCount += 33; }
    afx_msg void OnCmd34() { m_nCount += 34; }
    afx_msg void OnCmd35() { m_nCount += 35; }
    afx_msg void OnCmd36() { m_nCount += 36; }
    afx_msg void OnCmd37() { m_nCount += 37; }
    afx_msg void OnCmd38() { m_nCount += 38; }
    afx_msg void OnCmd39() { m_nCount += 39; }
    DECLARE_MESSAGE_MAP()
};
// The search for a command starts in this map: 32027 to 32039 are found here, 32014 to 32026 one
// level up, and the rest two levels up.
BEGIN_MESSAGE_MAP(ABenchLeaf, ABenchMiddle)
ON_COMMAND(kFirstId + 27, OnCmd27)
ON_COMMAND(kFirstId + 28, OnCmd28)
ON_COMMAND(kFirstId + 29, OnCmd29)
ON_COMMAND(kFirstId + 30, OnCmd30)
ON_COMMAND(kFirstId + 31, OnCmd31)
ON_COMMAND(kFirstId + 32, OnCmd32)
ON_COMMAND(kFirstId + 33, OnCmd33)
ON_COMMAND(kFirstId + 34, OnCmd34)
ON_COMMAND(kFirstId + 35, OnCmd35)
ON_COMMAND(kFirstId + 36, OnCmd36)
ON_COMMAND(kFirstId + 37, OnCmd37)
ON_COMMAND(kFirstId + 38, OnCmd38)
ON_COMMAND(kFirstId + 39, OnCmd39)
END_MESSAGE_MAP()

// The same forty handlers reached through std::function objects found by id.
std::unordered_map<UINT, std::function<void()>> MakeFunctionTable(ABenchLeaf& leaf)
{
    // The stored functions refer to leaf and don't own it, so leaf must outlive the table. Both
    // callers declare leaf first, which destroys it last.
    std::unordered_map<UINT, std::function<void()>> table;
    // The position in this array decides the id, so the order must follow the handler numbers.
    // Pointers to inherited handlers convert to pointers to members of ABenchLeaf.
    void (ABenchLeaf::*handlers[kEntries])() = {
        &ABenchLeaf::OnCmd0,  &ABenchLeaf::OnCmd1,  &ABenchLeaf::OnCmd2,  &ABenchLeaf::OnCmd3,
        &ABenchLeaf::OnCmd4,  &ABenchLeaf::OnCmd5,  &ABenchLeaf::OnCmd6,  &ABenchLeaf::OnCmd7,
        &ABenchLeaf::OnCmd8,  &ABenchLeaf::OnCmd9,  &ABenchLeaf::OnCmd10, &ABenchLeaf::OnCmd11,
        &ABenchLeaf::OnCmd12, &ABenchLeaf::OnCmd13, &ABenchLeaf::OnCmd14, &ABenchLeaf::OnCmd15,
        &ABenchLeaf::OnCmd16, &ABenchLeaf::OnCmd17, &ABenchLeaf::OnCmd18, &ABenchLeaf::OnCmd19,
        &ABenchLeaf::OnCmd20, &ABenchLeaf::OnCmd21, &ABenchLeaf::OnCmd22, &ABenchLeaf::OnCmd23,
        &ABenchLeaf::OnCmd24, &ABenchLeaf::OnCmd25, &ABenchLeaf::OnCmd26, &ABenchLeaf::OnCmd27,
        &ABenchLeaf::OnCmd28, &ABenchLeaf::OnCmd29, &ABenchLeaf::OnCmd30, &ABenchLeaf::OnCmd31,
        &ABenchLeaf::OnCmd32, &ABenchLeaf::OnCmd33, &ABenchLeaf::OnCmd34, &ABenchLeaf::OnCmd35,
        &ABenchLeaf::OnCmd36, &ABenchLeaf::OnCmd37, &ABenchLeaf::OnCmd38, &ABenchLeaf::OnCmd39,
    };
    for (int i = 0; i < kEntries; ++i)
    {
        // Copied so that the lambda can hold it by value; the array is gone once this function
        // returns. For i = 5 the table maps 32005 to OnCmd5.
        auto pmf = handlers[i];
        table.emplace(kFirstId + i, [&leaf, pmf] { (leaf.*pmf)(); });
    }
    return table;
}

// Commands in a fixed pseudo-random order, so neither side gets one id over and over; a power-of-two
// length keeps the loop's own bookkeeping to a mask.
const std::size_t kSequenceMask = 1023;
// The seed is fixed, so BM_OnCmdMsg and BM_FunctionTable get identical ids in identical order and
// their times can be compared.
std::vector<UINT> CommandSequence()
{
    std::vector<UINT> ids;
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i <= kSequenceMask; ++i)
    {
        seed = seed * 1664525u + 1013904223u;
        // Uses the upper 16 bits because the low bits of such a generator repeat after short
        // periods. The first step gives seed 87628868, whose upper half is 1337; 1337 % 40 is 17,
        // so the first id is 32017.
        ids.push_back(kFirstId + (seed >> 16) % kEntries);
    }
    return ids;
}

void BM_OnCmdMsg(benchmark::State& state)
{
    ABenchLeaf leaf;
    CCmdTarget& target = leaf;
    const std::vector<UINT> ids = CommandSequence();
    std::size_t i = 0;
    for (auto _ : state)
    {
        // The last null means no handler info is asked for; by MFC's contract, a non-null one is
        // filled in instead of the handler being called.
        benchmark::DoNotOptimize(target.OnCmdMsg(ids[i], CN_COMMAND, nullptr, nullptr));
        i = (i + 1) & kSequenceMask;
    }
    benchmark::DoNotOptimize(leaf.m_nCount);
}
BENCHMARK(BM_OnCmdMsg);

// The deepest case: the only entry for the id sits in the root of the chain.
void BM_OnCmdMsgBaseEntry(benchmark::State& state)
{
    ABenchLeaf leaf;
    CCmdTarget& target = leaf;
    // Neither the leaf nor the middle map has kFirstId, so each call passes both before it reaches
    // the entry.
    for (auto _ : state)
        benchmark::DoNotOptimize(target.OnCmdMsg(kFirstId, CN_COMMAND, nullptr, nullptr));
    benchmark::DoNotOptimize(leaf.m_nCount);
}
BENCHMARK(BM_OnCmdMsgBaseEntry);

void BM_FunctionTable(benchmark::State& state)
{
    ABenchLeaf leaf;
    // Built before the loop, so only the lookup and the call are timed.
    const auto table = MakeFunctionTable(leaf);
    const std::vector<UINT> ids = CommandSequence();
    std::size_t i = 0;
    for (auto _ : state)
    {
        auto found = table.find(ids[i]);
        if (found != table.end())
            found->second();
        i = (i + 1) & kSequenceMask;
    }
    benchmark::DoNotOptimize(leaf.m_nCount);
}
BENCHMARK(BM_FunctionTable);

// The partner of BM_OnCmdMsgBaseEntry. A hash table has no levels, so this id has no longer path
// here than another.
void BM_FunctionTableOneId(benchmark::State& state)
{
    ABenchLeaf leaf;
    const auto table = MakeFunctionTable(leaf);
    for (auto _ : state)
    {
        auto found = table.find(kFirstId);
        if (found != table.end())
            found->second();
    }
    benchmark::DoNotOptimize(leaf.m_nCount);
}
BENCHMARK(BM_FunctionTableOneId);

} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_message_map");
    RatioReporter reporter;
    // On false no goal has been recorded yet, so Close reports "not met" and returns 2.
    if (!RunInterleavedBenchmarks(argc, argv, reporter))
        return verdict.Close();
    double ours = 0, table = 0;
    // The division is done only when GetMedians reports success; ours and table start at 0. This
    // ratio is for information and doesn't affect the exit code.
    if (reporter.GetMedians("BM_OnCmdMsgBaseEntry", "BM_FunctionTableOneId", ours, table))
        std::printf("OnCmdMsg / std::function table, one id in the root map: %.2f\n", ours / table);
    // The benchmarks are looked up by these strings, so they must match the registered function
    // names.
    reporter.CheckRatio(verdict, "a command dispatched, mixed ids", "BM_OnCmdMsg", "OnCmdMsg",
                        "BM_FunctionTable", "std::function table", 2.0);
    return verdict.Close();
}

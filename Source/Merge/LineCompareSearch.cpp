// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: the line comparison engine's search — the linear-space, bidirectional
// form of the O(ND) difference algorithm (the middle-snake search) over the kept classes, with a
// cost cut-off that bounds the time on very different files — then the sliding of the changed
// runs into one canonical place and the edit script built from the changed flags.
#include "Merge/LineCompare.h"
#include "Merge/LineCompareEngine.h"

#include <climits>
#include <cstdlib>

void LineCompareEngine::CompareRanges(int xoff0, int xlim0, int yoff0, int ylim0, bool minimal0)
{
    struct Range
    {
        int xoff, xlim, yoff, ylim;
        bool minimal;
    };
    const int* const xv = m_sides[0].kept;
    const int* const yv = m_sides[1].kept;
    // The halves are independent, so a stack serves as well as recursion and cannot overflow.
    std::vector<Range> pending{{xoff0, xlim0, yoff0, ylim0, minimal0}};
    while (!pending.empty())
    {
        Range r = pending.back();
        pending.pop_back();
        while (r.xoff < r.xlim && r.yoff < r.ylim && xv[r.xoff] == yv[r.yoff])
            ++r.xoff, ++r.yoff;
        while (r.xlim > r.xoff && r.ylim > r.yoff && xv[r.xlim - 1] == yv[r.ylim - 1])
            --r.xlim, --r.ylim;
        if (r.xoff == r.xlim)
        {
            for (int y = r.yoff; y < r.ylim; ++y)
                m_sides[1].changed[m_sides[1].keptIndex[y]] = 1;
            continue;
        }
        if (r.yoff == r.ylim)
        {
            for (int x = r.xoff; x < r.xlim; ++x)
                m_sides[0].changed[m_sides[0].keptIndex[x]] = 1;
            continue;
        }
        Split split{};
        if (FindMiddleSnake(r.xoff, r.xlim, r.yoff, r.ylim, r.minimal, &split) == 1)
            throw LineCompareFailure(); // one empty side, which was handled above
        pending.push_back({split.xmid, r.xlim, split.ymid, r.ylim, split.highMinimal});
        pending.push_back({r.xoff, split.xmid, r.yoff, split.ymid, split.lowMinimal});
    }
}

int LineCompareEngine::FindMiddleSnake(int xoff, int xlim, int yoff, int ylim, bool minimal, Split* split)
{
    int* const fd = m_forward.data() + m_diagonalOffset;
    int* const bd = m_backward.data() + m_diagonalOffset;
    const int* const xv = m_sides[0].kept;
    const int* const yv = m_sides[1].kept;
    const int dmin = xoff - ylim;
    const int dmax = xlim - yoff;
    const int fmid = xoff - yoff;
    const int bmid = xlim - ylim;
    int fmin = fmid, fmax = fmid;
    int bmin = bmid, bmax = bmid;
    const bool odd = ((fmid - bmid) & 1) != 0;
    fd[fmid] = xoff;
    bd[bmid] = xlim;

    for (int c = 1;; ++c)
    {
        if (fmin > dmin)
            fd[--fmin - 1] = -1;
        else
            ++fmin;
        if (fmax < dmax)
            fd[++fmax + 1] = -1;
        else
            --fmax;
        for (int d = fmax; d >= fmin; d -= 2)
        {
            const int tlo = fd[d - 1];
            const int thi = fd[d + 1];
            int x = tlo >= thi ? tlo + 1 : thi;
            int y = x - d;
            while (x < xlim && y < ylim && xv[x] == yv[y])
                ++x, ++y;
            fd[d] = x;
            if (odd && bmin <= d && d <= bmax && bd[d] <= x)
            {
                *split = {x, y, true, true};
                return 2 * c - 1;
            }
        }

        if (bmin > dmin)
            bd[--bmin - 1] = INT_MAX;
        else
            ++bmin;
        if (bmax < dmax)
            bd[++bmax + 1] = INT_MAX;
        else
            --bmax;
        for (int d = bmax; d >= bmin; d -= 2)
        {
            const int tlo = bd[d - 1];
            const int thi = bd[d + 1];
            int x = tlo < thi ? tlo : thi - 1;
            int y = x - d;
            while (x > xoff && y > yoff && xv[x - 1] == yv[y - 1])
                --x, --y;
            bd[d] = x;
            if (!odd && fmin <= d && d <= fmax && x <= fd[d])
            {
                *split = {x, y, true, true};
                return 2 * c;
            }
        }

        if (minimal || c < m_tooExpensive)
            continue;

        // Gone well beyond the call of duty: split at the better of the furthest points so far.
        int fxybest = -1, fxbest = 0;
        for (int d = fmax; d >= fmin; d -= 2)
        {
            int x = fd[d] < xlim ? fd[d] : xlim;
            int y = x - d;
            if (ylim < y)
                x = ylim + d, y = ylim;
            if (fxybest < x + y)
            {
                fxybest = x + y;
                fxbest = x;
            }
        }
        int bxybest = INT_MAX, bxbest = 0;
        for (int d = bmax; d >= bmin; d -= 2)
        {
            int x = bd[d] > xoff ? bd[d] : xoff;
            int y = x - d;
            if (y < yoff)
                x = yoff + d, y = yoff;
            if (x + y < bxybest)
            {
                bxybest = x + y;
                bxbest = x;
            }
        }
        if ((xlim + ylim) - bxybest < fxybest - (xoff + yoff))
            *split = {fxbest, fxybest - fxbest, true, false};
        else
            *split = {bxbest, bxybest - bxbest, false, true};
        return 2 * c - 1;
    }
}

void LineCompareEngine::SlideChangeRuns(int f)
{
    char* const changed = m_sides[f].changed;
    const char* const other = m_sides[1 - f].changed;
    const int* const classes = m_sides[f].classes;
    const int n = m_sides[f].bufferedLines;
    int i = 0;
    int j = 0;
    for (;;)
    {
        while (i < n && !changed[i])
        {
            while (other[j++])
                ;
            ++i;
        }
        if (i == n)
            return;
        int start = i;
        while (changed[++i])
            ;
        while (other[j])
            ++j;
        int corresponding;
        int length;
        do
        {
            length = i - start;
            // Back, merging with the runs before, while the line before the run equals its last.
            while (start > 0 && classes[start - 1] == classes[i - 1])
            {
                changed[--start] = 1;
                changed[--i] = 0;
                while (changed[start - 1])
                    --start;
                while (other[--j])
                    ;
            }
            corresponding = other[j - 1] ? i : n;
            // Forward as far as it goes, merging with the runs after.
            while (i != n && classes[start] == classes[i])
            {
                changed[start++] = 0;
                changed[i++] = 1;
                while (changed[i])
                    ++i;
                while (other[++j])
                    corresponding = i;
            }
        } while (length != i - start);
        // Back again to line up with a changed run of the other side, where one was passed.
        while (corresponding < i)
        {
            changed[--start] = 1;
            changed[--i] = 0;
            while (other[--j])
                ;
        }
    }
}

EditRun* LineCompareEngine::BuildEditScript()
{
    const char* const changed0 = m_sides[0].changed;
    const char* const changed1 = m_sides[1].changed;
    int i0 = m_sides[0].bufferedLines;
    int i1 = m_sides[1].bufferedLines;
    EditRun* script = nullptr;
    while (i0 >= 0 || i1 >= 0)
    {
        if ((i0 > 0 && changed0[i0 - 1]) || (i1 > 0 && changed1[i1 - 1]))
        {
            const int line0 = i0, line1 = i1;
            while (i0 > 0 && changed0[i0 - 1])
                --i0;
            while (i1 > 0 && changed1[i1 - 1])
                --i1;
            EditRun* run = static_cast<EditRun*>(EngineAlloc(sizeof(EditRun)));
            if (!run)
            {
                while (script)
                {
                    EditRun* next = script->next;
                    std::free(script);
                    script = next;
                }
                throw LineCompareFailure();
            }
            *run = EditRun{script, line1 - i1, line0 - i0, i0, i1};
            script = run;
        }
        --i0;
        --i1;
    }
    return script;
}

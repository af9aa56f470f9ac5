// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Helpers of the text-buffer tests: a view that records what the buffer tells it, and the lines
// of a buffer as byte strings.
#pragma once

#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/Buffer/EditContext.h"

#include <functional>
#include <string>
#include <vector>

// One UpdateView call as the view received it.
struct ViewUpdate
{
    ATextBufferView* pSource = nullptr;
    DWORD dwFlags = 0;
    int nLine = 0;
    enum Kind
    {
        none,
        insert,
        remove
    } kind = none;
    CPoint ptStart;
    CPoint ptEnd;
};

class RecordingView : public ATextBufferView
{
public:
    void UpdateView(ATextBufferView* pSource, EditContext* pContext, DWORD dwFlags, int nLineIndex) override
    {
        ViewUpdate update;
        update.pSource = pSource;
        update.dwFlags = dwFlags;
        update.nLine = nLineIndex;
        if (pContext)
        {
            update.kind = dynamic_cast<InsertContext*>(pContext) ? ViewUpdate::insert : ViewUpdate::remove;
            update.ptStart = pContext->m_ptStart;
            update.ptEnd = pContext->m_ptEnd;
        }
        updates.push_back(update);
    }
    void OnEditApplied(int nAction, const CString& text) override
    {
        applied.emplace_back(nAction, text.str());
        if (onApplied)
            onApplied(nAction);
    }

    std::vector<ViewUpdate> updates;
    std::vector<std::pair<int, std::string>> applied;
    std::function<void(int)> onApplied; // runs inside OnEditApplied
};

inline std::vector<std::string> Lines(const CCrystalTextBuffer& buffer)
{
    std::vector<std::string> lines;
    for (int i = 0; i < buffer.GetLineCount(); ++i)
        lines.emplace_back(buffer.GetLineText(i), static_cast<size_t>(buffer.GetLineLength(i)));
    return lines;
}

// A buffer holding these lines, initialised (mode DOS), with an empty history.
inline void Fill(CCrystalTextBuffer& buffer, const std::vector<std::string>& lines)
{
    buffer.InitNew(0, FALSE);
    for (const std::string& line : lines)
        buffer.AddLine(line.data(), static_cast<int>(line.size()));
}

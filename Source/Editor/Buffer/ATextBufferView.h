// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: ATextBufferView, what CCrystalTextBuffer knows of the views attached to it. The
// editor views implement it (CCrystalTextView, CCrystalEditView); so the buffer reaches its views
// without any window header, and tests attach a plain recording object.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class EditContext;

class ATextBufferView
{
public:
    virtual ~ATextBufferView() = default;

    // Called for every attached view after each change of the buffer, in attachment order.
    // pSource is the view that made the change, or null; pContext describes a text change (null
    // for flag changes and resets); dwFlags are the buffer's UPDATE_ hint bits; nLineIndex the
    // line concerned, -1 for a reset.
    virtual void UpdateView(ATextBufferView* pSource, EditContext* pContext, DWORD dwFlags,
                            int nLineIndex) = 0;

    // Called when an undo group that this view closed holds steps: the action code and the text
    // of the group's last step. Steps the view records from here start a group of their own.
    virtual void OnEditApplied(int nAction, const CString& text)
    {
        (void)nAction;
        (void)text;
    }
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the common-control tests: a top-level window that records the WM_NOTIFY
// notifications its controls send (code and a copy of the record's first bytes) and answers
// them through per-code functions, so a test can refuse a change and see what was asked.
#pragma once

#include "WindowTestSupport.h"

#include <cstring>
#include <functional>
#include <map>

class CNotifyParent : public CWnd
{
public:
    struct Note
    {
        UINT code;
        UINT_PTR idFrom;
        std::vector<unsigned char> bytes; // the record as it was sent
        template <class T> T As() const
        {
            T value{};
            std::memcpy(&value, bytes.data(), std::min(sizeof value, bytes.size()));
            return value;
        }
    };
    std::vector<Note> notes;
    std::vector<UINT> commands; // notification codes of WM_COMMAND from controls (EN_CHANGE ...)
    // Answers by code; a code without an answer gets 0 (the control goes on).
    std::map<UINT, std::function<LRESULT(NMHDR*)>> answers;
    // Bytes recorded per code (the size of that code's record); NMHDR for codes not listed.
    std::map<UINT, size_t> recordSizes;

    BOOL CreateTop(int cx, int cy)
    {
        return CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                        cx, cy, nullptr, nullptr);
    }
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const Note& n : notes)
            codes.push_back(n.code);
        return codes;
    }
    int Count(UINT code) const
    {
        return static_cast<int>(
            std::count_if(notes.begin(), notes.end(), [code](const Note& n) { return n.code == code; }));
    }
    const Note* Last(UINT code) const
    {
        for (auto it = notes.rbegin(); it != notes.rend(); ++it)
            if (it->code == code)
                return &*it;
        return nullptr;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (lParam)
            commands.push_back(HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        // Custom draw comes with every paint; it is answered but not recorded.
        if (hdr->code != NM_CUSTOMDRAW)
        {
            Note note{hdr->code, hdr->idFrom, {}};
            const auto size = recordSizes.find(hdr->code);
            const size_t n = size == recordSizes.end() ? sizeof(NMHDR) : size->second;
            note.bytes.assign(reinterpret_cast<unsigned char*>(hdr),
                              reinterpret_cast<unsigned char*>(hdr) + n);
            notes.push_back(std::move(note));
        }
        const auto it = answers.find(hdr->code);
        if (it != answers.end())
        {
            *pResult = it->second(hdr);
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

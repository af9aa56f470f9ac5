// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the OLE interfaces below the MFC classes: an IDropTarget registered with
// RegisterDragDrop gets enter, over and drop with screen points and the source's effects, reads
// the drag through IDataObject (format enumeration, CF_HDROP, refused formats), and registration
// errors, revoking, a data object kept past its drag and a window gone without revoking.
#include "ui/OleInterfaces.h"

#include "core/WinMemory.h"
#include "ui/COleDataSource.h"
#include "ui/DragDropTestHooks.h"
#include "ui/WindowFunctions.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
HGLOBAL Block(const std::string& bytes)
{
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(hMem), bytes.data(), bytes.size());
    GlobalUnlock(hMem);
    return hMem;
}

// Writes down each call; the drop reads the formats and the file list.
class CRawTarget : public IDropTarget
{
public:
    ULONG refs = 1;
    std::vector<std::string> calls;
    std::vector<UINT> formats;
    std::vector<std::string> files;
    HRESULT filesResult = S_OK;
    IDataObject* kept = nullptr; // AddRef'd at the drop, for a test that uses it later

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDropTarget))
            return E_NOINTERFACE;
        *ppv = this;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    void Note(const char* name, POINTL pt, DWORD key, DWORD effect)
    {
        calls.push_back(std::string(name) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y) + " " +
                        std::to_string(key) + " " + std::to_string(effect));
    }
    HRESULT DragEnter(IDataObject*, DWORD key, POINTL pt, DWORD* pdwEffect) override
    {
        Note("Enter", pt, key, *pdwEffect);
        return S_OK;
    }
    HRESULT DragOver(DWORD key, POINTL pt, DWORD* pdwEffect) override
    {
        Note("Over", pt, key, *pdwEffect);
        return S_OK;
    }
    HRESULT DragLeave() override
    {
        calls.push_back("Leave");
        return S_OK;
    }
    HRESULT Drop(IDataObject* pData, DWORD key, POINTL pt, DWORD* pdwEffect) override
    {
        Note("Drop", pt, key, *pdwEffect);
        IEnumFORMATETC* pEnum = nullptr;
        if (pData->EnumFormatEtc(DATADIR_GET, &pEnum) == S_OK && pEnum->Reset() == S_OK)
        {
            FORMATETC etc;
            ULONG fetched = 0;
            while (pEnum->Next(1, &etc, &fetched) == S_OK && fetched == 1)
                formats.push_back(etc.cfFormat);
            pEnum->Release();
        }
        FORMATETC want{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        filesResult = pData->GetData(&want, &medium);
        if (filesResult == S_OK)
        {
            auto hDrop = static_cast<HDROP>(medium.hGlobal);
            char name[256];
            for (UINT i = 0; i < DragQueryFile(hDrop, 0xFFFFFFFF, nullptr, 0); ++i)
            {
                DragQueryFile(hDrop, i, name, sizeof name);
                files.emplace_back(name);
            }
            ReleaseStgMedium(&medium);
        }
        kept = pData;
        kept->AddRef();
        *pdwEffect = DROPEFFECT_COPY;
        return S_OK;
    }
};

class OleInterfacesTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(frame.CreateTop(300, 200));
        ASSERT_TRUE(tree.CreateChild(&frame, CRect(20, 30, 220, 180), 1));
    }
    CRecorderWnd frame, tree;
};
} // namespace

TEST_F(OleInterfacesTest, RegisteredTargetReadsTheDragThroughTheDataObject)
{
    CRawTarget target;
    EXPECT_EQ(RegisterDragDrop(tree.GetSafeHwnd(), &target), S_OK);
    EXPECT_EQ(target.refs, 2u);

    // A file list as the shell lays it out: the 20-byte header, then the names.
    std::string list(20, '\0');
    for (const char* name : {"/tmp/a.sql", "/tmp/b.sql", ""})
        list.append(name, std::strlen(name) + 1);
    HGLOBAL hDrop = Block(list);
    *static_cast<DWORD*>(GlobalLock(hDrop)) = 20; // pFiles
    GlobalUnlock(hDrop);
    COleDataSource shell;
    shell.CacheGlobalData(CF_HDROP, hDrop);
    EXPECT_EQ(AfxTestDragIn(shell, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                            {{&tree, 5, 6}, {&tree, 7, 8, MK_LBUTTON | MK_SHIFT}}),
              static_cast<DROPEFFECT>(DROPEFFECT_COPY));

    POINT p1{5, 6}, p2{7, 8};
    tree.ClientToScreen(&p1);
    tree.ClientToScreen(&p2);
    auto at = [](POINT p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    EXPECT_EQ(target.calls, (std::vector<std::string>{"Enter " + at(p1) + " 1 3", "Over " + at(p2) + " 5 3",
                                                      "Drop " + at(p2) + " 4 3"}));
    EXPECT_EQ(target.formats, (std::vector<UINT>{CF_HDROP}));
    EXPECT_EQ(target.files, (std::vector<std::string>{"/tmp/a.sql", "/tmp/b.sql"}));

    // Kept past its drag, the data object offers nothing instead of reading freed data.
    FORMATETC want{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    EXPECT_EQ(target.kept->GetData(&want, &medium), DV_E_FORMATETC);
    void* unknown = nullptr;
    EXPECT_EQ(target.kept->QueryInterface(IID_IDropTarget, &unknown), E_NOINTERFACE);
    EXPECT_EQ(unknown, nullptr);
    target.kept->Release();

    // Text only: no file list, and the enumeration ends with S_FALSE.
    target.calls.clear();
    target.formats.clear();
    COleDataSource text;
    text.CacheGlobalData(CF_TEXT, Block(std::string("t") + '\0'));
    AfxTestDragIn(text, DROPEFFECT_COPY, {{&tree, 5, 6}});
    EXPECT_EQ(target.filesResult, DV_E_FORMATETC);
    EXPECT_EQ(target.formats, (std::vector<UINT>{CF_TEXT, CF_UNICODETEXT, CF_OEMTEXT}));
    target.kept->Release();

    EXPECT_EQ(RevokeDragDrop(tree.GetSafeHwnd()), S_OK);
    EXPECT_EQ(target.refs, 1u);
    EXPECT_EQ(RevokeDragDrop(tree.GetSafeHwnd()), DRAGDROP_E_NOTREGISTERED);
}

TEST_F(OleInterfacesTest, RegistrationErrorsAndAWindowGoneWithoutRevoking)
{
    CRawTarget target, second;
    EXPECT_EQ(RegisterDragDrop(nullptr, &target), DRAGDROP_E_INVALIDHWND);
    EXPECT_EQ(RegisterDragDrop(tree.GetSafeHwnd(), nullptr), E_INVALIDARG);
    ASSERT_EQ(RegisterDragDrop(tree.GetSafeHwnd(), &target), S_OK);
    EXPECT_EQ(RegisterDragDrop(tree.GetSafeHwnd(), &second), DRAGDROP_E_ALREADYREGISTERED);

    // A drag left hanging over the window when it goes: the target hears nothing more.
    COleDataSource text;
    text.CacheGlobalData(CF_TEXT, Block(std::string("t") + '\0'));
    AfxTestDragIn(text, DROPEFFECT_COPY, {{&tree, 5, 6}}, FALSE);
    target.calls.clear();
    tree.DestroyWindow();
    AfxPumpTestEvents(5);
    EXPECT_TRUE(target.calls.empty());
    EXPECT_EQ(target.refs, 2u); // the registration's reference is never given back, as without revoking
    EXPECT_EQ(RevokeDragDrop(tree.GetSafeHwnd()), DRAGDROP_E_NOTREGISTERED);
    EXPECT_EQ(OleInitialize(nullptr), S_OK);
    EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
    OleUninitialize();
    OleUninitialize();
}

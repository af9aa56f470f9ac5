// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: menus on screen — QMenuBar and QMenu made from the menu model.
#include "ui/window/CMenu_p.h"

#include "ui/gdi/CBitmap_p.h"
#include "ui/window/MenuModel_p.h"
#include "ui/SystemMetrics.h"
#include "ui/WinMenu.h"

#include <QActionGroup>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <vector>

namespace tarvik::ui
{
namespace
{
// What the widgets need of one item, copied out of the model so that no lock is held while Qt
// runs (and calls back into code that edits menus).
struct ItemSnapshot
{
    UINT nFlags;
    UINT nID;
    std::string strText;
    HMENU hSubMenu;
    HBITMAP hbmpItem;
};

std::vector<ItemSnapshot> Snapshot(HMENU hMenu)
{
    std::vector<ItemSnapshot> items;
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    if (MenuData* pMenu = LookupMenu(hMenu))
    {
        for (const MenuItemData& item : pMenu->items)
            items.push_back({item.nFlags, item.nID, item.strText,
                             item.pSubMenu != nullptr ? item.pSubMenu->hMenu : nullptr, item.hbmpItem});
    }
    return items;
}

bool IsDisabled(const ItemSnapshot& item)
{
    return (item.nFlags & (MF_GRAYED | MF_DISABLED)) != 0;
}

// The item's picture as Qt's menu icon; none when it has no bitmap or the bitmap was deleted.
void SetUpIcon(QAction* pAction, const ItemSnapshot& item)
{
    if (item.hbmpItem == nullptr)
        return;
    std::shared_ptr<BitmapData> data = gdi::findAs<BitmapData>(item.hbmpItem, OBJ_BITMAP);
    if (!data)
        return;
    // The picture is drawn on the menu: where it has the system menu colour, the menu (whose
    // colour is the style's here) shows through.
    const COLORREF menuColour = ::GetSysColor(COLOR_MENU);
    const QRgb menuPixel = qRgb(GetRValue(menuColour), GetGValue(menuColour), GetBValue(menuColour));
    QImage image = data->image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == menuPixel)
                line[x] = 0;
    }
    pAction->setIcon(QIcon(QPixmap::fromImage(image)));
}

// Removes the submenus and radio groups that an earlier fill made.
void ClearMadeChildren(QWidget* pWidget)
{
    for (QMenu* pChild : pWidget->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (pChild->property("tarvikSubmenu").toBool())
        {
            pChild->setParent(nullptr);
            pChild->deleteLater();
        }
    }
    for (QActionGroup* pGroup : pWidget->findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly))
        delete pGroup;
}

void FillPopupItems(QMenu* pMenu, HMENU hMenu, const MenuCallbacks& callbacks, bool bPictures);

// A popup entry and its submenu. Until the submenu first opens it holds its items without their
// pictures: it is filled again, pictures and all, each time it is about to show, so the pictures of
// popups that never open are never made. bEntryPicture: the entry itself shows its picture.
QMenu* MakeSubmenu(QWidget* pParent, const ItemSnapshot& item, UINT nIndex, const MenuCallbacks& callbacks,
                   bool bEntryPicture)
{
    auto* pSub = new QMenu(MenuItemText(item.strText), pParent);
    pSub->setProperty("tarvikSubmenu", true);
    HMENU hSub = item.hSubMenu;
    QObject::connect(pSub, &QMenu::aboutToShow, pSub,
                     [pSub, hSub, nIndex, callbacks]()
                     {
                         if (callbacks.initPopup)
                             callbacks.initPopup(hSub, nIndex);
                         FillPopupMenu(pSub, hSub, callbacks);
                     });
    FillPopupItems(pSub, hSub, callbacks, false);
    pSub->menuAction()->setEnabled(!IsDisabled(item));
    if (bEntryPicture)
        SetUpIcon(pSub->menuAction(), item);
    return pSub;
}

void SetUpCommand(QAction* pAction, const ItemSnapshot& item, QActionGroup*& pRadioGroup, QObject* pOwner,
                  const MenuCallbacks& callbacks, bool bPicture)
{
    pAction->setEnabled(!IsDisabled(item));
    if (bPicture)
        SetUpIcon(pAction, item);
    if (item.nFlags & (MF_CHECKED | MFT_RADIOCHECK))
    {
        pAction->setCheckable(true);
        pAction->setChecked((item.nFlags & MF_CHECKED) != 0);
    }
    if (item.nFlags & MFT_RADIOCHECK)
    {
        // Qt draws the radio bullet for actions of an exclusive group.
        if (pRadioGroup == nullptr)
        {
            pRadioGroup = new QActionGroup(pOwner);
            pRadioGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        pRadioGroup->addAction(pAction);
    }
    if (item.nFlags & MF_DEFAULT)
    {
        QFont font = pAction->font();
        font.setBold(true);
        pAction->setFont(font);
    }
    UINT nID = item.nID;
    pAction->setData(nID);
    QObject::connect(pAction, &QAction::triggered, pAction,
                     [nID, callbacks]()
                     {
                         if (callbacks.command)
                             callbacks.command(nID);
                     });
}
} // namespace

namespace
{
void AppendSignature(std::string& signature, HMENU hMenu, int nDepth)
{
    // Menus nest a few levels deep; the bound only guards against a model gone wrong.
    if (nDepth > 16)
        return;
    const std::vector<ItemSnapshot> items = Snapshot(hMenu);
    signature += '{';
    for (const ItemSnapshot& item : items)
    {
        signature += std::to_string(item.nFlags) + ',' + std::to_string(item.nID) + ',' +
                     std::to_string(reinterpret_cast<uintptr_t>(item.hbmpItem)) + ',' +
                     std::to_string(item.strText.size()) + ':' + item.strText;
        if (item.hSubMenu != nullptr)
        {
            signature += std::to_string(reinterpret_cast<uintptr_t>(item.hSubMenu));
            AppendSignature(signature, item.hSubMenu, nDepth + 1);
        }
        signature += ';';
    }
    signature += '}';
}
} // namespace

std::string MenuTreeSignature(HMENU hMenu)
{
    std::string signature;
    AppendSignature(signature, hMenu, 0);
    return signature;
}

QString MenuItemText(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace
{
void FillPopupItems(QMenu* pMenu, HMENU hMenu, const MenuCallbacks& callbacks, bool bPictures)
{
    pMenu->clear();
    ClearMadeChildren(pMenu);
    QActionGroup* pRadioGroup = nullptr;
    std::vector<ItemSnapshot> items = Snapshot(hMenu);
    for (UINT nIndex = 0; nIndex < items.size(); ++nIndex)
    {
        const ItemSnapshot& item = items[nIndex];
        if (item.nFlags & MF_SEPARATOR)
            pMenu->addSeparator();
        else if (item.hSubMenu != nullptr)
            pMenu->addMenu(MakeSubmenu(pMenu, item, nIndex, callbacks, bPictures));
        else
            SetUpCommand(pMenu->addAction(MenuItemText(item.strText)), item, pRadioGroup, pMenu, callbacks,
                         bPictures);
    }
}
} // namespace

void FillPopupMenu(QMenu* pMenu, HMENU hMenu, const MenuCallbacks& callbacks)
{
    FillPopupItems(pMenu, hMenu, callbacks, true);
}

void FillMenuBar(QMenuBar* pBar, HMENU hMenu, const MenuCallbacks& callbacks)
{
    pBar->clear();
    ClearMadeChildren(pBar);
    QActionGroup* pRadioGroup = nullptr;
    std::vector<ItemSnapshot> items = Snapshot(hMenu);
    for (UINT nIndex = 0; nIndex < items.size(); ++nIndex)
    {
        const ItemSnapshot& item = items[nIndex];
        if (item.nFlags & MF_SEPARATOR)
            pBar->addSeparator();
        else if (item.hSubMenu != nullptr)
            pBar->addMenu(MakeSubmenu(pBar, item, nIndex, callbacks, true));
        else
            SetUpCommand(pBar->addAction(MenuItemText(item.strText)), item, pRadioGroup, pBar, callbacks,
                         true);
    }
}

UINT ExecPopupMenu(HMENU hMenu, UINT nFlags, int x, int y, const MenuCallbacks& callbacks, QWidget* pParent)
{
    UINT nChosen = 0;
    MenuCallbacks local{callbacks.initPopup, [&nChosen](UINT nID) { nChosen = nID; }};
    QMenu menu(pParent);
    FillPopupMenu(&menu, hMenu, local);
    if (menu.isEmpty())
        return 0;
    QSize size = menu.sizeHint();
    QPoint pos(x, y);
    if (nFlags & TPM_RIGHTALIGN)
        pos.rx() -= size.width();
    else if (nFlags & TPM_CENTERALIGN)
        pos.rx() -= size.width() / 2;
    if (nFlags & TPM_BOTTOMALIGN)
        pos.ry() -= size.height();
    else if (nFlags & TPM_VCENTERALIGN)
        pos.ry() -= size.height() / 2;
    menu.exec(pos);
    return nChosen;
}
} // namespace tarvik::ui

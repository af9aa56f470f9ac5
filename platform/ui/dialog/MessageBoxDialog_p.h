// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: MessageBoxDialog, the QMessageBox that shows a Windows-style message box
// (button sets, icons, default button, Escape and mnemonic keys as Windows handles them).
// Used by MessageBox.cpp.
#pragma once

#include "core/WinTypes.h"
#include "ui/MessageBoxTestHooks.h"

#include <QMessageBox>

#include <utility>
#include <vector>

class MessageBoxDialog : public QMessageBox
{
public:
    // The answers of a button set's buttons in Windows' order; empty for an unknown set.
    static std::vector<int> ButtonsOf(UINT nType);
    // The answer Escape gives (0: none) and the default button's answer (MB_DEFBUTTONn).
    static int EscapeOf(UINT nType);
    static int DefaultOf(UINT nType);

    MessageBoxDialog(QWidget* pParent, const QString& text, const QString& title, UINT nType);

    // The answer: the button pressed, or the Escape answer when the box was closed otherwise.
    int Answer() const;
    // Presses the button with this answer, if the box has one.
    void Press(int nAnswer);
    // Delivers a key (VK_ code or 'A'..'Z') as a user's key press.
    void PressKey(UINT nVirtKey);
    AFX_MESSAGEBOX_LAYOUT Describe() const;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    QAbstractButton* ButtonOf(int nAnswer) const;

    std::vector<std::pair<int, QAbstractButton*>> m_buttons; // answer and button, in Windows' order
    int m_nEscape = 0;
    int m_nDefault = 0;
};

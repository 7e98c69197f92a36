// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/buttononlydialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class SpinButton;
struct LayoutState;

// The new-layout dialog: columns or rows, and how many (1 to 5). It writes its
// choice straight into the layout state; the caller clears DialogCancelled
// before showing it modally and reads the state afterwards. It can only be
// left with OK or Cancel.
class Form3 : public ButtonOnlyDialog
{
    Q_OBJECT

public:
    Form3(LayoutState &state, QWidget *mainWindow);

    static constexpr int MinimumCount = 1;
    static constexpr int MaximumCount = 5;

    // Top-left corner of a window of the given outer size centred over another
    // window's outer rectangle.
    static QPoint centredOver(const QRect &outer, const QSize &size);

protected:
    void cancelOnCloseRequest() override { onCancel(); }
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void applyTabOrder();
    void onCheck1Toggled(bool ticked);
    void onCheck2Toggled(bool ticked);
    void chooseColumns();
    void chooseRows();
    void updateOkButton();
    void setCount(int count);
    void onOk();
    void onCancel();

    LayoutState &m_state;
    QWidget *m_mainWindow;
    int m_count = MinimumCount;

    QLabel *m_label4 = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_copPicture = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_image1 = nullptr;
    QLabel *m_image2 = nullptr;
    QCheckBox *m_check1 = nullptr;
    QCheckBox *m_check2 = nullptr;
    QLabel *m_lblCols = nullptr;
    QLabel *m_lblRows = nullptr;
    QLabel *m_label5 = nullptr;
    SpinButton *m_spinButton1 = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;
};

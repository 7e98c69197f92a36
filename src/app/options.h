// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/buttononlydialog.h"

#include <functional>

class AppContext;
class FolderTreeModel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class UserDialogs;

// The options dialog: start-up animation, frame characters, default HTML folder
// and browser program. Loading it (constructing it) re-reads the four settings
// from the file; Ok writes them back and re-dresses the main window's frame
// panels when the character choice changed. It can be loaded without being
// shown, and a later modal show does not load it again.
class Options : public ButtonOnlyDialog
{
    Q_OBJECT

public:
    // What Ok changes outside the dialog, handed in by whoever opens it; either
    // may be empty (no panels to re-dress, no icon to refresh).
    struct MainWindowUpdates
    {
        std::function<void()> applyCharactersToAll;
        std::function<void(const QString &browserFile)> showBrowserIcon;
    };

    Options(AppContext &context, UserDialogs &dialogs, MainWindowUpdates updates = {},
            QWidget *parent = nullptr);

    // The numeric Visibility when the dialog loaded.
    qint16 PreviousVisibility = 0;

    // The folder the folder tree shows; Ok stores it.
    QString shownFolder() const { return m_shownFolder; }
    // Shows that folder in the tree; false (nothing changed) when it is no folder.
    bool showFolder(const QString &path);

    void butOk_Click();
    void butCancel_Click();
    void Picture6_Click();

protected:
    void cancelOnCloseRequest() override { butCancel_Click(); }
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void scrollToShownFolder();
    QRect screenArea() const;
    // Top-left corner of an outer frame of that size centred on the area.
    static QPoint centredOn(const QRect &area, const QSize &outer);

    AppContext &m_context;
    UserDialogs &m_dialogs;
    MainWindowUpdates m_updates;
    QString m_shownFolder;
    bool m_scrollToShownFolder = false;

    QGroupBox *m_frame1 = nullptr;
    QComboBox *m_cmbSplash = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QTreeView *m_dirPath = nullptr;
    FolderTreeModel *m_folders = nullptr;
    QLabel *m_label1 = nullptr;
    QGroupBox *m_frame4 = nullptr;
    QComboBox *m_cmbChars = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_label2 = nullptr;
    QGroupBox *m_frame3 = nullptr;
    QLineEdit *m_txtBrowserFile = nullptr;
    QLabel *m_label6 = nullptr;
    QLabel *m_picture6 = nullptr;
    QPushButton *m_butOk = nullptr;
    QPushButton *m_butCancel = nullptr;
    QLabel *m_label4 = nullptr;
};

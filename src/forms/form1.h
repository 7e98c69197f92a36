// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/layouteditor.h"
#include "layout/layouthistory.h"
#include "layout/panelarea.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>

class AppContext;
class DdeConversation;
class Options;
class ProgramLauncher;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class UserDialogs;

// The main window: toolbar, drawing area with the frame panels, property
// panel. Widgets only show the layout editor's state and forward events to it.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    Form1(AppContext &context, UserDialogs &dialogs, QWidget *parent = nullptr);
    ~Form1() override;

    LayoutEditor &editor() { return m_editor; }
    LayoutHistory &history() { return m_history; }
    AppContext &context() { return m_context; }

    // The window's load steps; the first run opens the options dialog.
    void Form_Load();
    // Shows the window and lets its first activation run.
    void showActivated();
    // Activation: only the first one does anything.
    void Form_Activate();
    int activationCount() const { return m_activationCount; }
    void Exit_Program();

    // Mirrors the editor's state into the widgets.
    void syncFromEditor();

    // Gives the panel of frame LastFrame its character picture (or the blank)
    // and moves the character counter on. The panel shows it at the next
    // syncFromEditor(), which every command ends with.
    void Display_Picture();
    // The same for every frame from 0 to LastFrame, in order, continuing from
    // the counter's current value; the panels show the result at once.
    void applyCharactersToAll();
    // Shows the browser program's first icon, 32 by 32 on a 33 by 33 light-grey
    // square, on the Preview button. An empty path, a path that is no readable
    // file, or a file without a usable icon leaves the button as it is.
    void ShowBrowserIcon(const QString &path);

    // The frame panels as the drawing area shows them, and the area itself.
    const QList<PanelArea::Panel> &panels() const { return m_panelArea->panels(); }
    PanelArea *panelArea() const { return m_panelArea; }

    // Set by the start-up: unloads the splash on the first activation.
    std::function<void()> unloadSplash;
    // Opens the options dialog modally; openOptions() unless a test replaces it.
    std::function<void()> showOptions;

    // The options dialog, loaded (without being shown) when it is not loaded yet.
    // It stays loaded until Ok or Cancel unloads it.
    Options *optionsDialog();
    // Shows the options dialog modally, loading it first when needed.
    void openOptions();

    // The preview's ways to reach the browser; by default no DDE (this platform
    // has none) and a detached process. Tests put scripted ones in.
    void setPreviewServices(DdeConversation *dde, ProgramLauncher *launcher);

    void butNew_Click();
    void AddFrame_Click();
    void ButRemove_Click();
    void ButCompile_Click();
    // The context menu of ButCompile: the layout as a whole HTML5 page.
    void compileHtml5Page();
    void butSave_Click();
    void ButOpen_Click();
    // Open without the dialog: the same messages, the same result.
    void openLayoutFile(const QString &path);
    void butOptions_Click();
    void ButHelp_Click();
    void ButQuit_Click();
    void butPreview_Click();
    // The context menu of butPreview: the layout as a whole HTML5 page, shown as
    // Preview shows the frameset.
    void previewHtml5Page();
    void Picture1_Click();
    // Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y. The widgets show the layout put back.
    void undo();
    void redo();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildToolbar();
    void buildDrawingArea();
    void buildPropertyPanel();
    void buildArtworkStrip();
    void setTabOrderChain();
    void connectPropertyPanel();
    void syncPanels();
    // Compile's ending: the text onto the clipboard, then the message; a
    // clipboard that does not take it is said so and left alone.
    void placeOnClipboard(const QString &text, const QString &doneMessage);
    // Preview's road after the text: the preview file, the browser check, then
    // the running browser or a new one.
    void showPreview(const QByteArray &bytes);
    // A control by object name, looked up once.
    QWidget *control(const QString &name);
    void onPanelPressed(int index, int button, float x, float y);
    void onPanelMoved(int index, int button, float x, float y);
    void onPanelReleased(int index, int button, float x, float y);
    bool undoRedoKey(QObject *watched, QEvent *event);

    AppContext &m_context;
    UserDialogs &m_dialogs;
    LayoutEditor m_editor;
    LayoutHistory m_history {m_editor};
    int m_activationCount = 0;
    bool m_quitting = false;

    QFrame *m_screen = nullptr; // FrmScreen
    QWidget *m_screenClient = nullptr;
    QLabel *m_screenPicture = nullptr; // FrmScreenPicture
    QGroupBox *m_frame4 = nullptr;
    QLineEdit *m_txtName = nullptr;
    QLineEdit *m_srcText = nullptr;
    QLabel *m_lblWidth = nullptr;
    QLabel *m_lblHeight = nullptr;
    QLabel *m_picture1 = nullptr;
    QRadioButton *m_options[6] = {};
    PanelArea *m_panelArea = nullptr; // the Frame1 array
    QList<FramePanel> m_shownPanels; // each panel's record as its widget last showed it
    QSet<const QObject *> m_pointerResetControls;
    QHash<QString, QWidget *> m_controlsByName;
    QHash<QString, bool> m_shownEnabled; // the enabled table as last mirrored

    QPointer<Options> m_optionsDialog;
    std::unique_ptr<DdeConversation> m_ownDde;
    std::unique_ptr<ProgramLauncher> m_ownLauncher;
    DdeConversation *m_dde = nullptr;
    ProgramLauncher *m_launcher = nullptr;
};

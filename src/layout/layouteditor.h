// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/dragstate.h"
#include "layout/layoutstate.h"

#include <QHash>
#include <QString>

#include <functional>

class UserDialogs;

// What the main window's property panel and command buttons show. The widgets
// mirror this after every editing step; the rules only ever change this.
struct PanelControls
{
    bool Option[6] = {}; // Option1..Option5; index 0 unused
    QString txtName;
    QString SRCtext;
    QString Frame4Caption;
    QString lblWidth;
    QString lblHeight;
    bool FrmScreenPicture = false; // the line-up artwork is on the drawing area
    QHash<QString, bool> enabled; // by object name; absent = enabled as designed

    bool isEnabled(const QString &name) const { return enabled.value(name, true); }

    bool operator==(const PanelControls &) const = default;
};

// The main window's layout rules without any widget: the layout state, the
// property panel it fills, and the commands New, select, Add and Remove.
class LayoutEditor
{
public:
    explicit LayoutEditor(UserDialogs *dialogs = nullptr);

    LayoutState &state() { return m_state; }
    const LayoutState &state() const { return m_state; }
    PanelControls &controls() { return m_controls; }
    const PanelControls &controls() const { return m_controls; }
    DragState &drag() { return m_drag; }
    const DragState &drag() const { return m_drag; }
    void setDialogs(UserDialogs *dialogs) { m_dialogs = dialogs; }

    // Runs after a frame panel was created, to give it its picture.
    std::function<void()> displayPictureHook;
    // Runs at the end of the load reset, for the window's own load steps.
    std::function<void()> loadResetHook;

    // Layout model accessors.
    void Get_Percentage();
    void Get_FrameData();
    void Change_FrameData();
    void remarkPanels();
    void Display_Picture();

    // The window's load steps that concern the layout: panel ready, commands
    // that need a layout disabled, drag flags cleared.
    void loadReset();

    // Property panel events. Setting a text that differs from the shown one is
    // a change event, whether the user typed it or the program set it.
    void setNameText(const QString &text);
    void setSourceText(const QString &text);
    void clickOption(int n);

    // New layout: the dialog has set Orientation and the count (or DialogCancelled).
    void createLayout();
    void Add_Cols();
    void Add_Rows();

    // Selecting, adding, removing.
    void mouseDown(int n, float x, float y);
    void Simulate_Mousedown();
    void addFrameClick();
    void Add_A_ColFrame();
    void Add_A_RowFrame();
    void removeFrameClick();

    // The four record arrays resized together to count elements, keeping contents.
    void resizeArrays(int count);
    // Removes frames from the highest number down to frame 0 (panels destroyed,
    // captions cleared) and leaves one empty record: the start of New and Open.
    void clearToFirstFrame();

    // Frame panels as the panel array does it: creation copies element 0.
    void createPanel(int n);
    void destroyPanel(int n);
    void setEnabled(const QString &name, bool on) { m_controls.enabled.insert(name, on); }
    void setCaption(const QString &caption) { m_controls.Frame4Caption = caption; }
    // Frames number k shown one-based: "Frame 3".
    static QString frameCaption(int k) { return QStringLiteral("Frame ") + QString::number(k + 1); }

    static QString notEnoughRoomMessage();
    static QString nameRuleMessage();

private:
    void nameRule();
    void applyEnablingRule();
    void updateRemoveButton();
    void growArrays();
    void appendFrame();
    void removeArrayElement(int k);
    void enableLayoutCommands();
    void addColumnsOrRows(bool columns);
    bool addFramePrepare(bool columns);
    void message(const QString &text);

    LayoutState m_state;
    PanelControls m_controls;
    DragState m_drag;
    UserDialogs *m_dialogs = nullptr;
};

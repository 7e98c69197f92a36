// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/layouteditor.h"

#include "platform/userdialogs.h"

namespace {

// An Orientation equal to neither value skips every branch that tests both, and gets the row shape
// in createLayout.
const QString Cols = QStringLiteral("Cols");
const QString Rows = QStringLiteral("Rows");

// The commands and fields that need a layout, in the order the load disables them.
const char *const LayoutControls[]
    = {"butPreview", "ButRemove", "ButCompile", "butSave",  "Option1", "Option2", "Option3",
       "Option4",    "Option5",   "SRCtext",    "Picture1", "txtName", "Label3",  "Label7",
       "Label4",     "Label2",    "Label5",     "Label1",   "AddFrame"};

// Only ASCII letters and digits pass; accented letters and digits of other scripts fail.
bool isAsciiAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

// Overwrites one character in place; a code too short for the position stays as it is.
void overwriteAt(QString &code, int index, QChar c)
{
    if (index < code.size())
        code[index] = c;
}

} // namespace

LayoutEditor::LayoutEditor(UserDialogs *dialogs)
    : m_dialogs(dialogs)
{
}

QString LayoutEditor::notEnoughRoomMessage()
{
    return QStringLiteral("There is currently not enough room to add another frame.")
        + QStringLiteral(" You may wish to re-size the existing frames ")
        + QStringLiteral("to make more space.");
}

QString LayoutEditor::nameRuleMessage()
{
    return QStringLiteral("The first character of the Name should be alphanumeric");
}

void LayoutEditor::message(const QString &text)
{
    if (m_dialogs)
        m_dialogs->message(text);
}

void LayoutEditor::Get_Percentage()
{
    const FramePanel &c = m_state.panel(m_state.CurrentFrame);
    m_controls.lblWidth = QString::number(percentOf(c.Width, FrmScreen::Width));
    m_controls.lblHeight = QString::number(percentOf(c.Height, FrmScreen::Height));
}

// Loads record CurrentFrame into the property panel. PanelReady is false meanwhile, so the clicks
// and setters below change only the controls instead of saving a half-loaded panel; the
// Change_FrameData at the end then saves the complete set once.
void LayoutEditor::Get_FrameData()
{
    const int k = m_state.CurrentFrame;
    m_state.PanelReady = false;
    const QString code = m_state.FrameOptions.value(k);
    const QChar first = code.size() > 0 ? code.at(0) : QChar();
    // A first digit outside 1 to 3, or an empty code, clicks nothing, so options 1 to 3 keep their
    // previous state; clickOption clears only the clicked option's own group.
    if (first == u'1')
        clickOption(1);
    else if (first == u'2')
        clickOption(2);
    else if (first == u'3')
        clickOption(3);
    const QChar second = code.size() > 1 ? code.at(1) : QChar();
    if (second == u'4')
        clickOption(4);
    if (second == u'5')
        clickOption(5);
    setNameText(m_state.FrameNames.value(k));
    setSourceText(m_state.FrameSources.value(k));
    m_state.PanelReady = true;
    Change_FrameData();
}

// A frame number outside the option list is ignored; the other three lists are indexed by the same
// number, so they must be as long, as resizeArrays keeps them.
void LayoutEditor::Change_FrameData()
{
    const int k = m_state.CurrentFrame;
    if (k < 0 || k >= m_state.FrameOptions.size())
        return;
    QString &code = m_state.FrameOptions[k];
    QString &attributes = m_state.FrameAttributes[k];
    // Of options 1 to 3, the last one on sets the first digit and the attributes; options 4 and 5
    // set only the second digit. Example: options 2 and 5 give "25" and "SCROLLING=YES NORESIZE".
    if (m_controls.Option[1]) {
        overwriteAt(code, 0, u'1');
        attributes = QStringLiteral("SCROLLING=AUTO");
    }
    if (m_controls.Option[2]) {
        overwriteAt(code, 0, u'2');
        attributes = QStringLiteral("SCROLLING=YES");
    }
    if (m_controls.Option[3]) {
        overwriteAt(code, 0, u'3');
        attributes = QStringLiteral("SCROLLING=NO");
    }
    if (m_controls.Option[4])
        overwriteAt(code, 1, u'4');
    if (m_controls.Option[5]) {
        overwriteAt(code, 1, u'5');
        attributes += QStringLiteral(" NORESIZE");
    }
    m_state.FrameNames[k] = m_controls.txtName;
    code.truncate(2);
    m_state.FrameSources[k] = m_controls.SRCtext;
}

// The selected frame gets Appearance 6 and every other panel 1, including panels numbered beyond
// LastFrame.
void LayoutEditor::remarkPanels()
{
    for (int i = 0; i < m_state.panels.size(); ++i)
        m_state.panels[i].Appearance = (i == m_state.CurrentFrame) ? 6 : 1;
}

void LayoutEditor::Display_Picture()
{
    if (displayPictureHook)
        displayPictureHook();
}

// PanelReady is left true, so property changes from here on are saved into the current record.
void LayoutEditor::loadReset()
{
    m_state.PanelReady = true;
    for (const char *name : LayoutControls)
        setEnabled(QLatin1String(name), false);
    m_drag.clearFlags();
    if (loadResetHook)
        loadResetHook();
}

// An unchanged text is no change event. This also ends the recursion in nameRule: its second call
// sets an empty name, which passes the rule and is saved.
void LayoutEditor::setNameText(const QString &text)
{
    if (text == m_controls.txtName)
        return;
    m_controls.txtName = text;
    nameRule();
}

// Only a one-character name is checked, as when its first character has just been typed: "-" is
// rejected, while "-a" set in one call passes.
void LayoutEditor::nameRule()
{
    const QString &text = m_controls.txtName;
    if (text.size() == 1 && !isAsciiAlnum(text.at(0))) {
        message(nameRuleMessage());
        setNameText(QString()); // runs the rule again, which saves the empty name
        return;
    }
    if (m_state.PanelReady)
        Change_FrameData();
}

void LayoutEditor::setSourceText(const QString &text)
{
    if (text == m_controls.SRCtext)
        return;
    m_controls.SRCtext = text;
    if (m_state.PanelReady)
        Change_FrameData();
}

// Options 1 to 3 and options 4 and 5 form two groups; a click clears only the rest of its own
// group. Example: clickOption(5) clears Option[4] and leaves 1 to 3. Other numbers are ignored.
void LayoutEditor::clickOption(int n)
{
    if (n < 1 || n > 5)
        return;
    const int first = n <= 3 ? 1 : 4;
    const int last = n <= 3 ? 3 : 5;
    for (int i = first; i <= last; ++i)
        m_controls.Option[i] = (i == n);
    if (m_state.PanelReady)
        Change_FrameData();
}

// Panel n starts as a hidden copy of panel 0 with Appearance 1 and Picture -1, so it keeps panel
// 0's geometry until the caller places it.
void LayoutEditor::createPanel(int n)
{
    if (n >= m_state.panels.size())
        m_state.panels.resize(n + 1);
    FramePanel fresh = m_state.panels[0];
    fresh.Visible = false;
    fresh.Appearance = 1;
    fresh.Picture = -1;
    m_state.panels[n] = fresh;
}

// Only the highest panel can go, and panel 0 never does.
void LayoutEditor::destroyPanel(int n)
{
    if (n > 0 && n == m_state.panels.size() - 1)
        m_state.panels.removeLast();
}

// Each list is padded with empty strings or cut from the end, so records keep their frame numbers:
// count 3 on five records drops records 3 and 4.
void LayoutEditor::resizeArrays(int count)
{
    for (QStringList *list : {&m_state.FrameAttributes, &m_state.FrameOptions,
                              &m_state.FrameSources, &m_state.FrameNames}) {
        while (list->size() < count)
            list->append(QString());
        while (list->size() > count)
            list->removeLast();
    }
}

void LayoutEditor::growArrays()
{
    resizeArrays(m_state.LastFrame + 1);
}

// Later records move down one place, in step with the panel shift in removeFrameClick; a list too
// short to hold k is left alone.
void LayoutEditor::removeArrayElement(int k)
{
    for (QStringList *list : {&m_state.FrameAttributes, &m_state.FrameOptions,
                              &m_state.FrameSources, &m_state.FrameNames}) {
        if (k < list->size())
            list->removeAt(k);
    }
}

// Example: with LastFrame 2 the loop drops record and panel 2, then record and panel 1, leaving
// LastFrame and CurrentFrame 0.
void LayoutEditor::clearToFirstFrame()
{
    while (m_state.LastFrame > 0) {
        resizeArrays(m_state.LastFrame);
        destroyPanel(m_state.LastFrame);
        m_state.LastFrame -= 1;
        m_state.CurrentFrame = m_state.LastFrame;
        setCaption(QString());
    }
    // Panels above the highest frame are destroyed top down, since destroyPanel only takes the
    // last one.
    while (m_state.panels.size() > 1)
        destroyPanel(int(m_state.panels.size()) - 1);
    // Record 0 is emptied too, even when there was only one frame.
    for (QStringList *list : {&m_state.FrameAttributes, &m_state.FrameOptions,
                              &m_state.FrameSources, &m_state.FrameNames})
        *list = QStringList {QString()};
}

// ButRemove stays disabled, since the layout is still at the count the dialog chose.
void LayoutEditor::enableLayoutCommands()
{
    for (const char *name : {"butPreview", "ButCompile", "butSave", "Option1", "Option2", "Option3",
                             "Option4", "Option5", "SRCtext", "txtName", "Picture1", "Label1",
                             "Label2", "Label3", "Label4", "Label5", "Label7", "AddFrame"})
        setEnabled(QLatin1String(name), true);
    setEnabled(QStringLiteral("ButRemove"), false);
}

void LayoutEditor::createLayout()
{
    if (m_state.DialogCancelled)
        return;
    m_drag.Dragging = false;
    clearToFirstFrame();
    loadReset();

    FramePanel &first = m_state.panel(0);
    first.Visible = false;
    m_state.LastFrame = 0;
    m_state.CurrentFrame = 0;
    setCaption(QString());
    first.Left = 0;
    first.Top = 0;
    // Example: Cols with ColumnCount 3 makes frame 0 full height and a third of the screen wide.
    if (m_state.Orientation == Cols) {
        first.Width = FrmScreen::Width / m_state.ColumnCount;
        first.Height = FrmScreen::Height;
    } else {
        first.Width = FrmScreen::Width;
        first.Height = FrmScreen::Height / m_state.RowCount;
    }
    Display_Picture();
    m_state.panel(0).Visible = true;

    for (QStringList *list : {&m_state.FrameAttributes, &m_state.FrameOptions,
                              &m_state.FrameSources, &m_state.FrameNames})
        *list = QStringList {QString()};
    // Code "14" selects options 1 and 4, so the load below ticks them and its save writes
    // "SCROLLING=AUTO".
    m_state.FrameOptions[0] = QStringLiteral("14");
    Get_FrameData();
    m_state.CurrentFrame = 0;
    setCaption(frameCaption(0));
    m_controls.FrmScreenPicture = false;
    enableLayoutCommands();

    if (m_state.ColumnCount > 1 && m_state.Orientation == Cols)
        Add_Cols();
    if (m_state.RowCount > 1 && m_state.Orientation == Rows)
        Add_Rows();
    // The current frame is now the last one appended, so the size labels and the highlight show
    // that frame.
    Get_Percentage();
    remarkPanels();
}

void LayoutEditor::Add_Cols()
{
    addColumnsOrRows(true);
}

void LayoutEditor::Add_Rows()
{
    addColumnsOrRows(false);
}

// Each appended frame is placed against the one numbered before it, so this expects frame 0 alone.
// Example: screen width W and three columns give Left 0, W/3 and 2W/3, each W/3 wide.
void LayoutEditor::addColumnsOrRows(bool columns)
{
    Change_FrameData();
    const int count = columns ? m_state.ColumnCount : m_state.RowCount;
    for (int k = 1; k <= count - 1; ++k) {
        appendFrame();

        const FramePanel previous = m_state.panel(k - 1);
        FramePanel &fresh = m_state.panel(m_state.LastFrame);
        if (columns) {
            fresh.Left = previous.Left + previous.Width;
            fresh.Width = FrmScreen::Width / m_state.ColumnCount;
            fresh.Height = previous.Height;
            fresh.Top = previous.Top;
        } else {
            fresh.Left = previous.Left;
            fresh.Width = FrmScreen::Width;
            fresh.Height = FrmScreen::Height / m_state.RowCount;
            fresh.Top = previous.Top + previous.Height;
        }
        fresh.Visible = true;
        Change_FrameData();
        // True on the last pass, when the layout reaches the chosen count.
        if ((m_state.Orientation == Cols && m_state.LastFrame == m_state.ColumnCount - 1)
            || (m_state.Orientation == Rows && m_state.LastFrame == m_state.RowCount - 1))
            setEnabled(QStringLiteral("ButRemove"), false);
        Display_Picture();
        Get_Percentage();
    }
}

// CurrentFrame is set first because every following step reads it; numbers outside 0 to LastFrame
// are ignored.
void LayoutEditor::mouseDown(int n, float x, float y)
{
    if (n < 0 || n > m_state.LastFrame)
        return;
    m_drag.LastX = static_cast<qint16>(roundHalfEven(x));
    m_drag.LastY = static_cast<qint16>(roundHalfEven(y));
    m_state.CurrentFrame = n;
    remarkPanels();
    setCaption(frameCaption(n));
    applyEnablingRule();
    Get_Percentage();
    Get_FrameData();
}

void LayoutEditor::Simulate_Mousedown()
{
    applyEnablingRule();
}

// Both commands start disabled. In a Rows layout a frame reaching the right side may be split by
// Add, and removed unless it starts at Left 0; in Cols the same holds for the bottom side. Other
// orientations leave both disabled.
void LayoutEditor::applyEnablingRule()
{
    setEnabled(QStringLiteral("AddFrame"), false);
    setEnabled(QStringLiteral("ButRemove"), false);
    const FramePanel &c = m_state.panel(m_state.CurrentFrame);
    // An edge a hair short of the side still touches it: files written with
    // seven significant digits read back a few thousandths of a twip off.
    constexpr float Hair = 0.01f;
    if (m_state.Orientation == Rows) {
        const bool atRight = c.Left + c.Width >= FrmScreen::ScaleWidth - Hair;
        if (atRight && c.Left != 0)
            setEnabled(QStringLiteral("ButRemove"), true);
        if (atRight)
            setEnabled(QStringLiteral("AddFrame"), true);
    } else if (m_state.Orientation == Cols) {
        const bool atBottom = c.Top + c.Height >= FrmScreen::Height - Hair;
        if (atBottom && c.Top != 0)
            setEnabled(QStringLiteral("ButRemove"), true);
        if (atBottom)
            setEnabled(QStringLiteral("AddFrame"), true);
    }
}

// Remove is enabled only while the frame count differs from the chosen one: three columns with
// LastFrame 2 disable it, a fourth frame enables it.
void LayoutEditor::updateRemoveButton()
{
    if (m_state.Orientation == Cols)
        setEnabled(QStringLiteral("ButRemove"), m_state.LastFrame != m_state.ColumnCount - 1);
    else if (m_state.Orientation == Rows)
        setEnabled(QStringLiteral("ButRemove"), m_state.LastFrame != m_state.RowCount - 1);
}

void LayoutEditor::addFrameClick()
{
    if (m_state.Orientation == Cols)
        Add_A_ColFrame();
    else if (m_state.Orientation == Rows)
        Add_A_RowFrame();
    remarkPanels();
}

// Steps 1 to 4 of adding a frame: save the panel, split the current frame if it
// is at the far edge, create the new frame and select it. False when refused.
bool LayoutEditor::addFramePrepare(bool columns)
{
    Change_FrameData();
    FramePanel &c = m_state.panel(m_state.CurrentFrame);
    const float limit = columns ? 500.0f : 1000.0f;
    const float farEdge = columns ? c.Top + c.Height : c.Left + c.Width;
    const float full = columns ? FrmScreen::Height : FrmScreen::Width;
    float &size = columns ? c.Height : c.Width;
    // A frame within limit of the far side is halved, or refused when already no larger than limit
    // (500 for column heights, 1000 for row widths). Example: a full-height column of H becomes
    // H/2. A frame short of that side is not split.
    if (farEdge >= full - limit) {
        if (size <= limit) {
            message(notEnoughRoomMessage());
            return false;
        }
        size = size / 2;
    }
    appendFrame();
    return true;
}

// A new last frame with a fresh record ("14", empty name and source), selected
// and shown in the property panel; its panel is placed by the caller.
void LayoutEditor::appendFrame()
{
    // The records and the panel grow before the frame is selected, so Get_FrameData finds its
    // record.
    m_state.LastFrame += 1;
    growArrays();
    createPanel(m_state.LastFrame);
    m_state.CurrentFrame = m_state.LastFrame;
    setCaption(frameCaption(m_state.CurrentFrame));
    m_state.FrameOptions[m_state.LastFrame] = QStringLiteral("14");
    Get_FrameData();
    setSourceText(QString());
}

void LayoutEditor::Add_A_ColFrame()
{
    const int c = m_state.CurrentFrame;
    if (!addFramePrepare(true))
        return;
    const FramePanel split = m_state.panel(c);
    FramePanel &fresh = m_state.panel(m_state.LastFrame);
    fresh.Left = split.Left;
    fresh.Width = split.Width;
    fresh.Height = split.Height;
    // Example: a full-height frame halved to H/2 puts the new frame at Top H/2, H/2 high.
    fresh.Top = split.Top + split.Height;
    Display_Picture();
    fresh.Visible = true;
    Change_FrameData();
    updateRemoveButton();
    Get_Percentage();
}

void LayoutEditor::Add_A_RowFrame()
{
    const int c = m_state.CurrentFrame;
    if (!addFramePrepare(false))
        return;
    const FramePanel split = m_state.panel(c);
    FramePanel &fresh = m_state.panel(m_state.LastFrame);
    // The new frame fills to the screen's right side: a full-width frame halved to W/2 gives Left
    // W/2 and Width W - W/2.
    fresh.Left = split.Left + split.Width;
    fresh.Width = FrmScreen::Width - (split.Left + split.Width);
    fresh.Height = split.Height;
    fresh.Visible = true;
    fresh.Top = split.Top;
    Change_FrameData();
    updateRemoveButton();
    Display_Picture();
    Get_Percentage();
}

void LayoutEditor::removeFrameClick()
{
    const int c = m_state.CurrentFrame;
    // The last frame of a layout cannot be removed: nothing would be left to show.
    if (m_state.LastFrame == 0 || c < 0 || c > m_state.LastFrame)
        return;
    const FramePanel removed = m_state.panel(c);
    // In Rows, a frame whose right edge lies within 10 of the removed frame's left edge at the
    // same Top gains its width; in Cols, a frame whose bottom meets its top at the same Left gains
    // its height. Example: two frames 4800 wide side by side leave one 9600 wide.
    for (int k = 0; k <= m_state.LastFrame; ++k) {
        FramePanel &p = m_state.panel(k);
        if (m_state.Orientation == Rows) {
            const float right = p.Left + p.Width;
            if (right >= removed.Left - 10 && right <= removed.Left + 10 && p.Top == removed.Top)
                p.Width = p.Width + removed.Width;
        } else if (m_state.Orientation == Cols) {
            const float bottom = p.Top + p.Height;
            if (bottom >= removed.Top - 10 && bottom <= removed.Top + 10 && p.Left == removed.Left)
                p.Height = p.Height + removed.Height;
        }
    }
    removeArrayElement(c);
    // Panels above the removed one move down a place, each a copy of panel 0 with the next panel's
    // geometry and picture. Example: LastFrame 3 without frame 1 gives 1 from 2, 2 from 3, then
    // panel 3 is destroyed.
    for (int i = c; i < m_state.LastFrame; ++i) {
        const FramePanel next = m_state.panel(i + 1);
        FramePanel &moved = m_state.panel(i);
        moved = m_state.panel(0);
        moved.Top = next.Top;
        moved.Left = next.Left;
        moved.Width = next.Width;
        moved.Height = next.Height;
        moved.Picture = next.Picture;
        moved.Visible = true;
    }
    destroyPanel(m_state.LastFrame);
    m_state.LastFrame -= 1;
    m_state.CurrentFrame = m_state.LastFrame;
    setCaption(QStringLiteral("Frame") + QString::number(m_state.CurrentFrame + 1));
    updateRemoveButton();
    // Loads the record of the new last frame, which is now selected.
    Get_FrameData();
    remarkPanels();
    // The size labels would otherwise still show the removed frame's size.
    Get_Percentage();
}

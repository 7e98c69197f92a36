// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include "app/appcontext.h"
#include "app/foldertreemodel.h"
#include "app/optionsrules.h"
#include "forms/artwork.h"
#include "forms/captionframe.h"
#include "forms/formdesign.h"
#include "forms/outerframeplacement.h"
#include "platform/screenpointer.h"
#include "platform/userdialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTreeView>

namespace {

// Creates a caption frame placed in its parent's coordinates and returns it as a group box. Its
// mouse tracking lets bare pointer moves over it reach the dialog's event filter once
// buildControls installs that filter.
QGroupBox *makeFrame(QWidget *parent, const char *name, const QRect &place)
{
    // Drawn by hand: the styles tint a group box's inside, and these frames
    // are the window's own grey.
    auto *frame = new CaptionFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(place);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setMouseTracking(true);
    FormDesign::setBackground(frame, FormDesign::Grey);
    return frame;
}

// Labels wrap and hang from their top-left corner in black, with FormDesign::font(8.25, true)
// where the lists get the false variant; callers may change the alignment or font afterwards, as
// Label1 and Label4 do.
QLabel *makeLabel(QWidget *parent, const char *name, const QRect &place, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(FormDesign::font(8.25, true));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// Items keep the given order, so an item's position is the value stored for it: with "On" and
// "Off", 0 means On and 1 means Off.
QComboBox *makeList(QWidget *parent, const char *name, const QRect &place, const QStringList &items)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(place);
    list->addItems(items);
    list->setFont(FormDesign::font(8.25, false));
    return list;
}

} // namespace

Options::Options(AppContext &context, UserDialogs &dialogs, MainWindowUpdates updates,
                 QWidget *parent)
    : ButtonOnlyDialog(parent)
    , m_context(context)
    , m_dialogs(dialogs)
    , m_updates(std::move(updates))
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Frame Options"));
    // The fixed size is given in twips and divided into pixels, and being fixed it keeps the user
    // from resizing the dialog.
    setFixedSize(5775 / FormDesign::TwipsPerPixel, 6180 / FormDesign::TwipsPerPixel);
    FormDesign::setBackground(this, FormDesign::Grey);
    setFont(FormDesign::font(8.25, false));
    // The controls must exist before Form_Load fills them from the settings; because loading runs
    // here, constructing the dialog reads the file even when it is never shown.
    buildControls();
    Form_Load();
}

void Options::buildControls()
{
    // In the designed creation order; each position is relative to its container.
    m_frame1 = makeFrame(this, "Frame1", FormDesign::twips(60, 1260, 5655, 3315));
    m_cmbSplash = makeList(m_frame1, "cmbSplash", FormDesign::twips(3840, 960, 735, 315),
                           {QStringLiteral("On"), QStringLiteral("Off")});
    m_frame2 = makeFrame(m_frame1, "Frame2", FormDesign::twips(0, 0, 2775, 3315));

    // The model is parented to the dialog, so it lives as long as the tree that shows it.
    m_folders = new FolderTreeModel(this);
    m_dirPath = new QTreeView(m_frame2);
    m_dirPath->setObjectName(QStringLiteral("DirPath"));
    m_dirPath->setGeometry(FormDesign::twips(180, 1020, 2415, 2055));
    m_dirPath->setModel(m_folders);
    m_dirPath->setHeaderHidden(true);
    m_dirPath->setIndentation(10);
    m_dirPath->setFont(FormDesign::font(8.25, false));
    // Follows the user's moves in the tree, so m_shownFolder, which Ok stores, is whichever folder
    // is current; an invalid index (nothing current) leaves the last folder in place.
    connect(m_dirPath->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_shownFolder = m_folders->filePath(current);
            });

    m_label1 = makeLabel(m_frame2, "Label1", FormDesign::twips(360, 420, 1995, 615),
                         QStringLiteral("Your Default HTML File Location"));
    // Only Label1 is centred across its frame; makeLabel left-aligns the others.
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_frame4 = makeFrame(m_frame1, "Frame4", FormDesign::twips(2760, 1560, 2895, 1755));
    m_cmbChars = makeList(m_frame4, "cmbChars", FormDesign::twips(840, 960, 1395, 315),
                          {QStringLiteral("Visible"), QStringLiteral("Invisible")});
    // Only the character list gets a white field and button; the animation list keeps the style's
    // colours.
    QPalette white = m_cmbChars->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    m_cmbChars->setPalette(white);
    m_label3 = makeLabel(m_frame4, "Label3", FormDesign::twips(480, 420, 1995, 315),
                         QStringLiteral("Panelcrew Characters"));
    m_label2 = makeLabel(m_frame1, "Label2", FormDesign::twips(3120, 420, 2295, 435),
                         QStringLiteral("Startup Screen Animation"));

    m_frame3 = makeFrame(this, "Frame3", FormDesign::twips(60, 4560, 5655, 975));
    m_txtBrowserFile = new QLineEdit(m_frame3);
    m_txtBrowserFile->setObjectName(QStringLiteral("txtBrowserFile"));
    m_txtBrowserFile->setGeometry(FormDesign::twips(600, 540, 4095, 285));
    m_txtBrowserFile->setFont(FormDesign::font(8.25, false));
    m_label6 = makeLabel(m_frame3, "Label6", FormDesign::twips(1620, 240, 2475, 255),
                         QStringLiteral("Please select your Browser"));
    // The folder picture acts as the browse button: a label takes no clicks of its own, so the
    // filter installed on it turns a left-button release into Picture6_Click.
    m_picture6 = new QLabel(m_frame3);
    m_picture6->setObjectName(QStringLiteral("Picture6"));
    m_picture6->setGeometry(FormDesign::twips(4740, 540, 330, 285));
    m_picture6->setPixmap(Artwork::openFolder());
    m_picture6->setToolTip(QStringLiteral("Browse for your browser"));
    m_picture6->setCursor(Qt::PointingHandCursor);
    m_picture6->installEventFilter(this);

    m_butOk = new QPushButton(QStringLiteral("&Ok"), this);
    m_butOk->setObjectName(QStringLiteral("butOk"));
    m_butOk->setGeometry(FormDesign::twips(1560, 5700, 1215, 375));
    m_butCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_butCancel->setObjectName(QStringLiteral("butCancel"));
    m_butCancel->setGeometry(FormDesign::twips(3180, 5700, 1215, 375));
    connect(m_butOk, &QPushButton::clicked, this, &Options::butOk_Click);
    connect(m_butCancel, &QPushButton::clicked, this, &Options::butCancel_Click);

    m_label4 = makeLabel(
        this, "Label4", FormDesign::twips(60, 0, 5595, 1215),
        QStringLiteral("This screen allows you to customise panelcrew's options. Turning "
                       "off the Startup screen's animation will reduce the time it takes "
                       "to load Panelcrew. Removing the Panelcrew Characters from the "
                       "frames may increase the speed of the program. Selecting a default "
                       "location for  HTML files will reduce the time taken to locate the "
                       "files you are looking for. You need to select a browser in order "
                       "to preview files from within Panelcrew"));
    // Label4 takes the same font the dialog and lists use, in place of the one makeLabel gave it;
    // its mouse tracking lets bare pointer moves over it reach eventFilter.
    m_label4->setFont(FormDesign::font(8.25, false));
    m_label4->setMouseTracking(true);

    // Fitting runs after every label has its final text and font, Label4's font included, so each
    // box is sized for what it shows.
    for (QLabel *label : {m_label1, m_label2, m_label3, m_label6, m_label4})
        FormDesign::fitToBox(label);
    // The frames and Label4 are watched so that pointer moves over them reach eventFilter;
    // Picture6 is already watched for its clicks.
    for (QWidget *w :
         std::initializer_list<QWidget *> {m_frame1, m_frame2, m_frame3, m_frame4, m_label4})
        w->installEventFilter(this);

    // The focus visits the browser field, the character list, the folder tree,
    // the animation list, then the two buttons.
    setTabOrder(m_txtBrowserFile, m_cmbChars);
    setTabOrder(m_cmbChars, m_dirPath);
    setTabOrder(m_dirPath, m_cmbSplash);
    setTabOrder(m_cmbSplash, m_butOk);
    setTabOrder(m_butOk, m_butCancel);
    // Focus starts at the head of the tab chain.
    m_txtBrowserFile->setFocus();
}

// The dialog's own screen, or the primary screen before it has one. With no screen at all it
// returns an empty rectangle, which callers test with isValid before leaving the position alone.
QRect Options::screenArea() const
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// Halves the spare room with integer division. On a 1920x1080 area at (0,0), a 400x420 frame
// starts at (760, 330); a frame wider than the area gets a negative left edge and overhangs both
// sides equally.
QPoint Options::centredOn(const QRect &area, const QSize &outer)
{
    return QPoint(area.left() + (area.width() - outer.width()) / 2,
                  area.top() + (area.height() - outer.height()) / 2);
}

void Options::Form_Load()
{
    // A first centring by the inner size places the dialog even if it is never shown; showEvent
    // centres it again by the outer frame.
    if (const QRect area = screenArea(); area.isValid())
        move(centredOn(area, size()));
    // Taken before the settings are re-read below, so it holds the Visibility the program was
    // using, not the file's. Ok compares the new choice with it: with "0" in memory, picking
    // Invisible gives 1, which differs.
    PreviousVisibility = OptionsRules::leadingNumber16(m_context.Visibility);

    // A failed read surfaces when TrapErrors is set; the steps after it never fail.
    const auto read = [this](const char *section, const char *key) {
        return m_context.GetIni(QLatin1String(section), QLatin1String(key));
    };
    m_context.BrowserFile = read("Browser", "File");
    m_context.DefaultHtmlPath = read("Browser", "Path");
    m_context.Animations = read("SplashScreen", "Animations");
    m_context.Visibility = read("Characters", "Visibility");

    // The tree shows the default folder, or else the process's current folder.
    if (!showFolder(m_context.DefaultHtmlPath))
        showFolder(QDir::currentPath());
    // The field shows the stored browser path as plain text; nothing here checks that the file
    // exists.
    m_txtBrowserFile->setText(m_context.BrowserFile);
    // An empty setting selects the first item; a non-numeric or out-of-range one gives -1, which
    // leaves the list with no selection.
    m_cmbSplash->setCurrentIndex(
        OptionsRules::listPosition(m_context.Animations, m_cmbSplash->count()));
    m_cmbChars->setCurrentIndex(
        OptionsRules::listPosition(m_context.Visibility, m_cmbChars->count()));
}

bool Options::showFolder(const QString &path)
{
    const QFileInfo folder(path);
    // On refusal nothing changes: the tree keeps its current folder and m_shownFolder keeps its
    // value.
    if (path.isEmpty() || !folder.isDir())
        return false;
    // A folder that exists can still have no row in the model, and an invalid index counts as
    // failure too.
    const QModelIndex index = m_folders->folderIndex(folder.absoluteFilePath());
    if (!index.isValid())
        return false;
    m_dirPath->setCurrentIndex(index);
    // Each parent from the folder up to the top is expanded, so the folder's row can be reached in
    // the tree.
    for (QModelIndex up = index; up.isValid(); up = up.parent())
        m_dirPath->expand(up);
    m_shownFolder = m_folders->filePath(index);
    // Scrolled to once, when the tree is on the screen and its rows have their
    // places; after that only the user scrolls it.
    m_scrollToShownFolder = true;
    // While the tree is not on the screen (the dialog loaded but not shown), the flag stays set,
    // and showEvent does the scroll.
    if (m_dirPath->isVisible())
        scrollToShownFolder();
    return true;
}

void Options::scrollToShownFolder()
{
    // Cleared first, so the scroll runs once per showFolder, even when the current index turns out
    // to be invalid.
    m_scrollToShownFolder = false;
    const QModelIndex folder = m_dirPath->currentIndex();
    if (!folder.isValid())
        return;
    // The shown folder with as many of its parents above it as the tree has
    // room for: the outermost parent that can stand at the top with the folder
    // still in view.
    QModelIndexList parents;
    // Prepending builds the list outermost first: for a folder three levels down it holds the
    // outermost parent first and the direct parent last.
    for (QModelIndex up = folder.parent(); up.isValid(); up = up.parent())
        parents.prepend(up);
    const QRect view = m_dirPath->viewport()->rect();
    // Each try puts one parent in the top row, then checks that the folder's whole row lies inside
    // the viewport. The first parent that passes wins, so as much of the path as fits stays
    // visible above the folder.
    for (const QModelIndex &top : std::as_const(parents)) {
        m_dirPath->scrollTo(top, QAbstractItemView::PositionAtTop);
        if (view.contains(m_dirPath->visualRect(folder)))
            return;
    }
    // With no parents, or when even the direct parent at the top leaves the folder out of view,
    // the folder goes to the bottom row instead.
    m_dirPath->scrollTo(folder, QAbstractItemView::PositionAtBottom);
}

void Options::showEvent(QShowEvent *event)
{
    ButtonOnlyDialog::showEvent(event);
    // Done here because the rows have their places only once the tree is shown; showFolder leaves
    // the flag set for this.
    if (m_scrollToShownFolder)
        scrollToShownFolder();
    // Centred by the outer frame, which a window manager adds only later.
    if (event->spontaneous())
        return;
    // Reached only for shows that did not come from the window system. OuterFramePlacement
    // receives the centring rule as a function of the outer size.
    if (const QRect area = screenArea(); area.isValid())
        OuterFramePlacement::place(this,
                                   [area](const QSize &outer) { return centredOn(area, outer); });
}

void Options::butOk_Click()
{
    // Stored even when unchanged: the tree's folder, whether set by showFolder or chosen by the
    // user, becomes the default.
    m_context.DefaultHtmlPath = m_shownFolder;
    // List positions are stored as numeric text, the form listPosition reads back; choosing "Off"
    // stores "1".
    m_context.Animations = QString::number(m_cmbSplash->currentIndex());
    m_context.Visibility = QString::number(m_cmbChars->currentIndex());
    // Read from the field, so a typed path counts as much as a browsed one.
    const QString browser = m_txtBrowserFile->text();
    m_context.WriteIni(QStringLiteral("SplashScreen"), QStringLiteral("Animations"),
                       m_context.Animations);
    m_context.WriteIni(QStringLiteral("Characters"), QStringLiteral("Visibility"),
                       m_context.Visibility);
    m_context.WriteIni(QStringLiteral("Browser"), QStringLiteral("Path"),
                       m_context.DefaultHtmlPath);
    m_context.WriteIni(QStringLiteral("Browser"), QStringLiteral("File"), browser);
    // Compared as numbers with the value from before the load. Re-dressing runs only when the
    // callback exists and the choice differs: 0 at load and Invisible now (1) runs it.
    if (m_updates.applyCharactersToAll && m_context.Visibility.toInt() != PreviousVisibility)
        m_updates.applyCharactersToAll();
    // The browser icon is refreshed on every Ok, whether or not the path changed.
    if (m_updates.showBrowserIcon)
        m_updates.showBrowserIcon(browser);
    // Accepting comes last, after the settings are written and the main window updated.
    accept();
}

void Options::butCancel_Click()
{
    reject();
}

// The file dialog is reached through UserDialogs, which the caller supplies.
void Options::Picture6_Click()
{
    UserDialogs::FileRequest request;
    request.title = QStringLiteral("Please Select A Browser");
    // Programs here carry no ending: the first entry lists the files that may
    // be run, whatever their names; a Windows program file is the second choice.
    request.filter = QStringLiteral("Programs (*);;EXE (*.exe);;All files (*)");
    request.programsFirst = true;
    const QString chosen = m_dialogs.openFile(request);
    // An empty answer means nothing was chosen, and the field and the setting stay as they were.
    if (chosen.isEmpty())
        return;
    m_txtBrowserFile->setText(chosen);
    // The setting in memory changes at once; the file is written only when Ok stores the field's
    // text.
    m_context.BrowserFile = chosen;
}

bool Options::eventFilter(QObject *watched, QEvent *event)
{
    // A pointer move over any watched frame or label sets the screen pointer with 1; moves over
    // the browse picture do not.
    if (event->type() == QEvent::MouseMove && watched != m_picture6)
        ScreenPointer::set(1);
    // A left-button release over the picture counts as its click and is consumed, so the base
    // filter never sees it; presses and other buttons fall through.
    if (watched == m_picture6 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Picture6_Click();
        return true;
    }
    return ButtonOnlyDialog::eventFilter(watched, event);
}

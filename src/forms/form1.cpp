// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form1.h"

#include "app/appcontext.h"
#include "app/errorswitch.h"
#include "app/fatalerror.h"
#include "app/helpviewer.h"
#include "app/options.h"
#include "forms/artwork.h"
#include "forms/captionframe.h"
#include "forms/controlcharacterfilter.h"
#include "forms/formdesign.h"
#include "forms/outerframeplacement.h"
#include "html/browserpreview.h"
#include "html/framesetwriter.h"
#include "html/html5pagewriter.h"
#include "html/sourceaddress.h"
#include "html/textsink.h"
#include "layout/borderdrag.h"
#include "layout/form3.h"
#include "layoutfile/layoutfilecommands.h"
#include "platform/browsericon.h"
#include "platform/ddeunavailable.h"
#include "platform/processlauncher.h"
#include "platform/screenpointer.h"
#include "platform/userdialogs.h"
#include "platform/windowhints.h"
#include "presentation/characterchoice.h"
#include "presentation/picturestore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

namespace {

struct ToolbarButton
{
    const char *name;
    int left;
    int width;
    const char *caption;
};

const ToolbarButton Toolbar[] = {
    {"butPreview", 0, 735, "&Preview"},    {"butNew", 720, 735, "&New"},
    {"ButOpen", 1440, 735, "&Open"},       {"butSave", 2160, 735, "&Save"},
    {"AddFrame", 2880, 735, "&Add"},       {"ButRemove", 3600, 795, "&Remove"},
    {"ButCompile", 4380, 735, "&Compile"}, {"butOptions", 5100, 735, "&Options"},
    {"ButQuit", 5820, 735, "&Quit"},       {"ButHelp", 6540, 735, "&Help"},
};

// The toolbar's buttons, all of that height at the window's top.
constexpr int ToolbarHeightTwips = 855;

// Controls whose mouse moves put the pointer back to the arrow.
const char *const PointerResetControls[]
    = {"AddFrame",  "ButCompile", "ButHelp", "butNew", "ButOpen", "butPreview",
       "ButRemove", "butSave",    "Frame4",  "Image1", "txtName"};

// The drawing area: the designed outer size with a 2-pixel sunken border.
constexpr int ScreenBorderPixels = int(FrmScreen::BorderTwips) / FormDesign::TwipsPerPixel;

} // namespace

Form1::Form1(AppContext &context, UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_context(context)
    , m_dialogs(dialogs)
    , m_editor(&dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Panelcrew"));
    setWindowIcon(Artwork::windowIcon());
    resize(7290 / FormDesign::TwipsPerPixel, 6300 / FormDesign::TwipsPerPixel);
    FormDesign::setBackground(this, FormDesign::Grey);
    FormDesign::setDisabledTextGrey(this);
    setFont(FormDesign::font(8.25, false));
    setMouseTracking(true);

    buildToolbar();
    buildDrawingArea();
    buildPropertyPanel();
    buildArtworkStrip();
    setTabOrderChain();
    connectPropertyPanel();

    for (const char *name : PointerResetControls) {
        if (QWidget *w = findChild<QWidget *>(QLatin1String(name))) {
            w->setMouseTracking(true);
            m_pointerResetControls.insert(w);
        }
    }

    // The window's load steps that every reset repeats. The load skips a failing
    // step whatever the error switch says, so start-up always reaches the window.
    m_editor.displayPictureHook = [this] { Display_Picture(); };
    // A layout put back keeps its pictures, as long as they agree with the
    // characters' visibility now.
    m_history.restoredHook
        = [this] { CharacterChoice::matchVisibility(m_editor.state(), m_context); };
    m_editor.loadResetHook = [this] {
        ErrorSwitch::skipOnFailure([this] {
            m_context.BrowserFile
                = m_context.GetIni(QStringLiteral("Browser"), QStringLiteral("File"));
        });
        ErrorSwitch::skipOnFailure([this] { ShowBrowserIcon(m_context.BrowserFile); });
    };

    showOptions = [this] { openOptions(); };
    m_ownDde = std::make_unique<DdeUnavailable>();
    m_ownLauncher = std::make_unique<ProcessLauncher>();
    setPreviewServices(m_ownDde.get(), m_ownLauncher.get());

    // One application-wide filter: F1 anywhere in the program, dialogs included,
    // opens the help; it also sees the pointer-reset moves and the browse image.
    qApp->installEventFilter(this);
}

Form1::~Form1() = default;

void Form1::buildToolbar()
{
    for (const ToolbarButton &b : Toolbar) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(b.name));
        button->setText(QLatin1String(b.caption));
        button->setIcon(Artwork::forButton(QLatin1String(b.name)));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setGeometry(FormDesign::twips(b.left, 0, b.width, ToolbarHeightTwips));
        FormDesign::setBackground(button, FormDesign::Grey);
    }
    const auto on = [this](const char *name, void (Form1::*slot)()) {
        connect(findChild<QToolButton *>(QLatin1String(name)), &QToolButton::clicked, this, slot);
    };
    on("butPreview", &Form1::butPreview_Click);
    on("butNew", &Form1::butNew_Click);
    on("ButOpen", &Form1::ButOpen_Click);
    on("butSave", &Form1::butSave_Click);
    on("AddFrame", &Form1::AddFrame_Click);
    on("ButRemove", &Form1::ButRemove_Click);
    on("ButCompile", &Form1::ButCompile_Click);
    on("butOptions", &Form1::butOptions_Click);
    on("ButQuit", &Form1::ButQuit_Click);
    on("ButHelp", &Form1::ButHelp_Click);

    // The HTML5 variants hang off the buttons' context menus. The menu is not
    // the button's own: a tool button with actions draws a menu arrow and opens
    // the menu on a long press, which would change the designed toolbar. A
    // disabled button offers no menu.
    const auto extra
        = [this](const char *button, const char *name, const QString &text, void (Form1::*slot)()) {
              auto *target = findChild<QToolButton *>(QLatin1String(button));
              auto *menu = new QMenu(target);
              QAction *action = menu->addAction(text);
              action->setObjectName(QLatin1String(name));
              target->setContextMenuPolicy(Qt::CustomContextMenu);
              connect(target, &QWidget::customContextMenuRequested, menu,
                      [target, menu](const QPoint &at) { menu->popup(target->mapToGlobal(at)); });
              connect(action, &QAction::triggered, this, slot);
          };
    extra("ButCompile", "actCompileHtml5", QStringLiteral("Compile as HTML5 page"),
          &Form1::compileHtml5Page);
    extra("butPreview", "actPreviewHtml5", QStringLiteral("Preview as HTML5 page"),
          &Form1::previewHtml5Page);
}

void Form1::buildDrawingArea()
{
    m_screen = new QFrame(this);
    m_screen->setObjectName(QStringLiteral("FrmScreen"));
    m_screen->setGeometry(
        FormDesign::twips(480, 900, int(FrmScreen::Width), int(FrmScreen::Height)));
    m_screen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_screen->setLineWidth(ScreenBorderPixels);
    m_screen->setFocusPolicy(Qt::TabFocus);
    FormDesign::setBackground(m_screen, FormDesign::Grey);

    // The client area: panels are placed in it and clipped by it, inside the border.
    m_screenClient = new QWidget(m_screen);
    m_screenClient->setObjectName(QStringLiteral("FrmScreenClient"));
    m_screenClient->setGeometry(m_screen->contentsRect());
    // Opaque, so a panel's repaint stops here instead of redrawing the
    // drawing area's sunken border behind it.
    FormDesign::setBackground(m_screenClient, FormDesign::Grey);

    m_screenPicture = new QLabel(m_screenClient);
    m_screenPicture->setObjectName(QStringLiteral("FrmScreenPicture"));
    m_screenPicture->setPixmap(PictureStore::Form4().image(6));
    m_screenPicture->setGeometry(m_screenClient->rect());
    m_screenPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_screenPicture->hide();

    // Above the line-up, as the panels always were.
    m_panelArea = new PanelArea(m_screenClient);
    m_panelArea->setObjectName(QStringLiteral("Frame1"));
    m_panelArea->setGeometry(m_screenClient->rect());
    connect(m_panelArea, &PanelArea::pressed, this, &Form1::onPanelPressed);
    connect(m_panelArea, &PanelArea::moved, this, &Form1::onPanelMoved);
    connect(m_panelArea, &PanelArea::released, this, &Form1::onPanelReleased);
}

void Form1::buildPropertyPanel()
{
    m_frame4 = new CaptionFrame(this);
    m_frame4->setObjectName(QStringLiteral("Frame4"));
    m_frame4->setGeometry(FormDesign::twips(480, 3780, 6315, 1875));
    m_frame4->setFont(FormDesign::font(8.25, true));
    FormDesign::setBackground(m_frame4, FormDesign::Grey);

    const auto label = [](QWidget *parent, const char *name, const QRect &r, const char *text) {
        auto *l = new QLabel(QLatin1String(text), parent);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(r);
        l->setFont(FormDesign::font(8.25, true));
        l->setMouseTracking(true);
        // Two captions are designed to wrap onto two lines; the others take one.
        const bool wraps = qstrcmp(name, "Label3") == 0 || qstrcmp(name, "Label4") == 0;
        l->setWordWrap(wraps);
        if (wraps)
            FormDesign::fitToBox(l);
        else
            FormDesign::fitToWidth(l);
        return l;
    };
    label(m_frame4, "Label7", FormDesign::twips(120, 300, 555, 255), "Name ");
    m_txtName = new QLineEdit(m_frame4);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setGeometry(FormDesign::twips(1320, 240, 4035, 285));
    m_txtName->setFont(FormDesign::font(8.25, false));
    label(m_frame4, "Label1", FormDesign::twips(120, 660, 1035, 255), "Frame URL");
    m_srcText = new QLineEdit(m_frame4);
    m_srcText->setObjectName(QStringLiteral("SRCtext"));
    m_srcText->setGeometry(FormDesign::twips(1320, 600, 4035, 285));
    m_srcText->setFont(FormDesign::font(8.25, false));
    m_txtName->setValidator(new ControlCharacterFilter(m_txtName));
    m_srcText->setValidator(new ControlCharacterFilter(m_srcText));

    m_picture1 = new QLabel(m_frame4);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(FormDesign::twips(5400, 600, 330, 285));
    m_picture1->setPixmap(Artwork::openFolder());
    m_picture1->setToolTip(QStringLiteral("Browse for the frame's file"));
    m_picture1->setCursor(Qt::PointingHandCursor);

    label(m_frame4, "Label2", FormDesign::twips(120, 1020, 915, 255), "Width (%)");
    m_lblWidth = label(m_frame4, "lblWidth", FormDesign::twips(1320, 960, 795, 315), "");
    label(m_frame4, "Label5", FormDesign::twips(2820, 1020, 915, 255), "Height (%)");
    m_lblHeight = label(m_frame4, "lblHeight", FormDesign::twips(3780, 960, 765, 315), "");
    for (QLabel *l : {m_lblWidth, m_lblHeight}) {
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(FormDesign::font(8.25, false));
        FormDesign::setBackground(l, FormDesign::Grey);
    }
    label(m_frame4, "Label4", FormDesign::twips(120, 1380, 1155, 375), "Resizeable Frame Border");
    label(m_frame4, "Label3", FormDesign::twips(2820, 1380, 1155, 435), "Frame Scrolling");

    const auto group = [this](const char *name, const QRect &r) {
        auto *g = new CaptionFrame(m_frame4);
        g->setObjectName(QLatin1String(name));
        g->setGeometry(r);
        FormDesign::setBackground(g, FormDesign::Grey);
        return g;
    };
    QGroupBox *frame2 = group("Frame2", FormDesign::twips(1320, 1320, 1395, 495));
    QGroupBox *frame3 = group("Frame3", FormDesign::twips(3780, 1320, 2235, 495));
    struct Option
    {
        int n;
        QWidget *parent;
        QRect rect;
        const char *text;
    };
    const Option options[] = {
        {1, frame3, FormDesign::twips(120, 180, 735, 255), "Auto"},
        {2, frame3, FormDesign::twips(840, 180, 615, 255), "Yes"},
        {3, frame3, FormDesign::twips(1560, 180, 555, 255), "No"},
        {4, frame2, FormDesign::twips(60, 180, 615, 255), "Yes"},
        {5, frame2, FormDesign::twips(780, 180, 555, 255), "No"},
    };
    for (const Option &o : options) {
        auto *button = new QRadioButton(QLatin1String(o.text), o.parent);
        button->setObjectName(QStringLiteral("Option%1").arg(o.n));
        button->setGeometry(o.rect);
        button->setFont(FormDesign::font(8.25, false));
        FormDesign::setBackground(button, FormDesign::Grey);
        m_options[o.n] = button;
    }
}

void Form1::buildArtworkStrip()
{
    auto *strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("Image1"));
    strip->setGeometry(FormDesign::twips(660, 5700, 5925, 600));
    strip->setPixmap(Artwork::makerStrip());
    auto *logoBehind = new QLabel(this);
    logoBehind->setObjectName(QStringLiteral("Image3"));
    logoBehind->setGeometry(FormDesign::twips(5700, 5700, 960, 600));
    logoBehind->setPixmap(Artwork::logo());
    auto *logoFront = new QLabel(this);
    logoFront->setObjectName(QStringLiteral("Image2"));
    logoFront->setGeometry(FormDesign::twips(5400, 5700, 960, 600));
    logoFront->setPixmap(Artwork::logo());
    logoFront->raise();
}

void Form1::setTabOrderChain()
{
    const char *const order[]
        = {"txtName",   "SRCtext",    "Option4",    "Option5", "Option1", "Option2",
           "Option3",   "butPreview", "butNew",     "ButOpen", "butSave", "AddFrame",
           "ButRemove", "ButCompile", "butOptions", "ButQuit", "ButHelp", "FrmScreen"};
    QWidget *previous = nullptr;
    for (const char *name : order) {
        QWidget *w = findChild<QWidget *>(QLatin1String(name));
        if (previous && w)
            setTabOrder(previous, w);
        previous = w;
    }
}

void Form1::connectPropertyPanel()
{
    connect(m_txtName, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_history.typing(LayoutHistory::Field::Name, [&] { m_editor.setNameText(text); });
        syncFromEditor();
    });
    connect(m_srcText, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_history.typing(LayoutHistory::Field::Source, [&] { m_editor.setSourceText(text); });
        syncFromEditor();
    });
    for (int n = 1; n <= 5; ++n) {
        connect(m_options[n], &QRadioButton::clicked, this, [this, n] {
            m_history.step([&] { m_editor.clickOption(n); });
            syncFromEditor();
        });
    }
}

void Form1::Form_Load()
{
    m_context.LastCharacterIndex = 4;
    m_context.NextCharacterIndex = 0;
    // The rest (the browser setting, the ready flag, the disabled commands, the
    // drag flags) is the reset that a new layout and a failed open run again.
    m_editor.loadReset();
    syncFromEditor();
    if (m_context.FirstRun) {
        m_context.FirstRun = false;
        showActivated();
        if (showOptions)
            showOptions();
    }
}

void Form1::showActivated()
{
    show();
    raise();
    activateWindow();
    QCoreApplication::processEvents();
    // A window system may refuse to activate a new window (focus-stealing
    // prevention, none at all on a bare display); the first activation's work
    // must happen all the same.
    if (m_activationCount == 0)
        Form_Activate();
}

void Form1::Form_Activate()
{
    m_activationCount += 1;
    if (m_activationCount > 1)
        return;
    m_editor.controls().FrmScreenPicture = true;
    syncFromEditor();
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->geometry();
        OuterFramePlacement::place(this, [available](const QSize &frame) {
            // Centred in single precision, as the window's own twips would be.
            const float left = (float(available.width()) - float(frame.width())) / 2.0f;
            const float top = (float(available.height()) - float(frame.height())) / 2.0f;
            return QPoint(available.left() + qRound(left), available.top() + qRound(top));
        });
    }
    if (unloadSplash)
        unloadSplash();
}

bool Form1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        WindowHints::applyNoControlBox(this);
}

void Form1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        WindowHints::refuseStateChange(this);
}

void Form1::Exit_Program()
{
    m_quitting = true;
    hide();
    QCoreApplication::exit(0);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The window has no close button, but a window manager may draw one anyway
    // and a session that ends asks every window to close: either request does
    // what Quit does, so it never blocks the logout.
    event->accept();
    if (!m_quitting)
        Exit_Program();
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    ScreenPointer::set(1);
    QWidget::mouseMoveEvent(event);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (undoRedoKey(watched, event))
        return true;
    if (event->type() == QEvent::FocusOut && (watched == m_txtName || watched == m_srcText))
        m_history.endTyping();
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1
        && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
        ButHelp_Click();
        return true;
    }
    if (event->type() == QEvent::MouseMove && m_pointerResetControls.contains(watched))
        ScreenPointer::set(1);
    if (watched == m_picture1 && event->type() == QEvent::MouseButtonRelease
        && m_picture1->isEnabled()) {
        Picture1_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::syncPanels()
{
    const LayoutState &state = m_editor.state();
    m_panelArea->setPanelCount(state.panels.size());
    if (m_shownPanels.size() > state.panels.size())
        m_shownPanels.resize(state.panels.size());
    // Only what changed is passed on: a panel whose record is as last shown
    // costs one comparison, and the area repaints only the pixels of panels
    // whose place or look did change.
    for (int k = 0; k < state.panels.size(); ++k) {
        const FramePanel &p = state.panels[k];
        if (k < m_shownPanels.size() && m_shownPanels[k] == p)
            continue;
        // Whole pixels from the edges, so neighbouring panels meet without gaps.
        const int x0 = qRound(p.Left / FormDesign::TwipsPerPixel);
        const int y0 = qRound(p.Top / FormDesign::TwipsPerPixel);
        const int x1 = qRound((p.Left + p.Width) / FormDesign::TwipsPerPixel);
        const int y1 = qRound((p.Top + p.Height) / FormDesign::TwipsPerPixel);
        m_panelArea->setPanel(k, QRect(x0, y0, x1 - x0, y1 - y0), p.Appearance, p.Visible);
        if (m_panelArea->panels()[k].pictureId != p.Picture) {
            // The blank whitens the whole panel; a head keeps its proportions.
            m_panelArea->setPicture(k, p.Picture, PictureStore::Form4().picture(p.Picture),
                                    p.Picture == CharacterChoice::Blank
                                        ? PanelArea::Placement::Stretched
                                        : PanelArea::Placement::Centred);
        }
        if (k < m_shownPanels.size())
            m_shownPanels[k] = p;
        else
            m_shownPanels.append(p);
    }
    m_panelArea->updateChanged();
}

QWidget *Form1::control(const QString &name)
{
    auto it = m_controlsByName.constFind(name);
    if (it == m_controlsByName.cend())
        it = m_controlsByName.insert(name, findChild<QWidget *>(name));
    return it.value();
}

void Form1::syncFromEditor()
{
    const PanelControls &c = m_editor.controls();
    syncPanels();
    if (m_screenPicture->isHidden() == c.FrmScreenPicture)
        m_screenPicture->setVisible(c.FrmScreenPicture);
    if (m_frame4->title() != c.Frame4Caption)
        m_frame4->setTitle(c.Frame4Caption);
    {
        const QSignalBlocker nameBlocker(m_txtName);
        const QSignalBlocker srcBlocker(m_srcText);
        if (m_txtName->text() != c.txtName)
            m_txtName->setText(c.txtName);
        if (m_srcText->text() != c.SRCtext)
            m_srcText->setText(c.SRCtext);
    }
    for (int n = 1; n <= 5; ++n) {
        if (m_options[n]->isChecked() == c.Option[n])
            continue;
        // Radio buttons of a group keep one on; let the editor's state decide.
        m_options[n]->setAutoExclusive(false);
        m_options[n]->setChecked(c.Option[n]);
        m_options[n]->setAutoExclusive(true);
    }
    if (m_lblWidth->text() != c.lblWidth)
        m_lblWidth->setText(c.lblWidth);
    if (m_lblHeight->text() != c.lblHeight)
        m_lblHeight->setText(c.lblHeight);
    // The table changes only with commands and selection, not while the pointer
    // moves; an unchanged (shared) copy compares in constant time.
    if (c.enabled != m_shownEnabled) {
        for (auto it = c.enabled.cbegin(); it != c.enabled.cend(); ++it) {
            if (QWidget *w = control(it.key()))
                w->setEnabled(it.value());
        }
        m_shownEnabled = c.enabled;
    }
}

void Form1::Display_Picture()
{
    LayoutState &state = m_editor.state();
    CharacterChoice::choose(state, state.LastFrame, m_context);
}

void Form1::applyCharactersToAll()
{
    CharacterChoice::applyToAll(m_editor.state(), m_context);
    syncFromEditor();
}

void Form1::ShowBrowserIcon(const QString &path)
{
    if (path.isEmpty() || !m_context.FileExists(path))
        return;
    const QImage icon = BrowserIcon::firstIcon(path);
    if (icon.isNull())
        return;
    // The canvas: the icon at the top-left corner of a light-grey square.
    QPixmap canvas(33, 33);
    canvas.fill(FormDesign::Grey);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, icon);
    painter.end();
    auto *button = findChild<QToolButton *>(QStringLiteral("butPreview"));
    button->setIconSize(canvas.size());
    button->setIcon(QIcon(canvas));
}

void Form1::onPanelPressed(int index, int button, float x, float y)
{
    Q_UNUSED(button);
    m_history.endTyping();
    m_editor.mouseDown(index, x, y);
    // Selecting is no step; a drag from here to the release is one.
    m_history.beginSpan();
    syncFromEditor();
}

void Form1::onPanelMoved(int index, int button, float x, float y)
{
    BorderDrag(m_editor).mouseMove(index, button, x, y);
    ScreenPointer::set(m_editor.drag().PointerShape);
    syncFromEditor();
}

void Form1::onPanelReleased(int index, int button, float x, float y)
{
    Q_UNUSED(index);
    Q_UNUSED(button);
    Q_UNUSED(x);
    Q_UNUSED(y);
    BorderDrag(m_editor).mouseUp();
    m_history.endSpan();
    syncFromEditor();
}

void Form1::butNew_Click()
{
    // A cancelled dialog changes no layout, so it makes no step.
    m_history.step([this] {
        m_editor.state().DialogCancelled = false;
        {
            Form3 dialog(m_editor.state(), this);
            dialog.exec();
        }
        m_editor.createLayout();
    });
    syncFromEditor();
}

void Form1::AddFrame_Click()
{
    m_history.step([this] { m_editor.addFrameClick(); });
    syncFromEditor();
}

void Form1::ButRemove_Click()
{
    m_history.step([this] { m_editor.removeFrameClick(); });
    syncFromEditor();
}

void Form1::ButCompile_Click()
{
    placeOnClipboard(
        FramesetWriter::build(m_editor.state(), FramesetWriter::Variant::Compile),
        QStringLiteral("The code for your Frames has been placed in the Clipboard.")
            + QStringLiteral(" Use the Paste Function in your editor to add this code to your"
                             " HTML document."));
}

void Form1::compileHtml5Page()
{
    QString page;
    TextSink sink(page);
    const QList<int> namesLeftOut
        = Html5PageWriter::write(m_editor.state(), FramesetWriter::Variant::Compile, sink);
    placeOnClipboard(
        page,
        QStringLiteral("The HTML5 page for your Frames has been placed in the Clipboard.")
            + QStringLiteral(" Use the Paste Function in your editor to save it as an HTML"
                             " document.")
            + Html5PageWriter::namesLeftOutNote(m_editor.state(), namesLeftOut));
}

void Form1::placeOnClipboard(const QString &text, const QString &doneMessage)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->text(QClipboard::Clipboard) != text) {
        m_dialogs.message(
            QStringLiteral("The code for your Frames could not be placed in the Clipboard.")
            + QStringLiteral(
                " Please close any program that is using the Clipboard and try again."));
        return;
    }
    m_dialogs.message(doneMessage);
}

void Form1::butSave_Click()
{
    LayoutFileCommands::save(m_editor, m_dialogs, m_context.folders().documents());
    syncFromEditor();
}

void Form1::ButOpen_Click()
{
    const QString path
        = LayoutFileCommands::askOpenPath(m_dialogs, m_context.folders().documents());
    if (!path.isEmpty())
        openLayoutFile(path);
}

void Form1::openLayoutFile(const QString &path)
{
    // A failed Open replaces the layout with the start state, so it is a step
    // like any other: undo brings back the layout it replaced. A file not found
    // changes nothing and so makes none.
    m_history.step([&] { LayoutFileCommands::openFile(m_editor, m_dialogs, path); });
    syncFromEditor();
}

void Form1::butOptions_Click()
{
    if (showOptions)
        showOptions();
}

Options *Form1::optionsDialog()
{
    if (!m_optionsDialog) {
        // Loading reads the settings file: with TrapErrors set a failed read ends
        // the program, as every guarded read does.
        const auto failure = ErrorSwitch::escapedFailure([this] {
            Options::MainWindowUpdates updates;
            updates.applyCharactersToAll = [this] { applyCharactersToAll(); };
            updates.showBrowserIcon = [this](const QString &browser) { ShowBrowserIcon(browser); };
            m_optionsDialog = new Options(m_context, m_dialogs, std::move(updates), this);
        });
        if (failure)
            FatalError::show(*failure);
        // Ok and Cancel unload it; the next reference loads it afresh, even before
        // the old one is deleted.
        Options *loaded = m_optionsDialog;
        connect(loaded, &QDialog::finished, this, [this, loaded] {
            if (m_optionsDialog == loaded)
                m_optionsDialog = nullptr;
            loaded->deleteLater();
        });
    }
    return m_optionsDialog;
}

void Form1::openOptions()
{
    optionsDialog()->exec();
}

void Form1::setPreviewServices(DdeConversation *dde, ProgramLauncher *launcher)
{
    m_dde = dde;
    m_launcher = launcher;
}

void Form1::ButHelp_Click()
{
    // Beside this window, never over the toolbar whose commands it explains.
    HelpViewer::showHelp(
        m_context.helpFilePath(), frameGeometry(),
        mapToGlobal(QPoint(0, ToolbarHeightTwips / FormDesign::TwipsPerPixel)).y());
}

void Form1::ButQuit_Click()
{
    Exit_Program();
}

void Form1::butPreview_Click()
{
    showPreview(BrowserPreview::fileBytes(BrowserPreview::fileText(m_editor.state())));
}

void Form1::previewHtml5Page()
{
    // The page declares UTF-8, so it is written as such, not in the code page.
    showPreview(
        Html5PageWriter::build(m_editor.state(), FramesetWriter::Variant::Preview).toUtf8());
}

void Form1::showPreview(const QByteArray &bytes)
{
    m_context.folders().createPreviewFolder();
    const QString path = BrowserPreview::filePath(m_context.folders().preview());
    QString error;
    if (!BrowserPreview::writeFile(path, bytes, &error)) {
        m_dialogs.message(QStringLiteral("The Frames could not be previewed, because the file ")
                          + path + QStringLiteral(" could not be written: ") + error);
        return;
    }

    // Loading the dialog (if it is not loaded) reads the browser setting again.
    if (!BrowserPreview::browserChosen(
            optionsDialog()->findChild<QLineEdit *>(QStringLiteral("txtBrowserFile"))->text())) {
        m_dialogs.message(
            QStringLiteral("In order to preview the Frames, a Browser needs to be chosen."));
        showOptions();
        return;
    }

    const QString service = BrowserPreview::serviceName(m_context.BrowserFile);
    if (BrowserPreview::DdeShowFile(*m_dde, service, path))
        return;
    // A browser that cannot be started, for whatever reason, is one to check or
    // replace in the options; ending silently would look as if it had worked.
    if (m_launcher->start(m_context.BrowserFile, path) != ProgramLauncher::Result::Started) {
        m_dialogs.message(
            QStringLiteral("An error occured While trying to load the ")
            + QStringLiteral("browser you have specified.")
            + QStringLiteral(" Please check that you have typed")
            + QStringLiteral(" the name and path correctly, or choose another browser"));
        showOptions();
    }
}

void Form1::Picture1_Click()
{
    UserDialogs::FileRequest request;
    request.startFolder = SourceAddress::browseStartFolder(m_context.DefaultHtmlPath,
                                                           m_context.folders().documents());
    request.filter = SourceAddress::fileFilter();
    const QString chosen = m_dialogs.openFile(request);
    if (chosen.isEmpty())
        return;
    m_history.step([&] {
        m_editor.setSourceText(SourceAddress::fromChosenFile(chosen, QFileInfo(chosen).fileName()));
    });
    syncFromEditor();
}

void Form1::undo()
{
    if (m_history.undo())
        syncFromEditor();
}

void Form1::redo()
{
    if (m_history.redo())
        syncFromEditor();
}

// The undo and redo keys anywhere in this window, text boxes included: the
// boxes' own undo would only make a new step of its own, so the layout's
// history takes back the typing there as everywhere else.
bool Form1::undoRedoKey(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool undoKey = key->key() == Qt::Key_Z && mods == Qt::ControlModifier;
    const bool redoKey
        = (key->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier))
        || (key->key() == Qt::Key_Y && mods == Qt::ControlModifier);
    if (!undoKey && !redoKey)
        return false;
    // Claimed before the text box can take it as its own shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    undoKey ? undo() : redo();
    return true;
}

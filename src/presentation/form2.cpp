// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/form2.h"

#include "app/appcontext.h"
#include "app/texthelpers.h"
#include "forms/formdesign.h"
#include "platform/soundplayer.h"
#include "platform/windowhints.h"
#include "presentation/picturestore.h"
#include "presentation/pictureview.h"
#include "presentation/shotlist.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <utility>

// The shot list is compiled into the static UI library; naming its
// initialiser makes the linker keep it.
static void initSplashResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(splash);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

// How long the splash waits for the window system to put it on screen before
// the first shot; past that it goes on regardless.
constexpr int ExposeWaitMs = 500;

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// A picture of the store as the stamping works on it: plain RGB pixels.
QImage picture(int control)
{
    return PictureStore::Form4().image(control).toImage().convertToFormat(QImage::Format_RGB32);
}

QList<QPoint> shots()
{
    QFile file(QStringLiteral(":/artwork/shots.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ShotList::read(file).shots;
}

} // namespace

Form2::Form2(const AppContext &context, SoundPlayer &player, std::function<void()> showMain,
             QWidget *parent)
    : QWidget(parent, Qt::SplashScreen)
    , m_context(context)
    , m_player(player)
    , m_showMain(std::move(showMain))
    , m_picView(new PictureView(this))
    , m_label2(makeLabel(this, QStringLiteral("Label2"), FormDesign::twips(840, 5460, 1815, 315)))
    , m_label1(makeLabel(this, QStringLiteral("Label1"), FormDesign::twips(60, 4440, 3255, 915)))
    , m_timer1(new QTimer(this))
{
    initSplashResources();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString());
    setFixedSize(3360 / FormDesign::TwipsPerPixel, 5775 / FormDesign::TwipsPerPixel);
    FormDesign::setBackground(this, FormDesign::Grey);

    m_picView->setObjectName(QStringLiteral("PicView"));
    m_picView->setGeometry(FormDesign::twips(0, 0, 3375, 4395));

    m_label2->setFont(FormDesign::font(8.25, true));

    m_label1->setFont(FormDesign::font(8.25, true));
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setText(
        QStringLiteral("Made by the Panelcrew team. See the help for more about the program."));

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(StillMilliseconds);
    connect(m_timer1, &QTimer::timeout, this, &Form2::unload);
}

bool Form2::animationOn(const QString &animations)
{
    bool isNumber = false;
    const double value = animations.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return true;
    // The setting is read as a whole number, as the options dialog writes it.
    return std::nearbyint(value) == 0;
}

void Form2::start()
{
    if (m_started || m_unloaded)
        return;
    m_started = true;
    // Read by the window manager when the splash is shown, on either branch.
    WindowHints::applyNoControlBox(this);
    centre();
    m_label2->setText(QStringLiteral("Panelcrew") + QStringLiteral(" v") + QLatin1String(PANELCREW_VERSION));
    if (!animationOn(m_context.Animations)) {
        m_picView->setPicture(picture(8));
        show();
        m_timer1->start();
        return;
    }
    animate();
}

void Form2::animate()
{
    m_picView->setPicture(picture(7));
    m_sprite = picture(4);
    m_mask = picture(5);
    const QString folder = m_context.folders().data();
    const QString gunshot = TextHelpers::joinPath(folder, QStringLiteral("Gunshot5.wav"));

    const QList<QPoint> centres = shots();

    m_animating = true;
    show();
    waitUntilExposed();
    repaint();
    // The pace comes from the sound alone: each hole is on screen before its
    // shot is heard, and the next one waits until the shot has died away.
    // Other sound files beside the program may be longer, but not without end.
    const QDeadlineTimer soundsEnd(
        SoundTimeFactor * (centres.size() * ShippedGunshotMs + ShippedShellsMs), Qt::PreciseTimer);
    for (const QPoint &centre : centres) {
        m_picView->stamp(m_mask, m_sprite, centre);
        m_player.playSync(gunshot, soundsEnd);
    }
    m_player.playSync(TextHelpers::joinPath(folder, QStringLiteral("shells.wav")), soundsEnd);
    m_animating = false;
    if (m_showMain)
        m_showMain();
}

void Form2::centre()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.left() + (area.width() - outer.width()) / 2,
             area.top() + (area.height() - outer.height()) / 2);
    }
}

void Form2::waitUntilExposed()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ExposeWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!windowHandle() || windowHandle()->isExposed())
            return;
        QThread::msleep(2);
    }
}

void Form2::unload()
{
    if (m_unloaded)
        return;
    m_unloading = true;
    close();
    m_unloading = false;
}

void Form2::closeEvent(QCloseEvent *event)
{
    // The animation cannot be cut short, and only the splash's own unload
    // closes it: a close request from the window system (a window manager may
    // draw a close button whatever the hints say) is refused, as the splash
    // goes by itself when its time is up.
    if (m_animating || !m_unloading) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (m_unloaded)
        return;
    // Marked before the callback, which may ask to close the splash again.
    m_unloaded = true;
    m_timer1->stop();
    // Off the screen before the hand-over: the main window's first run opens
    // the options dialog from inside it, and that request to close the splash
    // finds this close already under way.
    hide();
    if (m_showMain)
        m_showMain();
}

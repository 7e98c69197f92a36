// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class AppContext;
class PictureView;
class QLabel;
class QTimer;
class SoundPlayer;

// The start-up splash. With the animation on it stamps the bullet holes into
// the title picture one by one, each followed by a gunshot, plays the falling
// shells and shows the main window; all of that happens inside start(), with
// no user input taken. With the animation off it shows the finished picture
// for one second and closes itself. Only unload() closes it, which shows the
// main window; it closes only once, so the main window's own request to close
// it afterwards changes nothing. Close requests from the window system are
// refused.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    // showMain runs when the animation ends and when the splash closes. It must
    // not delete the splash (use deleteLater). The context and the player must
    // outlive the splash.
    Form2(const AppContext &context, SoundPlayer &player, std::function<void()> showMain,
          QWidget *parent = nullptr);

    static constexpr int StillMilliseconds = 1000;
    // The animation's sounds may take this many times as long as the ones
    // shipped with the program, and are cut off after that.
    static constexpr qint64 SoundTimeFactor = 3;
    static constexpr qint64 ShippedGunshotMs = 340;
    static constexpr qint64 ShippedShellsMs = 1500;

    // The load: centres and shows the splash, then plays the animation or
    // starts the one-second timer, as the Animations setting says.
    void start();
    // Closes the splash if it is still open; the first close shows the main window.
    void unload();
    bool isLoaded() const { return !m_unloaded; }

    // Animations holds the index of the options dialog's On/Off choice. Only
    // a number other than 0 switches the animation off: an empty or
    // unreadable setting leaves it on.
    static bool animationOn(const QString &animations);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void centre();
    void waitUntilExposed();
    void animate();

    const AppContext &m_context;
    SoundPlayer &m_player;
    std::function<void()> m_showMain;
    PictureView *m_picView;
    QLabel *m_label2;
    QLabel *m_label1;
    QTimer *m_timer1;
    QImage m_sprite;
    QImage m_mask;
    bool m_started = false;
    bool m_animating = false;
    bool m_unloaded = false;
    bool m_unloading = false;
};

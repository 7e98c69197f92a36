// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

// The start-up splash: the title picture with the version line for one second,
// then it closes itself and the main window appears. Closing it, for whatever
// reason, shows the main window; it closes only once, so the main window's own
// request to close it after the timer has done so changes nothing.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    // showMain runs when the splash closes. It must not delete the splash
    // (use deleteLater).
    explicit Form2(std::function<void()> showMain, QWidget *parent = nullptr);

    static constexpr int StillMilliseconds = 1000;

    // Centres the splash on the screen, shows it and starts the one-second timer.
    void start();
    // Closes the splash if it is still open; the first close shows the main window.
    void unload();
    bool isLoaded() const { return !m_unloaded; }

    // The title picture with the finished lettering, 220 by 289 pixels.
    static QPixmap stillPicture();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::function<void()> m_showMain;
    QLabel *m_picView;
    QLabel *m_label2;
    QLabel *m_label1;
    QTimer *m_timer1;
    bool m_unloaded = false;
};

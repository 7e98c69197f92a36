// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "platform/soundplayer.h"
#include "presentation/form2.h"
#include "presentation/picturestore.h"
#include "presentation/pictureview.h"
#include "presentation/shotlist.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "widgetbenchmain.h"

// The splash's work on a machine without sound: one bullet hole stamped into
// the shown title picture and repainted, and the whole animation from the
// splash's load to its hand-over to the main window.

namespace {

class SilentPlayer : public SoundPlayer
{
public:
    void playSync(const QString &, const QDeadlineTimer &) override { }
};

// Picture Image<control> of the store, in the pixel format the splash stamps.
QImage storeImage(int control)
{
    return PictureStore::Form4().image(control).toImage().convertToFormat(QImage::Format_RGB32);
}

// Mask (AND) and sprite (OR) onto the 220 by 289 view on screen, with the
// repaint of the stamped square, going round the shot list.
void BM_StampOneHole(benchmark::State &state)
{
    const QImage mask = storeImage(5);
    const QImage sprite = storeImage(4);
    QFile file(QStringLiteral(":/artwork/shots.txt"));
    file.open(QIODevice::ReadOnly);
    const QList<QPoint> shots = ShotList::read(file).shots;
    PictureView view;
    view.resize(225, 293);
    view.setPicture(storeImage(7));
    view.show();
    QCoreApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        view.stamp(mask, sprite, shots[next]);
        next = (next + 1) % int(shots.size());
    }
}
BENCHMARK(BM_StampOneHole);

// From the splash's load (pictures, shot list, window shown) through the 49
// stamps with silent shots to the hand-over.
void BM_SilentAnimation(benchmark::State &state)
{
    QTemporaryDir folder; // no settings file: the animation is on
    AppContext context;
    context.startUp(folder.path());
    SilentPlayer player;
    for (auto _ : state) {
        bool handedOver = false;
        Form2 splash(context, player, [&handedOver] { handedOver = true; });
        splash.start();
        benchmark::DoNotOptimize(handedOver);
    }
}
BENCHMARK(BM_SilentAnimation)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}

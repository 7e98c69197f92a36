// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the splash's sounds in a recording of the sound server's output and
// checks their order and pace: COUNT gunshots, one after another at the pace
// of the gunshot's own length, then the shells.
//
// Usage: soundonsets <recording: raw signed 16-bit mono> <Gunshot5.wav> <shells.wav> <count>
//
// Each place where the recording turns loud after a moment of quiet is
// compared with both sounds; a gunshot or the shells must match it sample by
// sample (normalised correlation), so a sound cut short, played twice over
// itself or choppy does not count. Prints every sound found with its time.

#include "platform/wavfile.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using Signal = std::vector<float>;

// Onset detection: a sample this loud after QuietMs of samples below Quiet,
// reaching Loud within RiseMs.
constexpr float Quiet = 0.05f;
constexpr float Loud = 0.2f;
constexpr int QuietMs = 12;
constexpr int RiseMs = 5;
// How far a sound may sit from its detected onset, and how alike it must be.
constexpr int SearchMs = 2;
constexpr double SameSound = 0.9;
// The pace: successive gunshots start one gunshot length apart. The typical
// (median) distance may exceed it by the time a sound output takes to start;
// single ones, on a busy machine, by more. None may start before the one in
// front has nearly finished.
constexpr int MedianSlackMs = 45;
constexpr int SingleSlackMs = 250;
constexpr int EarlyMs = 30;

Signal toSignal(const qint16 *samples, qsizetype frames, int channels)
{
    Signal out(size_t(frames), 0.0f);
    for (qsizetype i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += samples[i * channels + c] / 32768.0f;
        out[size_t(i)] = sum / float(channels);
    }
    return out;
}

std::optional<Signal> readWav(const char *path, int &rate)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<WavSound> sound = WavFile::read(file);
    if (!sound || sound->bitsPerSample != 16 || sound->isFloat)
        return std::nullopt;
    rate = sound->sampleRate;
    return toSignal(reinterpret_cast<const qint16 *>(sound->samples.constData()),
                    sound->samples.size() / sound->bytesPerFrame(), sound->channels);
}

std::vector<size_t> onsets(const Signal &x, int rate)
{
    const size_t quiet = size_t(rate) * QuietMs / 1000;
    const size_t rise = size_t(rate) * RiseMs / 1000;
    std::vector<size_t> found;
    std::optional<size_t> lastNoise;
    for (size_t i = 0; i < x.size(); ++i) {
        if (std::abs(x[i]) < Quiet)
            continue;
        const bool afterQuiet = !lastNoise || i - *lastNoise > quiet;
        lastNoise = i;
        if (!afterQuiet)
            continue;
        const size_t end = std::min(x.size(), i + rise);
        for (size_t j = i; j < end; ++j) {
            if (std::abs(x[j]) >= Loud) {
                found.push_back(i);
                break;
            }
        }
    }
    return found;
}

// Normalised correlation of the template's first `length` samples with the
// recording from `at`; a template that runs past the end of the recording is
// compared as far as it goes.
double likeness(const Signal &rec, long at, const Signal &tmpl, size_t length)
{
    double xy = 0, xx = 0, yy = 0;
    for (size_t k = 0; k < std::min(length, tmpl.size()); ++k) {
        const long i = at + long(k);
        if (i < 0 || i >= long(rec.size()))
            continue;
        xy += double(rec[size_t(i)]) * tmpl[k];
        xx += double(rec[size_t(i)]) * rec[size_t(i)];
        yy += double(tmpl[k]) * tmpl[k];
    }
    return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
}

struct Match
{
    long start = 0;
    double score = 0;
};

Match bestMatch(const Signal &rec, size_t onset, const Signal &tmpl, size_t tmplOnset,
                size_t length, int rate)
{
    const long search = long(rate) * SearchMs / 1000;
    Match best;
    for (long lag = -search; lag <= search; ++lag) {
        const long start = long(onset) - long(tmplOnset) + lag;
        const double score = likeness(rec, start, tmpl, length);
        if (score > best.score)
            best = {start, score};
    }
    return best;
}

struct Heard
{
    char kind; // 'g' gunshot, 's' shells, '?' neither
    double at; // seconds into the recording
    double score;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: soundonsets <recording.raw> <Gunshot5.wav> <shells.wav> <count>\n");
        return 2;
    }
    int rate = 0, shellsRate = 0;
    const std::optional<Signal> gunshot = readWav(argv[2], rate);
    const std::optional<Signal> shells = readWav(argv[3], shellsRate);
    const int count = std::atoi(argv[4]);
    if (!gunshot || !shells || rate != shellsRate) {
        std::fprintf(stderr, "the two sounds must be 16-bit WAVE files of one rate\n");
        return 2;
    }
    QFile raw(QString::fromLocal8Bit(argv[1]));
    if (!raw.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the recording %s\n", argv[1]);
        return 2;
    }
    const QByteArray bytes = raw.readAll();
    const Signal rec
        = toSignal(reinterpret_cast<const qint16 *>(bytes.constData()), bytes.size() / 2, 1);

    const std::vector<size_t> gunshotOnset = onsets(*gunshot, rate);
    const std::vector<size_t> shellsOnset = onsets(*shells, rate);
    if (gunshotOnset.empty() || shellsOnset.empty()) {
        std::fprintf(stderr, "no onset in the sounds themselves\n");
        return 2;
    }

    std::vector<Heard> heard;
    long coveredUntil = -1;
    const std::vector<size_t> recOnsets = onsets(rec, rate);
    for (size_t n = 0; n < recOnsets.size(); ++n) {
        const size_t onset = recOnsets[n];
        if (long(onset) < coveredUntil)
            continue;
        // A gunshot's faint end may lie under the start of the next sound
        // (outputs start a few milliseconds early or late): it is compared up
        // to there, but at least for most of its length.
        size_t gunshotPart = gunshot->size();
        if (n + 1 < recOnsets.size())
            gunshotPart = std::min(gunshotPart, recOnsets[n + 1] - onset + gunshotOnset.front());
        Match g;
        if (gunshotPart >= gunshot->size() * 4 / 5)
            g = bestMatch(rec, onset, *gunshot, gunshotOnset.front(), gunshotPart, rate);
        // The shells are looked for only where no gunshot is: the long
        // comparison is what costs, under the sanitizers above all.
        Match s;
        if (g.score < SameSound)
            s = bestMatch(rec, onset, *shells, shellsOnset.front(), shells->size(), rate);
        if (g.score >= SameSound) {
            heard.push_back({'g', double(g.start) / rate, g.score});
            // The next gunshot may begin a little before this one has died away.
            coveredUntil = g.start + long(gunshot->size()) * 3 / 4;
        } else if (s.score >= SameSound) {
            heard.push_back({'s', double(s.start) / rate, s.score});
            coveredUntil = s.start + long(shells->size());
        } else {
            heard.push_back({'?', double(onset) / rate, std::max(g.score, s.score)});
            coveredUntil = long(onset) + rate * QuietMs / 1000;
        }
    }

    std::string kinds;
    for (size_t i = 0; i < heard.size(); ++i) {
        const Heard &h = heard[i];
        const char *name = h.kind == 'g' ? "gunshot" : h.kind == 's' ? "shells" : "unknown";
        std::printf("%3zu %-8s at %8.3f s", i + 1, name, h.at);
        if (i > 0)
            std::printf("  +%4.0f ms", (h.at - heard[i - 1].at) * 1000);
        std::printf("  likeness %.3f\n", h.score);
        kinds += h.kind;
    }

    const std::string expected = std::string(size_t(std::max(count, 0)), 'g') + 's';
    if (kinds != expected) {
        std::fprintf(stderr, "FAIL: expected %d gunshots and then the shells, heard \"%s\"\n",
                     count, kinds.c_str());
        return 1;
    }

    const double lengthMs = 1000.0 * double(gunshot->size()) / rate;
    std::vector<double> gaps;
    for (size_t i = 1; i < heard.size(); ++i)
        gaps.push_back((heard[i].at - heard[i - 1].at) * 1000);
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double shellsEnd = heard.back().at + double(shells->size()) / rate;
    std::printf("gunshot %.0f ms; gaps: median %.0f ms, shortest %.0f ms, longest %.0f ms; "
                "first gunshot to end of shells %.2f s\n",
                lengthMs, median, sorted.front(), sorted.back(), shellsEnd - heard.front().at);

    bool ok = true;
    if (median > lengthMs + MedianSlackMs || median < lengthMs - EarlyMs) {
        std::fprintf(stderr, "FAIL: the shots come every %.0f ms, not at the gunshot's %.0f ms\n",
                     median, lengthMs);
        ok = false;
    }
    for (size_t i = 0; i < gaps.size(); ++i) {
        if (gaps[i] < lengthMs - EarlyMs || gaps[i] > lengthMs + SingleSlackMs) {
            std::fprintf(stderr, "FAIL: sound %zu starts %.0f ms after the one before\n", i + 2,
                         gaps[i]);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

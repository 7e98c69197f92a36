// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/commandline.h"

#include "html/framesetwriter.h"
#include "html/html5pagewriter.h"
#include "layout/layouteditor.h"
#include "layoutfile/ansicodec.h"
#include "layoutfile/layoutfilecommands.h"
#include "platform/userdialogs.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

enum ExitCode { Success = 0, LoadFailed = 1, UsageError = 2 };

// Messages go to standard error, one per line; there is no one to pick a file.
class StreamDialogs : public UserDialogs
{
public:
    explicit StreamDialogs(QIODevice &err)
        : m_err(err)
    {
    }
    void message(const QString &text) override { m_err.write((text + u'\n').toLocal8Bit()); }
    QString openFile(const FileRequest &) override { return QString(); }
    QString saveFile(const FileRequest &) override { return QString(); }

private:
    QIODevice &m_err;
};

void print(QIODevice &device, const QString &text)
{
    device.write(text.toLocal8Bit());
}

int compile(const QString &path, bool html5, QIODevice &out, QIODevice &err)
{
    StreamDialogs dialogs(err);
    LayoutEditor editor(&dialogs);
    if (LayoutFileCommands::openFile(editor, dialogs, path)
        != LayoutFileCommands::OpenResult::Opened)
        return LoadFailed;
    // The HTML5 page declares UTF-8, as that standard requires; the frameset
    // mark-up keeps the code page of the layout file it came from, which always
    // encodes its text.
    const std::optional<QByteArray> bytes = html5
        ? std::optional<QByteArray>(
            Html5PageWriter::build(editor.state(), FramesetWriter::Variant::Compile).toUtf8())
        : AnsiCodec::encode(
            FramesetWriter::build(editor.state(), FramesetWriter::Variant::Compile));
    if (!bytes || out.write(*bytes) != bytes->size()) {
        dialogs.message(QStringLiteral("Unable to write the frameset text."));
        return LoadFailed;
    }
    return Success;
}

} // namespace

QString CommandLine::helpText()
{
    return QStringLiteral(
        "Usage: panelcrew [LAYOUT.pcw]\n"
        "       panelcrew --compile [--html5] FILE\n"
        "\n"
        "Designs HTML frameset pages. Without options the program window opens;\n"
        "a layout file named on its own is opened there, as Open would.\n"
        "\n"
        "Options:\n"
        "  --compile FILE  Print the frameset mark-up of the layout file FILE (*.pcw)\n"
        "                  on standard output, as Compile places it on the clipboard,\n"
        "                  and exit.\n"
        "  --html5         With --compile: print the layout as a whole HTML5 page\n"
        "                  instead, its frames as IFRAME elements sized by CSS.\n"
        "  -h, --help      Show this help and exit.\n");
}

std::optional<int> CommandLine::run(const QStringList &arguments, QIODevice &out, QIODevice &err)
{
    const QStringList options = arguments.mid(1);
    const auto isOurs = [](const QString &a) {
        return a == QLatin1String("--compile") || a.startsWith(QLatin1String("--compile="))
            || a == QLatin1String("--html5") || a == QLatin1String("--help")
            || a == QLatin1String("-h");
    };
    if (std::none_of(options.cbegin(), options.cend(), isOurs))
        return std::nullopt;

    QString file;
    bool compileAsked = false;
    bool html5 = false;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString &a = options.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            print(out, helpText());
            return Success;
        }
        if (a == QLatin1String("--html5")) {
            html5 = true;
            continue;
        }
        if (a == QLatin1String("--compile") || a.startsWith(QLatin1String("--compile="))) {
            if (compileAsked) {
                print(err, QStringLiteral("--compile takes one file.\n"));
                return UsageError;
            }
            compileAsked = true;
            if (a.size() > 9) {
                file = a.mid(10);
            } else if (i + 1 < options.size()) {
                file = options.at(++i);
            }
            continue;
        }
        print(err, QStringLiteral("Unknown argument: %1\n\n").arg(a) + helpText());
        return UsageError;
    }
    if (!compileAsked) {
        print(err, QStringLiteral("--html5 goes with --compile.\n\n") + helpText());
        return UsageError;
    }
    if (file.isEmpty()) {
        print(err, QStringLiteral("--compile needs a layout file.\n\n") + helpText());
        return UsageError;
    }
    return compile(file, html5, out, err);
}

std::optional<int> CommandLine::windowStart(const QStringList &arguments, QString &layoutFile,
                                            QIODevice &err)
{
    QStringList files;
    bool optionsEnded = false;
    for (const QString &a : arguments.mid(1)) {
        if (!optionsEnded && a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && a.size() > 1 && a.startsWith(u'-')) {
            continue;
        } else if (!a.isEmpty()) {
            files.append(a);
        }
    }
    if (files.size() > 1) {
        print(err, QStringLiteral("Panelcrew opens one layout file at a time.\n\n") + helpText());
        return UsageError;
    }
    // Absolute, so the file stays the one meant whatever folder the program
    // moves to later.
    layoutFile = files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();
    return std::nullopt;
}

std::optional<int> CommandLine::windowStart(const QStringList &arguments, QString &layoutFile)
{
    QFile err;
    err.open(stderr, QIODevice::WriteOnly);
    const std::optional<int> code = windowStart(arguments, layoutFile, err);
    err.flush();
    return code;
}

std::optional<int> CommandLine::run(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    const std::optional<int> code = run(arguments, out, err);
    out.flush();
    err.flush();
    return code;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/commandline.h"

#include "html/framesetwriter.h"
#include "html/html5pagewriter.h"
#include "html/textsink.h"
#include "layout/layouteditor.h"
#include "layoutfile/layoutfilecommands.h"
#include "platform/userdialogs.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

enum ExitCode { Success = 0, Failed = 1, UsageError = 2 };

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

int usageError(QIODevice &err, const QString &text)
{
    print(err, text + QStringLiteral("\n\n") + CommandLine::helpText());
    return UsageError;
}

int compile(const QString &path, bool html5, QIODevice &out, QIODevice &err)
{
    StreamDialogs dialogs(err);
    LayoutEditor editor(&dialogs);
    if (LayoutFileCommands::openFile(editor, dialogs, path)
        != LayoutFileCommands::OpenResult::Opened)
        return Failed;
    // The HTML5 page declares UTF-8, as that standard requires; the frameset
    // mark-up keeps the code page of the layout file it came from, which always
    // encodes its text. Both go out as they are written, never whole.
    TextSink sink(out, html5 ? TextSink::Encoding::Utf8 : TextSink::Encoding::Windows1252);
    QString note;
    if (html5) {
        note = Html5PageWriter::namesLeftOutNote(
            editor.state(),
            Html5PageWriter::write(editor.state(), FramesetWriter::Variant::Compile, sink));
    } else {
        FramesetWriter::write(editor.state(), FramesetWriter::Variant::Compile, sink);
    }
    if (!sink.flush()) {
        dialogs.message(QStringLiteral("Unable to write the frameset text."));
        return Failed;
    }
    if (!note.isEmpty())
        dialogs.message(note.trimmed());
    return Success;
}

// The options the application object takes out of the arguments for itself
// (its own, the widgets' and the X11 platform's): accepted here so that they
// reach it, and left out of the help.
struct WindowOption
{
    const char *name;
    bool takesValue;
};
constexpr WindowOption windowOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"sync", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"testability", false},
};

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
        "  --compile       Print the frameset mark-up of the layout file FILE (*.pcw)\n"
        "                  on standard output, as Compile places it on the clipboard,\n"
        "                  and exit.\n"
        "  --html5         With --compile: print the layout as a whole HTML5 page\n"
        "                  instead, its frames as IFRAME elements sized by CSS.\n"
        "  -h, --help      Show this help and exit.\n"
        "  -V, --version   Show the version and exit.\n"
        "  --              End of the options: what follows is the file, even if\n"
        "                  its name starts with a dash.\n"
        "\n"
        "Options may come in any order, before or after the file. The options that\n"
        "the Qt toolkit takes for the window (such as -platform NAME, -style NAME\n"
        "and -reverse) are accepted as well.\n"
        "\n"
        "Exit status: 0 on success, 1 when the layout file cannot be read, the\n"
        "mark-up cannot be written or the window cannot be opened, 2 for arguments\n"
        "that cannot be used.\n");
}

QString CommandLine::versionText()
{
    return QLatin1String("Panelcrew " PANELCREW_VERSION "\n");
}

std::optional<int> CommandLine::run(const QStringList &arguments, QIODevice &out, QIODevice &err,
                                    QString &layoutFile)
{
    layoutFile.clear();
    // "--compile=FILE" names the file in the same argument, as it always could.
    QStringList words;
    QStringList compileFiles;
    bool optionsEnded = false;
    for (const QString &a : arguments) {
        optionsEnded = optionsEnded || a == QLatin1String("--");
        if (!optionsEnded
            && (a.startsWith(QLatin1String("--compile="))
                || a.startsWith(QLatin1String("-compile=")))) {
            words.append(QStringLiteral("--compile"));
            compileFiles.append(a.section(u'=', 1));
        } else {
            words.append(a);
        }
    }

    QCommandLineParser parser;
    // Qt's own options are single words after one dash ("-platform"); ours
    // may be written with one dash or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption compileOption(QStringLiteral("compile"));
    const QCommandLineOption html5Option(QStringLiteral("html5"));
    const QCommandLineOption helpOption(QStringList {QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList {QStringLiteral("V"), QStringLiteral("version")});
    parser.addOptions({compileOption, html5Option, helpOption, versionOption});
    for (const WindowOption &option : windowOptions) {
        QCommandLineOption qtOption(QLatin1String(option.name));
        if (option.takesValue)
            qtOption.setValueName(QStringLiteral("value"));
        parser.addOption(qtOption);
    }
    if (!parser.parse(words))
        return usageError(err, parser.errorText());

    if (parser.isSet(helpOption)) {
        print(out, helpText());
        return Success;
    }
    if (parser.isSet(versionOption)) {
        print(out, versionText());
        return Success;
    }
    QStringList files;
    for (const QString &a : parser.positionalArguments()) {
        if (!a.isEmpty())
            files.append(a);
    }
    if (parser.isSet(compileOption)) {
        files += compileFiles;
        if (files.isEmpty())
            return usageError(err, QStringLiteral("--compile needs a layout file."));
        if (files.size() > 1)
            return usageError(err, QStringLiteral("--compile takes one file."));
        return compile(files.first(), parser.isSet(html5Option), out, err);
    }
    if (parser.isSet(html5Option))
        return usageError(err, QStringLiteral("--html5 goes with --compile."));
    if (files.size() > 1)
        return usageError(err, QStringLiteral("Panelcrew opens one layout file at a time."));
    // Absolute, so the file stays the one meant whatever folder the program
    // moves to later.
    if (!files.isEmpty())
        layoutFile = QFileInfo(files.first()).absoluteFilePath();
    return std::nullopt;
}

std::optional<int> CommandLine::run(int argc, char *argv[], QString &layoutFile)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    std::optional<int> code = run(arguments, out, err, layoutFile);
    // Writing only fills a buffer: a full disk or a closed stream shows when it
    // is flushed, and the output is lost then.
    if (!out.flush() && code == Success) {
        print(err,
              QStringLiteral("Unable to write to standard output: %1.\n").arg(out.errorString()));
        code = Failed;
    }
    err.flush();
    return code;
}

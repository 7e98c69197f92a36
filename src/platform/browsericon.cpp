// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/browsericon.h"

#include "platform/peiconreader.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Finds a program's icon as an ARGB32 image no larger than Side on either side, by two routes: the
// icon resources PeIconReader reads from the program file, else installed desktop entries whose
// Exec resolves to the same canonical path, whose Icon name is then looked up in the theme folders
// and pixmaps. Every file goes through openRegularFile, so a FIFO or device is never read, and
// decoded images pass through decodeLimited and toIconSize, which bound both the bytes read and
// the decoded size.
constexpr int Side = PeIconReader::IconSize;
// Desktop entries and icon files larger than this are not what they claim.
constexpr qint64 MaxEntryBytes = 256 * 1024;
constexpr qint64 MaxIconFileBytes = 4 * 1024 * 1024;

// Opens a regular file for reading without ever blocking: a FIFO or device
// is refused before anything is read from it.
bool openRegularFile(const QString &path, QFile &file)
{
    // O_NONBLOCK makes opening a FIFO return at once instead of waiting for a writer; fstat on the
    // descriptor checks the very file that was opened, not a path that could be swapped meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // AutoCloseHandle hands the descriptor to QFile, which closes it with the file.
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

QImage toIconSize(const QImage &image)
{
    if (image.isNull())
        return QImage();
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // KeepAspectRatio fits the image inside the square, so a 2:1 image comes out Side wide and
    // Side/2 high; a smaller image is scaled up the same way.
    if (argb.size() != QSize(Side, Side))
        argb = argb.scaled(Side, Side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return argb;
}

// Reads an image from bytes, refusing one that would decode larger than an icon.
QImage decodeLimited(QIODevice &device, const QByteArray &format = QByteArray())
{
    QImageReader reader(&device, format);
    // size() reads only the header, so an oversized or unreadable image is refused before any
    // pixel data is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > 1024 || size.height() > 1024)
        return QImage();
    if (size.width() > Side || size.height() > Side)
        reader.setScaledSize(size.scaled(Side, Side, Qt::KeepAspectRatio));
    return reader.read();
}

QImage iconFile(const QString &path)
{
    QFile file;
    if (!openRegularFile(path, file) || file.size() > MaxIconFileBytes)
        return QImage();
    // An SVG is drawn onto a transparent Side square rather than decoded, so the 1024 limit does
    // not apply to it.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(file.readAll());
        if (!renderer.isValid())
            return QImage();
        QImage image(Side, Side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    return toIconSize(decodeLimited(file));
}

QStringList defaultDataDirs()
{
    QStringList dirs;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Home data comes first, so the user's own entries and icons are searched before the system's.
    QString home = env.value(QStringLiteral("XDG_DATA_HOME"));
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    dirs.append(home);
    QString system = env.value(QStringLiteral("XDG_DATA_DIRS"));
    if (system.isEmpty())
        system = QStringLiteral("/usr/local/share:/usr/share");
    dirs += system.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return dirs;
}

// The program an Exec line starts: its first word, quotes removed, past an
// "env VAR=value" prefix.
QString execProgram(const QString &exec)
{
    QStringList words;
    QString word;
    bool quoted = false;
    // Quotes only toggle grouping and are dropped: env A=1 "/opt/my app/run" --x gives the words
    // env, A=1, /opt/my app/run, --x, and the program /opt/my app/run.
    for (const QChar c : exec) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (c.isSpace() && !quoted) {
            if (!word.isEmpty())
                words.append(std::exchange(word, QString()));
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words.append(word);
    int i = 0;
    if (i < words.size() && words[i] == QLatin1String("env")) {
        ++i;
        while (i < words.size() && words[i].contains(u'='))
            ++i;
    }
    return i < words.size() ? words[i] : QString();
}

// Key values of the [Desktop Entry] group.
QHash<QString, QString> desktopEntry(const QString &path)
{
    QHash<QString, QString> values;
    QFile file;
    if (!openRegularFile(path, file) || file.size() > MaxEntryBytes)
        return values;
    bool inGroup = false;
    // Lines before any header or in other groups are ignored; a later duplicate key overwrites an
    // earlier one, and Icon[xx]-style keys stay separate keys.
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int eq = line.indexOf(u'=');
        if (inGroup && eq > 0)
            values.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return values;
}

bool namesProgram(const QString &exec, const QString &canonicalProgram)
{
    QString program = execProgram(exec);
    if (program.isEmpty())
        return false;
    // A bare name is resolved through PATH; comparing canonical paths makes a symlink and its
    // target match.
    if (!program.contains(u'/'))
        program = QStandardPaths::findExecutable(program);
    return !program.isEmpty() && QFileInfo(program).canonicalFilePath() == canonicalProgram;
}

QImage themeIcon(const QString &name, const QStringList &dataDirs)
{
    if (name.isEmpty())
        return QImage();
    // An absolute Icon value is loaded directly; a relative value with a slash is not looked up.
    if (QDir::isAbsolutePath(name))
        return iconFile(name);
    if (name.contains(u'/'))
        return QImage();
    QStringList themes;
    if (!QIcon::themeName().isEmpty())
        themes.append(QIcon::themeName());
    themes.append(QStringLiteral("hicolor"));
    // Theme is the outermost loop, so the current theme at any size wins over hicolor; within a
    // theme 32x32 is tried first, then scalable, then larger and finally smaller sizes.
    const char *const sizes[]
        = {"32x32", "scalable", "48x48", "64x64", "128x128", "256x256", "24x24", "22x22", "16x16"};
    const char *const types[] = {".png", ".svg", ".xpm"};
    for (const QString &theme : themes) {
        for (const char *size : sizes) {
            for (const QString &dir : dataDirs) {
                for (const char *type : types) {
                    const QString path
                        = QStringLiteral("%1/icons/%2/%3/apps/%4%5")
                              .arg(dir, theme, QLatin1String(size), name, QLatin1String(type));
                    if (QFileInfo(path).isFile()) {
                        const QImage image = iconFile(path);
                        // A file that fails to decode does not end the search; the next candidate
                        // is tried.
                        if (!image.isNull())
                            return image;
                    }
                }
            }
        }
    }
    for (const QString &dir : dataDirs) {
        for (const char *type : types) {
            const QString path = dir + QStringLiteral("/pixmaps/") + name + QLatin1String(type);
            // Unlike the theme search, the first existing pixmap is returned even when it does not
            // decode.
            if (QFileInfo(path).isFile())
                return iconFile(path);
        }
    }
    return QImage();
}

} // namespace

QImage BrowserIcon::firstIcon(const QString &programPath)
{
    const QImage fromFile = fromProgramFile(programPath);
    // Desktop entries are searched only when the program file gives no icon.
    return fromFile.isNull() ? fromDesktopEntries(programPath) : fromFile;
}

QImage BrowserIcon::fromProgramFile(const QString &programPath)
{
    QFile file;
    if (!openRegularFile(programPath, file))
        return QImage();
    const PeIconReader::Icon icon = PeIconReader::firstIcon(file);
    // A PNG icon is preferred; otherwise the raw ARGB pixels are copied row by row, since scanLine
    // gives each row's own start in the image.
    if (!icon.png.isEmpty()) {
        QBuffer buffer;
        buffer.setData(icon.png);
        buffer.open(QIODevice::ReadOnly);
        return toIconSize(decodeLimited(buffer, "png"));
    }
    if (icon.argb.isEmpty())
        return QImage();
    QImage image(icon.width, icon.height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.height; ++y)
        memcpy(image.scanLine(y), icon.argb.constData() + qsizetype(y) * icon.width,
               size_t(icon.width) * 4);
    return toIconSize(image);
}

QImage BrowserIcon::fromDesktopEntries(const QString &programPath, const QStringList &dataDirs)
{
    const QString program = QFileInfo(programPath).canonicalFilePath();
    // A missing program has no canonical path, so nothing is searched.
    if (program.isEmpty())
        return QImage();
    const QStringList dirs = dataDirs.isEmpty() ? defaultDataDirs() : dataDirs;
    for (const QString &dir : dirs) {
        // Entries are searched recursively under each applications folder; the first entry that
        // names the program and whose icon loads wins.
        QDirIterator it(dir + QStringLiteral("/applications"), {QStringLiteral("*.desktop")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QHash<QString, QString> entry = desktopEntry(it.next());
            if (namesProgram(entry.value(QStringLiteral("Exec")), program)) {
                // The same data folders are passed on, so icons are found beside the entries
                // searched.
                const QImage icon = themeIcon(entry.value(QStringLiteral("Icon")), dirs);
                if (!icon.isNull())
                    return icon;
            }
        }
    }
    return QImage();
}

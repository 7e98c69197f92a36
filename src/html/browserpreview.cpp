// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/browserpreview.h"

#include "app/texthelpers.h"
#include "html/framesetwriter.h"
#include "layoutfile/ansicodec.h"
#include "platform/ddeconversation.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {

// Every line of the preview file ends in CR LF.
const QString CrLf = QStringLiteral("\r\n");

} // namespace

QString BrowserPreview::filePath(const QString &folder)
{
    return TextHelpers::joinPath(folder, fileName());
}

QString BrowserPreview::fileText(const LayoutState &state)
{
    return QStringLiteral("<HEAD>") + CrLf
        + FramesetWriter::build(state, FramesetWriter::Variant::Preview) + CrLf
        + QStringLiteral("</HEAD>") + CrLf;
}

QByteArray BrowserPreview::fileBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // A valid surrogate pair is read as one code point; a lone surrogate is kept as its own
        // 16-bit value.
        const char32_t code
            = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
            ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
            : text.at(i).unicode();
        // A code point above U+FFFF took two UTF-16 units, so the index moves on by two.
        const qsizetype length = code > 0xFFFF ? 2 : 1;
        // Only a BMP character that the codec gives a byte for is written as that byte; anything
        // else becomes a decimal reference, so U+1F600 is written as "&#128512;".
        if (const auto byte = AnsiCodec::encode(text.mid(i, length)); byte && code <= 0xFFFF)
            bytes.append(*byte);
        else
            bytes.append("&#" + QByteArray::number(quint32(code)) + ';');
        i += length;
    }
    return bytes;
}

bool BrowserPreview::writeFile(const QString &path, const QByteArray &bytes, QString *errorString)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, a short write or a failed commit leaves the old file untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (errorString)
        *errorString = file.errorString();
    return false;
}

bool BrowserPreview::browserChosen(const QString &browserField)
{
    // True at the first character that is not a space; an empty field or one made only of spaces
    // gives false, and a tab counts as a character.
    for (const QChar c : browserField) {
        if (c != QLatin1Char(' '))
            return true;
    }
    return false;
}

QString BrowserPreview::serviceName(const QString &browserFile)
{
    const QString afterBackslash = TextHelpers::FileNameOf(browserFile);
    return TextHelpers::StripExtension(TextHelpers::LastUrlSegment(afterBackslash));
}

bool BrowserPreview::DdeShowFile(DdeConversation &dde, const QString &service, const QString &file)
{
    // A conversation left open from an earlier call is closed before the new topic is opened.
    dde.close();
    // For the file /tmp/HTMLFile.HTM the item reads "/tmp/HTMLFile.HTM,text/html,-1,".
    const QString item = file + QStringLiteral(",text/html,") + QStringLiteral("-1") + u',';
    if (!dde.open(service + u'|' + QStringLiteral("WWW_ShowFile")))
        return false;
    // A failed request leaves the reply empty, so the activation below is sent without a window
    // number.
    const QString reply = dde.request(item).value_or(QString());
    // Pending events are handled only when an application object exists.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();

    // The reply's first character names the browser window, as its code in the
    // code page; a character the code page lacks counts as "?", as on Windows.
    QString window;
    if (!reply.isEmpty()) {
        const auto byte = AnsiCodec::encode(reply.left(1));
        // A reply starting with "A" gives the window "65", so the activation item reads "65,0".
        window = QString::number(byte ? quint8(byte->at(0)) : quint8('?'));
    }
    dde.close();
    // The activation's result is ignored; true is returned once the first topic has opened.
    if (dde.open(service + u'|' + QStringLiteral("WWW_Activate")))
        dde.request(window + QStringLiteral(",0"));
    return true;
}

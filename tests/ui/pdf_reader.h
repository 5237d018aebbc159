#pragma once
// A PDF read back as any reader of it finds it, through poppler's tools: its text page by page
// (pdftotext), each word with its place on the page (pdftotext -bbox), its pages and size
// (pdfinfo), its fonts (pdffonts). Every C++ test that reads a PDF reads it here.

#include "test_platform.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <vector>

namespace pdf {

// What is missing to read a PDF here ("pdftotext (poppler-utils) is needed"), or nothing.
inline QString missingTools()
{
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("%1 (poppler-utils) is needed").arg(tool);
    return {};
}

// What a tool writes of the file; a text that says it failed where it did.
inline QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(%1 failed: %2)")
            .arg(tool, QString::fromUtf8(process.readAllStandardError()));
    // Qt writes the "fi" ligature into the PDF's text ("kg ﬁyatı"): a reader spells it out.
    return QString::fromUtf8(process.readAllStandardOutput()).replace(QChar(0xFB01), "fi");
}

// The text of one page (from 1), or of every page (0), laid out as on the page.
inline QString text(const QString& path, int page = 0)
{
    if (page == 0)
        return run("pdftotext", {"-layout", path, "-"});
    const QString number = QString::number(page);
    return run("pdftotext", {"-layout", "-f", number, "-l", number, path, "-"});
}

// The text with every run of blanks (line ends too) as one space.
inline QString flat(const QString& text) { return text.simplified(); }

inline QString info(const QString& path) { return run("pdfinfo", {path}); }

inline int pages(const QString& path)
{
    const QRegularExpression pages("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption);
    return pages.match(info(path)).captured(1).toInt();
}

// pdffonts' line of each font.
inline QStringList fonts(const QString& path)
{
    return run("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
}

// A word as a reader finds it: its page (from 1), its text, its box in points from the page's
// top left corner, and the page's size.
struct Word {
    int page = 0;
    QString text;
    QRectF box;
    QSizeF pageSize;
};

inline std::vector<Word> words(const QString& path)
{
    const QString html = run("pdftotext", {"-bbox", path, "-"});
    const QRegularExpression item(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
        "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    std::vector<Word> found;
    int page = 0;
    QSizeF size;
    for (auto match = item.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (!m.captured(1).isEmpty()) {
            ++page;
            size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        const QPointF from(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF to(m.captured(5).toDouble(), m.captured(6).toDouble());
        QString word = m.captured(7);
        word.replace("&amp;", "&")
            .replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"");
        found.push_back({page, word, QRectF(from, to), size});
    }
    return found;
}

} // namespace pdf

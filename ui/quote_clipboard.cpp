#include "quote_copy.h"

#include "core_text.h"
#include "panel.h"
#include "quote_lines.h"
#include "shapes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include <vector>

namespace agirlik {
namespace {

// A text as a JSON string, for Google Sheets' data-sheets-value.
QString jsonString(const QString& text)
{
    QString json = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            json += u'\\';
        if (c.unicode() < 0x20)
            json += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            json += c;
    }
    return json + u'"';
}

// A cell's attributes, by which each spreadsheet takes its value whatever its locale: the
// shown text alone is read by the user's own signs, and an English spreadsheet reads "0,605"
// as 605. LibreOffice takes the value from sdval, read in the language sdnum names first
// (1033, English (USA)), and shows it in sdnum's format converted to its user's signs (the 0);
// Google Sheets takes it from data-sheets-value; Excel from x:num. A word is marked as text
// for each of them, so that none reads the grade "1.2080" as a number.
QString cellAttributes(const QuoteCell& cell, const NumberFormat& format)
{
    if (!cell.number)
        return QStringLiteral("data-sheets-value=\"%1\" sdnum=\"1055;0;@\" x:str "
                              "style=\"mso-number-format:'\\@'\"")
            .arg((QStringLiteral("{\"1\":2,\"2\":") + jsonString(fromCore(cell.text)) + u'}')
                     .toHtmlEscaped());
    const QString value = QString::fromStdString(plainNumber(cell.text, format));
    return QStringLiteral("data-sheets-value=\"%1\" sdval=\"%2\" sdnum=\"1033;0;%3\" x:num=\"%2\"")
        .arg(QStringLiteral("{\"1\":3,\"3\":%1}").arg(value).toHtmlEscaped(), value,
             QString::fromStdString(spreadsheetFormat(cell.text, format)));
}

QString tableOf(const Quote& quote)
{
    QString html = QStringLiteral(
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>"
        "<body><table>\n");
    for (const std::vector<QuoteCell>& row : quote.rows) {
        html += QStringLiteral("<tr>");
        for (const QuoteCell& cell : row) {
            if (cell.text.empty())
                html += QStringLiteral("<td></td>");
            else
                html += QStringLiteral("<td %1>%2</td>")
                            .arg(cellAttributes(cell, quote.format),
                                 fromCore(cell.text).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table></body></html>\n");
}

} // namespace

QMimeData* quoteMimeData(const Quote& quote)
{
    auto* data = new QMimeData;
    data->setText(fromCore(quote.text));
    data->setHtml(tableOf(quote));
    return data;
}

PanelsToQuote panelsToQuote(std::span<Panel* const> panels)
{
    PanelsToQuote found;
    for (const Panel* panel : panels) {
        const std::optional<Calculation>& last = panel->lastCalculation();
        if (!last)
            continue;
        found.calculations.push_back(*last);
        if (panel->texts() != last->texts)
            found.changed << fromCore(shapeRow(panel->shape()).quoteName);
    }
    return found;
}

void putOnClipboard(const Quote& quote)
{
    QGuiApplication::clipboard()->setMimeData(quoteMimeData(quote));
}

QString quoteSign(const PanelsToQuote& panels)
{
    if (panels.calculations.empty())
        return QStringLiteral("Kopyalanacak hesap yok: önce F1 ile hesaplayın.");
    QString told = QStringLiteral("%1 panelin teklifi kopyalandı.").arg(panels.calculations.size());
    // The quote holds each panel's last calculation, inputs and results together; a panel
    // changed since then is named, so the user can calculate it again and copy anew.
    if (!panels.changed.isEmpty())
        told += QStringLiteral(" Dikkat: %1 girdileri hesaptan sonra değişti.")
                    .arg(panels.changed.join(QStringLiteral(", ")));
    return told;
}

QString quoteLinesSign(std::size_t lines)
{
    return QStringLiteral("Teklifin %1 satırı kopyalandı.").arg(lines);
}

namespace {

QString totalOf(const QuoteLines& quote)
{
    const std::optional<GrandTotal> sum = grandTotal(quote.lines());
    return sum ? fromCore(grandTotalText(*sum)) + u'.' : QString();
}

QString addedHead(std::size_t line, bool added)
{
    // A second press on an unchanged panel does not double its line.
    return added ? QStringLiteral("Teklife %1. satır eklendi").arg(line + 1)
                 : QStringLiteral("Bu hesap teklifin %1. satırında zaten var; eklenmedi")
                       .arg(line + 1);
}

} // namespace

QString addedSign(const QuoteLines& quote, std::size_t line, bool added)
{
    return addedHead(line, added) + QStringLiteral(". ") + totalOf(quote);
}

QString addedAnnouncement(const QuoteLines& quote, std::size_t line, bool added)
{
    const Calculation& held = quote.lines()[line];
    QString text = fromCore(makeQuote(std::span(&held, 1)).text).trimmed();
    return addedHead(line, added) + QStringLiteral(": ") + text + QStringLiteral(". ") +
           totalOf(quote);
}

} // namespace agirlik

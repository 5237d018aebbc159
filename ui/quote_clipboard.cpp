#include "quote_clipboard.h"

#include "core_text.h"
#include "panel.h"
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

} // namespace agirlik

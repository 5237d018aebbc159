#include "quote_copy.h"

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

QString tableOf(const Quote& quote)
{
    // A spreadsheet in a Turkish locale reads the number cells' texts as numbers. Excel also
    // takes a number's value from x:num, whatever its locale. A word cell is marked as text
    // (Excel by its number format "@", LibreOffice by sdnum), so no locale reads the grade
    // "1.2080" as a number.
    QString html = QStringLiteral(
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>"
        "<body><table>\n");
    for (const std::vector<QuoteCell>& row : quote.rows) {
        html += QStringLiteral("<tr>");
        for (const QuoteCell& cell : row) {
            const QString text = fromCore(cell.text).toHtmlEscaped();
            if (cell.text.empty())
                html += QStringLiteral("<td></td>");
            else if (cell.number)
                html +=
                    QStringLiteral("<td x:num=\"%1\">%2</td>")
                        .arg(QString::fromStdString(plainNumber(cell.text, quote.format)), text);
            else
                html += QStringLiteral("<td x:str style=\"mso-number-format:'\\@'\" "
                                       "sdnum=\"1055;0;@\">%1</td>")
                            .arg(text);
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

} // namespace agirlik

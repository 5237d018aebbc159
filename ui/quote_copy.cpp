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

// A number cell's value in the form every spreadsheet reads whatever its locale ("39250.243"),
// made from the shown text by dropping the group separators: no digit changes on the way.
QString plainValue(const std::string& shown, const NumberFormat& format)
{
    std::string value;
    for (char c : shown)
        if (c == format.decimalSign)
            value += '.';
        else if (c != format.groupSeparator)
            value += c;
    return QString::fromStdString(value);
}

QString tableOf(const Quote& quote)
{
    const NumberFormat format;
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
                html += QStringLiteral("<td x:num=\"%1\">%2</td>")
                            .arg(plainValue(cell.text, format), text);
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

QString copyQuote(std::span<Panel* const> panels)
{
    std::vector<Calculation> calculations;
    QStringList changed;
    for (const Panel* panel : panels) {
        const std::optional<Calculation>& last = panel->lastCalculation();
        if (!last)
            continue;
        calculations.push_back(*last);
        if (panel->texts() != last->texts)
            changed << fromCore(shapeRow(panel->shape()).quoteName);
    }
    if (calculations.empty())
        return QStringLiteral("Kopyalanacak hesap yok: önce F1 ile hesaplayın.");

    QGuiApplication::clipboard()->setMimeData(quoteMimeData(makeQuote(calculations)));
    QString told = QStringLiteral("%1 panelin teklifi kopyalandı.").arg(calculations.size());
    // The quote holds each panel's last calculation, inputs and results together; a panel
    // changed since then is named, so the user can calculate it again and copy anew.
    if (!changed.isEmpty())
        told += QStringLiteral(" Dikkat: %1 girdileri hesaptan sonra değişti.")
                    .arg(changed.join(QStringLiteral(", ")));
    return told;
}

} // namespace agirlik

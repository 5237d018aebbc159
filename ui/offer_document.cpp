#include "offer_document.h"

#include "core_text.h"
#include "identity.h"
#include "platform.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <array>

namespace agirlik {
namespace {

// Sizes in points (1/72 inch).
constexpr double kMarginMillimetres = 15;
constexpr double kBannerPoints = 9;
constexpr double kTitlePoints = 16;
constexpr double kTermsPoints = 10;
constexpr double kTablePoints = 7.5;
constexpr double kTotalsPoints = 10;
constexpr double kFooterPoints = 8;
constexpr double kCellPadding = 2.5;
constexpr double kRuleWidth = 0.5;
constexpr double kGap = 6;

// The columns' widths in points, across the 180 mm (510 pt) between the margins.
constexpr std::array<double, kOfferColumns> kColumnPoints{16, 142, 72, 50, 46, 34, 48, 36, 66};

QPageLayout offerPageLayout()
{
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

QFont offerFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies(platform::textFontFamilies());
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setKerning(true);
    return font;
}

// How a cell's text is aligned and wrapped: figures on the right, wrapped anywhere only when
// a figure is wider than its column; heads and words at their spaces.
int cellFlags(std::size_t column, bool head)
{
    const int align = column >= kOfferFirstFigure ? Qt::AlignRight : Qt::AlignLeft;
    return align | Qt::AlignTop |
           (column >= kOfferFirstFigure && !head ? Qt::TextWrapAnywhere : Qt::TextWordWrap);
}

// A text in its box of the layout, not clipped to it: the box is measured on the offer's
// metrics, and a device's own font may reach a little past it (on a printer whose line of
// the title is taller, the dots of its capital İ were cut off).
void drawInBox(QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    painter.drawText(box, flags | Qt::TextDontClip, text);
}

// What every offer is measured on: a PDF writer at the offer's resolution, never painted on,
// so it writes nothing. A printer's own font metrics differ (through Windows' GDI to a 300 dpi
// printer a table row came out 0.7 % shorter than in the PDF), and its pages would break at
// other rows than the saved PDF's, and than the page count told before printing.
class OfferMetrics {
public:
    OfferMetrics() : m_writer(&m_nowhere)
    {
        m_writer.setResolution(kOfferDotsPerInch);
        m_writer.setPageLayout(offerPageLayout());
    }
    const QPaintDevice* device() const { return &m_writer; }

private:
    QBuffer m_nowhere;
    QPdfWriter m_writer;
};

// The whole layout, in the units of a device of the resolution given, measured on the
// offer's metrics at its own resolution.
class Layout {
public:
    Layout(const Offer& offer, int dotsPerInch)
        : m_offer(offer),
          m_unit(dotsPerInch / 72.0),
          m_scale(dotsPerInch / static_cast<double>(kOfferDotsPerInch)),
          m_body(offerPageLayout().paintRect(QPageLayout::Point)),
          m_banner(offerFont(kBannerPoints)),
          m_title(offerFont(kTitlePoints, true)),
          m_terms(offerFont(kTermsPoints)),
          m_customer(offerFont(kTermsPoints + 1, true)),
          m_cell(offerFont(kTablePoints)),
          m_head(offerFont(kTablePoints, true)),
          m_totals(offerFont(kTotalsPoints)),
          m_grand(offerFont(kTotalsPoints, true)),
          m_footer(offerFont(kFooterPoints))
    {
        double x = 0;
        for (std::size_t c = 0; c < kOfferColumns; ++c) {
            m_columnX[c] = x;
            x += pt(kColumnPoints[c]);
        }
        m_width = pt(m_body.width());
        m_height = pt(m_body.height());
        m_footerHeight = lineHeight(m_footer) + pt(kGap);
        m_headHeight = rowHeight(m_offer.heads, m_head, true);
        m_rowHeights.reserve(m_offer.rows.size());
        for (const auto& row : m_offer.rows)
            m_rowHeights.push_back(rowHeight(row, m_cell, false));
        const double table = m_height - m_footerHeight - m_headHeight;
        m_starts = pageStarts(m_rowHeights, table - topHeight(), table, tailHeight());
    }

    int pages() const { return static_cast<int>(m_starts.size()); }

    void paintPage(QPainter& painter, int page) const
    {
        double y = 0;
        if (page == 0)
            y = paintTop(painter);
        y = paintRow(painter, y, m_offer.heads, m_head, m_headHeight, true);
        const std::size_t first = m_starts[static_cast<std::size_t>(page)];
        const std::size_t end =
            page + 1 < pages() ? m_starts[static_cast<std::size_t>(page) + 1] : m_offer.rows.size();
        for (std::size_t r = first; r < end; ++r)
            y = paintRow(painter, y, m_offer.rows[r], m_cell, m_rowHeights[r], false);
        if (page + 1 == pages())
            paintTail(painter, y);
        painter.setFont(m_footer);
        painter.setPen(Qt::black);
        drawInBox(painter,
                  QRectF(0, m_height - lineHeight(m_footer), m_width, lineHeight(m_footer)),
                  Qt::AlignRight | Qt::AlignBottom, fromCore(pageFooter(page + 1, pages())));
    }

private:
    double pt(double points) const { return points * m_unit; }
    double lineHeight(const QFont& font) const
    {
        return QFontMetricsF(font, m_metrics.device()).height() * m_scale;
    }

    double textHeight(const QFont& font, double width, int flags, const QString& text) const
    {
        if (text.isEmpty())
            return lineHeight(font);
        return QFontMetricsF(font, m_metrics.device())
                   .boundingRect(QRectF(0, 0, width / m_scale, 1e9), flags, text)
                   .height() *
               m_scale;
    }

    double cellWidth(std::size_t column) const
    {
        return pt(kColumnPoints[column]) - 2 * pt(kCellPadding);
    }

    double rowHeight(const std::array<std::string, kOfferColumns>& cells, const QFont& font,
                     bool head) const
    {
        double height = 0;
        for (std::size_t c = 0; c < kOfferColumns; ++c)
            height = std::max(
                height, textHeight(font, cellWidth(c), cellFlags(c, head), fromCore(cells[c])));
        return height + 2 * pt(kCellPadding);
    }

    // The first page's top: what is above the table, with the gap under it.
    QString bannerLeft() const { return QString::fromUtf8(identity::kTitle); }
    QString bannerRight() const
    {
        return QString::fromUtf8(identity::kMakerPlate) + QStringLiteral("  ") +
               QString::fromLatin1(identity::kSite);
    }
    QStringList termLines() const
    {
        QStringList lines{fromCore(m_offer.number), fromCore(m_offer.date),
                          fromCore(m_offer.validUntil)};
        if (!m_offer.revises.empty())
            lines << fromCore(m_offer.revises);
        return lines;
    }

    double topHeight() const
    {
        double h = lineHeight(m_banner) + pt(kGap) + lineHeight(m_title) + pt(kGap);
        h += termLines().size() * lineHeight(m_terms) + pt(kGap);
        if (!m_offer.customer.empty())
            h += textHeight(m_customer, m_width, Qt::TextWordWrap, fromCore(m_offer.customer)) +
                 pt(kGap);
        return h;
    }

    double paintTop(QPainter& painter) const
    {
        painter.setPen(Qt::black);
        painter.setFont(m_banner);
        double y = 0;
        const QRectF banner(0, y, m_width, lineHeight(m_banner));
        drawInBox(painter, banner, Qt::AlignLeft | Qt::AlignVCenter, bannerLeft());
        drawInBox(painter, banner, Qt::AlignRight | Qt::AlignVCenter, bannerRight());
        y += lineHeight(m_banner) + pt(kGap) / 2;
        painter.setPen(QPen(Qt::black, pt(kRuleWidth)));
        painter.drawLine(QPointF(0, y), QPointF(m_width, y));
        y += pt(kGap) / 2;
        painter.setFont(m_title);
        drawInBox(painter, QRectF(0, y, m_width, lineHeight(m_title)), Qt::AlignCenter,
                  fromCore(m_offer.title));
        y += lineHeight(m_title) + pt(kGap);
        painter.setFont(m_terms);
        for (const QString& line : termLines()) {
            drawInBox(painter, QRectF(0, y, m_width, lineHeight(m_terms)), Qt::AlignLeft, line);
            y += lineHeight(m_terms);
        }
        y += pt(kGap);
        if (!m_offer.customer.empty()) {
            painter.setFont(m_customer);
            const QString customer = fromCore(m_offer.customer);
            const double h = textHeight(m_customer, m_width, Qt::TextWordWrap, customer);
            drawInBox(painter, QRectF(0, y, m_width, h), Qt::TextWordWrap, customer);
            y += h + pt(kGap);
        }
        return y;
    }

    double paintRow(QPainter& painter, double y,
                    const std::array<std::string, kOfferColumns>& cells, const QFont& font,
                    double height, bool head) const
    {
        if (head)
            painter.fillRect(QRectF(0, y, m_width, height), QColor(230, 230, 230));
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (std::size_t c = 0; c < kOfferColumns; ++c) {
            const QRectF cell(m_columnX[c] + pt(kCellPadding), y + pt(kCellPadding), cellWidth(c),
                              height - 2 * pt(kCellPadding));
            drawInBox(painter, cell, cellFlags(c, head), fromCore(cells[c]));
        }
        painter.setPen(QPen(QColor(120, 120, 120), pt(kRuleWidth)));
        painter.drawLine(QPointF(0, y + height), QPointF(m_width, y + height));
        if (head)
            painter.drawLine(QPointF(0, y), QPointF(m_width, y));
        return y + height;
    }

    QStringList tailTexts() const
    {
        QStringList texts;
        for (const std::string* text : {&m_offer.inWords, &m_offer.noPrice, &m_offer.note})
            if (!text->empty())
                texts << fromCore(*text);
        if (!m_offer.note.empty())
            texts.back().prepend(QStringLiteral("Not: "));
        return texts;
    }

    double tailHeight() const
    {
        double h = pt(kGap) + m_offer.totals.size() * lineHeight(m_totals) + pt(kGap);
        for (const QString& text : tailTexts())
            h += textHeight(m_totals, m_width, Qt::TextWordWrap, text) + pt(kGap);
        return h;
    }

    void paintTail(QPainter& painter, double y) const
    {
        painter.setPen(Qt::black);
        y += pt(kGap);
        const double figures =
            pt(kColumnPoints[kOfferColumns - 1] + kColumnPoints[kOfferColumns - 2]) + pt(24);
        for (std::size_t i = 0; i < m_offer.totals.size(); ++i) {
            const auto& [label, figure] = m_offer.totals[i];
            const bool grand = i + 1 == m_offer.totals.size() && m_offer.totals.size() > 1;
            painter.setFont(grand ? m_grand : m_totals);
            const QRectF line(0, y, m_width - figures - pt(kCellPadding), lineHeight(m_totals));
            drawInBox(painter, line, Qt::AlignRight, fromCore(label));
            drawInBox(
                painter,
                QRectF(m_width - figures, y, figures - pt(kCellPadding), lineHeight(m_totals)),
                Qt::AlignRight, fromCore(figure));
            y += lineHeight(m_totals);
        }
        y += pt(kGap);
        painter.setFont(m_totals);
        for (const QString& text : tailTexts()) {
            const double h = textHeight(m_totals, m_width, Qt::TextWordWrap, text);
            drawInBox(painter, QRectF(0, y, m_width, h), Qt::TextWordWrap, text);
            y += h + pt(kGap);
        }
    }

    const Offer& m_offer;
    OfferMetrics m_metrics;
    double m_unit;
    double m_scale; // the device's units per unit of the offer's metrics
    QRectF m_body;
    QFont m_banner, m_title, m_terms, m_customer, m_cell, m_head, m_totals, m_grand, m_footer;
    std::array<double, kOfferColumns> m_columnX{};
    double m_width = 0;
    double m_height = 0;
    double m_footerHeight = 0;
    double m_headHeight = 0;
    std::vector<double> m_rowHeights;
    std::vector<std::size_t> m_starts;
};

} // namespace

std::vector<std::size_t> pageStarts(std::span<const double> rowHeights, double firstSpace,
                                    double otherSpace, double tailHeight)
{
    std::vector<std::size_t> starts{0};
    double space = firstSpace;
    double used = 0;
    for (std::size_t r = 0; r < rowHeights.size(); ++r) {
        if (used > 0 && used + rowHeights[r] > space) {
            starts.push_back(r);
            space = otherSpace;
            used = 0;
        }
        used += rowHeights[r];
    }
    // The totals go under the last row; where they do not fit, the last row goes with them.
    if (used + tailHeight > space && starts.back() + 1 < rowHeights.size())
        starts.push_back(rowHeights.size() - 1);
    return starts;
}

int paintOffer(QPagedPaintDevice& device, const Offer& offer)
{
    device.setPageLayout(offerPageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const Layout layout(offer, device.logicalDpiY());
    for (int page = 0; page < layout.pages(); ++page) {
        if (page > 0)
            device.newPage();
        layout.paintPage(painter, page);
    }
    painter.end();
    return layout.pages();
}

int offerPageCount(const Offer& offer) { return Layout(offer, kOfferDotsPerInch).pages(); }

std::optional<QString> writeOfferPdf(const Offer& offer, const QString& path)
{
    // Written whole or not at all: a file that cannot be finished leaves what was there.
    QSaveFile file(path);
    const auto failed = [&path](const QString& why) {
        return QStringLiteral("Teklif \u201c%1\u201d dosyasına yazılamadı: %2")
            .arg(QDir::toNativeSeparators(path), why);
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(kOfferDotsPerInch);
        writer.setTitle(fromCore(offer.title) + QStringLiteral(" ") + fromCore(offer.number));
        writer.setCreator(QString::fromUtf8(identity::kTitle));
        if (paintOffer(writer, offer) == 0) {
            file.cancelWriting();
            return failed(QStringLiteral("sayfa çizilemedi"));
        }
    }
    if (!file.commit())
        return failed(file.errorString());
    return std::nullopt;
}

} // namespace agirlik

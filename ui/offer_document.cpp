#include "offer_document.h"

#include "core_text.h"
#include "identity.h"
#include "offer_words.h"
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
#include <numeric>

namespace agirlik {
namespace {

// Sizes in points (1/72 inch).
constexpr double kMarginMillimetres = 15;
constexpr double kBannerPoints = 9;
constexpr double kTitlePoints = 16;
constexpr double kTermsPoints = 10;
constexpr double kTotalsPoints = 10;
constexpr double kFooterPoints = 8;
constexpr double kCellPadding = 2.5;
constexpr double kRuleWidth = 0.5;
constexpr double kGap = 6;
// The table's type, from its usual size down to the smallest it is given before the page is
// turned to landscape: a table of large figures takes a smaller type rather than break one.
constexpr std::array<double, 4> kTablePoints{7.5, 7, 6.5, 6};

QPageLayout offerPageLayout(QPageLayout::Orientation orientation)
{
    return QPageLayout(
        QPageSize(QPageSize::A4), orientation,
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

// One thing the page shows: a text in its box, a rule along the top of its box, or a band of
// grey filling it. Its box is in the offer's dots (kOfferDotsPerInch); a text's box is as
// high as the text measures, so what is under it is placed from its box.
struct Box {
    enum class Kind { Text, Rule, Band };
    Kind kind = Kind::Text;
    QRectF rect;
    QFont font = {};
    int flags = 0;
    QString text = {};
    QColor colour = Qt::black;
};

// Boxes placed from the top of a part of the page (the top, a row, the totals); the part is as
// high as its lowest box reaches.
class Block {
public:
    const Box& add(Box box)
    {
        m_height = std::max(m_height, box.rect.bottom());
        m_boxes.push_back(std::move(box));
        return m_boxes.back();
    }
    // Puts a box under every other (a band behind the texts it holds).
    void addBehind(Box box)
    {
        m_height = std::max(m_height, box.rect.bottom());
        m_boxes.insert(m_boxes.begin(), std::move(box));
    }
    // Room left under the boxes down to `y` (the gap under the part).
    void leaveRoomTo(double y) { m_height = std::max(m_height, y); }
    double height() const { return m_height; }
    // Its boxes, `y` lower, onto a page.
    void placeOn(std::vector<Box>& page, double y) const
    {
        for (Box box : m_boxes) {
            box.rect.translate(0, y);
            page.push_back(std::move(box));
        }
    }

private:
    std::vector<Box> m_boxes;
    double m_height = 0;
};

// What every offer is measured on: a PDF writer at the offer's resolution, never painted on,
// so it writes nothing. A printer's own font metrics differ (through Windows' GDI to a 300 dpi
// printer a table row came out 0.7 % shorter than in the PDF), and its pages would break at
// other rows than the saved PDF's, and than the page count told before printing.
class OfferMetrics {
public:
    OfferMetrics() : m_writer(&m_nowhere) { m_writer.setResolution(kOfferDotsPerInch); }

    // A text's box at a place and width: as high as the text is, wrapped as its flags say.
    Box text(double x, double y, double width, const QFont& font, int flags,
             const QString& text) const
    {
        const QFontMetricsF metrics(font, &m_writer);
        // A text on one line is one line high (a figure: most of the texts of a long offer).
        const double height =
            text.isEmpty() || (flags & Qt::TextSingleLine)
                ? metrics.height()
                : metrics.boundingRect(QRectF(0, 0, width, 1e9), flags, text).height();
        return {Box::Kind::Text, QRectF(x, y, width, height), font, flags, text};
    }
    // A font's metrics, for the widths of its texts on one line.
    QFontMetricsF of(const QFont& font) const { return QFontMetricsF(font, &m_writer); }

private:
    QBuffer m_nowhere;
    QPdfWriter m_writer;
};

// The width of a text's widest word, where words wrap at their spaces.
double widestWord(const QFontMetricsF& metrics, const QString& text)
{
    double widest = 0;
    for (const QStringView word : QStringView(text).split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word.toString()));
    return widest;
}

// How a cell's text stands: figures on the right and on one line whatever their width (a
// column is made as wide as its widest figure), heads and words wrapped at their spaces.
int cellFlags(LineColumn column, bool head)
{
    if (lineColumn(column).kind == CellKind::Words)
        return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    return Qt::AlignRight | Qt::AlignTop | (head ? Qt::TextWordWrap : Qt::TextSingleLine);
}

// The whole offer, page by page, as boxes in the offer's dots (named apart from the window's
// pixel numbers in namespace layout).
class OfferPages {
public:
    explicit OfferPages(const Offer& offer) : m_offer(offer)
    {
        chooseTable();
        const QRectF body = offerPageLayout(m_orientation).paintRect(QPageLayout::Point);
        m_width = dots(body.width());
        const double height = dots(body.height());

        const Block footer = footerBlock(1, 1);
        m_footerTop = height - footer.height();
        m_head = rowBlock(m_offer.heads, true);
        std::vector<Block> rows;
        std::vector<double> rowHeights;
        for (const OfferRow& row : m_offer.rows) {
            rows.push_back(rowBlock(row, false));
            rowHeights.push_back(rows.back().height());
        }
        const Block top = topBlock();
        const Block tail = tailBlock();
        const double table = m_footerTop - dots(kGap) - m_head.height();
        const std::vector<std::size_t> starts =
            pageStarts(rowHeights, table - top.height(), table, tail.height());

        for (std::size_t page = 0; page < starts.size(); ++page) {
            std::vector<Box>& boxes = m_pages.emplace_back();
            double y = 0;
            if (page == 0) {
                top.placeOn(boxes, y);
                y += top.height();
            }
            m_head.placeOn(boxes, y);
            y += m_head.height();
            const std::size_t end = page + 1 < starts.size() ? starts[page + 1] : rows.size();
            for (std::size_t r = starts[page]; r < end; ++r) {
                rows[r].placeOn(boxes, y);
                y += rows[r].height();
            }
            if (page + 1 == starts.size())
                tail.placeOn(boxes, y);
            footerBlock(static_cast<int>(page) + 1, static_cast<int>(starts.size()))
                .placeOn(boxes, m_footerTop);
        }
    }

    const std::vector<std::vector<Box>>& pages() const { return m_pages; }
    QPageLayout pageLayout() const { return offerPageLayout(m_orientation); }

private:
    static double dots(double points) { return points * kOfferDotsPerInch / 72.0; }

    // The table's type and its columns' widths: the usual type on a portrait page where its
    // figures leave the words room enough; else the words' columns narrowed to their widest
    // words; else a smaller type; else the same on a landscape page.
    void chooseTable()
    {
        for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape})
            for (const double points : kTablePoints) {
                m_orientation = orientation;
                m_cell = offerFont(points);
                m_headFont = offerFont(points, true);
                const double width =
                    dots(offerPageLayout(orientation).paintRect(QPageLayout::Point).width());
                if (columnWidths(width))
                    return;
            }
    }

    // Each column's width within the table's: a column of figures as wide as its widest figure
    // (and head, when there is room for the head on one line), a column of words as wide as
    // the table asks, down to its widest word. Whether the table fits; the widths are set
    // either way.
    bool columnWidths(double tableWidth)
    {
        const std::size_t n = kOfferColumns.size();
        std::array<double, kOfferColumns.size()> least{}, asked{};
        const double padding = 2 * dots(kCellPadding);
        const QFontMetricsF cells = m_metrics.of(m_cell);
        const QFontMetricsF heads = m_metrics.of(m_headFont);
        for (std::size_t c = 0; c < n; ++c) {
            const LineColumnRow& column = lineColumn(kOfferColumns[c]);
            const QString head = fromCore(m_offer.heads[c]);
            double widest = widestWord(heads, head);
            for (const OfferRow& row : m_offer.rows) {
                const QString cell = fromCore(row[c]);
                widest =
                    std::max(widest, column.kind == CellKind::Figure ? cells.horizontalAdvance(cell)
                                                                     : widestWord(cells, cell));
            }
            least[c] = widest + padding;
            asked[c] = column.kind == CellKind::Figure
                           ? std::max(least[c], heads.horizontalAdvance(head) + padding)
                           : std::max(least[c], dots(column.pagePoints));
        }
        const auto sum = [](const auto& widths) {
            return std::accumulate(widths.begin(), widths.end(), 0.0);
        };
        const double leastSum = sum(least);
        const double askedSum = sum(asked);
        if (askedSum <= tableWidth) {
            // The room over goes to the columns of words, as they ask for it.
            double words = 0;
            for (std::size_t c = 0; c < n; ++c)
                if (lineColumn(kOfferColumns[c]).kind == CellKind::Words)
                    words += asked[c];
            for (std::size_t c = 0; c < n; ++c)
                m_columnWidth[c] = lineColumn(kOfferColumns[c]).kind == CellKind::Words
                                       ? asked[c] + (tableWidth - askedSum) * asked[c] / words
                                       : asked[c];
        } else {
            // Each column gives up the same share of what it asked for over its least.
            const double share =
                leastSum < tableWidth ? (tableWidth - leastSum) / (askedSum - leastSum) : 0;
            for (std::size_t c = 0; c < n; ++c)
                m_columnWidth[c] = least[c] + (asked[c] - least[c]) * share;
        }
        double x = 0;
        for (std::size_t c = 0; c < n; ++c) {
            m_columnX[c] = x;
            x += m_columnWidth[c];
        }
        return leastSum <= tableWidth;
    }

    // The first page's top: the banner and its rule, the title, the terms, the customer, with
    // the gap under it.
    Block topBlock() const
    {
        Block top;
        const QFont banner = offerFont(kBannerPoints);
        top.add(m_metrics.text(0, 0, m_width, banner, Qt::AlignLeft | Qt::AlignVCenter,
                               QString::fromUtf8(identity::kTitle)));
        double y =
            top.add(m_metrics.text(0, 0, m_width, banner, Qt::AlignRight | Qt::AlignVCenter,
                                   QString::fromUtf8(identity::kMakerPlate) + QStringLiteral("  ") +
                                       QString::fromLatin1(identity::kSite)))
                .rect.bottom() +
            dots(kGap) / 2;
        top.add({Box::Kind::Rule, QRectF(0, y, m_width, 0)});
        y += dots(kGap) / 2;
        y = top.add(m_metrics.text(0, y, m_width, offerFont(kTitlePoints, true), Qt::AlignCenter,
                                   fromCore(m_offer.title)))
                .rect.bottom() +
            dots(kGap);
        for (const std::string* line :
             {&m_offer.number, &m_offer.date, &m_offer.validUntil, &m_offer.revises}) {
            if (line->empty())
                continue;
            y = top.add(m_metrics.text(0, y, m_width, offerFont(kTermsPoints), Qt::AlignLeft,
                                       fromCore(*line)))
                    .rect.bottom();
        }
        y += dots(kGap);
        if (!m_offer.customer.empty())
            y = top.add(m_metrics.text(0, y, m_width, offerFont(kTermsPoints + 1, true),
                                       Qt::TextWordWrap, fromCore(m_offer.customer)))
                    .rect.bottom() +
                dots(kGap);
        top.leaveRoomTo(y);
        return top;
    }

    // A row of the table (the head row with its band and a rule over it), with its rule under.
    Block rowBlock(const OfferRow& cells, bool head) const
    {
        Block row;
        const double padding = dots(kCellPadding);
        for (std::size_t c = 0; c < kOfferColumns.size(); ++c)
            row.add(m_metrics.text(m_columnX[c] + padding, padding, m_columnWidth[c] - 2 * padding,
                                   head ? m_headFont : m_cell, cellFlags(kOfferColumns[c], head),
                                   fromCore(cells[c])));
        const double height = row.height() + padding;
        const QColor rule(120, 120, 120);
        if (head) {
            row.addBehind(
                {Box::Kind::Band, QRectF(0, 0, m_width, height), {}, 0, {}, QColor(230, 230, 230)});
            row.add({Box::Kind::Rule, QRectF(0, 0, m_width, 0), {}, 0, {}, rule});
        }
        row.add({Box::Kind::Rule, QRectF(0, height, m_width, 0), {}, 0, {}, rule});
        return row;
    }

    // The totals under the last row, their figures on the right, as wide as the widest; the
    // amount in words, the lines without a price and the note under them.
    Block tailBlock() const
    {
        Block tail;
        const QFont totals = offerFont(kTotalsPoints);
        const QFont grand = offerFont(kTotalsPoints, true);
        const auto fontOf = [&](std::size_t i) {
            return i + 1 == m_offer.totals.size() && m_offer.totals.size() > 1 ? grand : totals;
        };
        double figures = 0;
        for (std::size_t i = 0; i < m_offer.totals.size(); ++i)
            figures = std::max(figures, m_metrics.of(fontOf(i)).horizontalAdvance(
                                            fromCore(m_offer.totals[i].second)));
        figures += dots(kCellPadding);
        const double labels = m_width - figures - dots(kGap);
        double y = dots(kGap);
        for (std::size_t i = 0; i < m_offer.totals.size(); ++i) {
            const auto& [label, figure] = m_offer.totals[i];
            tail.add(m_metrics.text(0, y, labels, fontOf(i), Qt::AlignRight | Qt::TextWordWrap,
                                    fromCore(label)));
            tail.add(m_metrics.text(m_width - figures, y, figures - dots(kCellPadding), fontOf(i),
                                    Qt::AlignRight | Qt::TextSingleLine, fromCore(figure)));
            y = tail.height();
        }
        y += dots(kGap);
        for (const std::string* text : {&m_offer.inWords, &m_offer.noPrice, &m_offer.note})
            if (!text->empty())
                y = tail.add(m_metrics.text(0, y, m_width, totals, Qt::TextWordWrap,
                                            fromCore(*text)))
                        .rect.bottom() +
                    dots(kGap);
        tail.leaveRoomTo(y);
        return tail;
    }

    Block footerBlock(int page, int pages) const
    {
        Block footer;
        footer.add(m_metrics.text(0, 0, m_width, offerFont(kFooterPoints),
                                  Qt::AlignRight | Qt::AlignBottom,
                                  fromCore(pageFooter(page, pages))));
        return footer;
    }

    const Offer& m_offer;
    OfferMetrics m_metrics;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QFont m_cell, m_headFont;
    std::array<double, kOfferColumns.size()> m_columnX{}, m_columnWidth{};
    double m_width = 0;
    double m_footerTop = 0;
    Block m_head;
    std::vector<std::vector<Box>> m_pages;
};

// Draws a page's boxes on a device of `dotsPerInch`. Texts are not clipped to their boxes:
// the boxes are measured on the offer's metrics, and a device's own font may reach a little
// past them (on a printer whose line of the title is taller, the dots of its capital İ were
// cut off).
void paintPage(QPainter& painter, const std::vector<Box>& boxes, double dotsPerInch)
{
    const double scale = dotsPerInch / kOfferDotsPerInch;
    for (const Box& box : boxes) {
        const QRectF rect(box.rect.x() * scale, box.rect.y() * scale, box.rect.width() * scale,
                          box.rect.height() * scale);
        switch (box.kind) {
        case Box::Kind::Band: painter.fillRect(rect, box.colour); break;
        case Box::Kind::Rule:
            painter.setPen(QPen(box.colour, kRuleWidth * dotsPerInch / 72.0));
            painter.drawLine(rect.topLeft(), rect.topRight());
            break;
        case Box::Kind::Text:
            // Set only where they change: a long offer has thousands of texts in a few fonts.
            if (painter.pen() != QPen(box.colour))
                painter.setPen(box.colour);
            if (!(painter.font() == box.font))
                painter.setFont(box.font);
            painter.drawText(rect, box.flags | Qt::TextDontClip, box.text);
            break;
        }
    }
}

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
    const OfferPages offerPages(offer);
    device.setPageLayout(offerPages.pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const auto& pages = offerPages.pages();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0)
            device.newPage();
        paintPage(painter, pages[page], device.logicalDpiY());
    }
    painter.end();
    return static_cast<int>(pages.size());
}

int offerPageCount(const Offer& offer)
{
    return static_cast<int>(OfferPages(offer).pages().size());
}

namespace {

// Paints the offer as a PDF into the device; false when no page could be drawn.
bool paintPdf(QIODevice& device, const Offer& offer)
{
    QPdfWriter writer(&device);
    writer.setResolution(kOfferDotsPerInch);
    writer.setTitle(fromCore(offer.title) + QStringLiteral(" ") + fromCore(offer.number));
    writer.setCreator(QString::fromUtf8(identity::kTitle));
    return paintOffer(writer, offer) != 0;
}

} // namespace

std::optional<QString> writeOfferPdf(const Offer& offer, const QString& path,
                                     const PdfAttachment* attached)
{
    const auto failed = [&path](const QString& why) { return fileNotWrittenText(path, why); };
    if (attached) {
        // Painted into memory, then written with its file attached, whole or not at all.
        QBuffer painted;
        painted.open(QIODevice::WriteOnly);
        if (!paintPdf(painted, offer))
            return failed(pageNotDrawnText());
        const QByteArray& bytes = painted.buffer();
        const PdfAttachResult written = writePdfWithAttachment(
            path.toStdU16String(),
            std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), *attached);
        if (written.outcome != PdfOutcome::done)
            return failed(QString::fromStdString(written.detail));
        return std::nullopt;
    }
    // Written whole or not at all: a file that cannot be finished leaves what was there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    if (!paintPdf(file, offer)) {
        file.cancelWriting();
        return failed(pageNotDrawnText());
    }
    if (!file.commit())
        return failed(file.errorString());
    return std::nullopt;
}

} // namespace agirlik

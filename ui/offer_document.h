#pragma once
// The offer on paper: A4 portrait, 15 mm margins, every size in points, so a PDF and a printer
// give the same pages. The first page opens with the program's name and web address, the
// title, the number, the dates and the customer; every page has the table's head row and
// "Sayfa k / N" at its foot, and no row is split across pages; the totals and the amount in
// words close the last page. No figure is broken: each column of figures is as wide as its
// widest figure, the columns of words take what is left (down to their widest word); a table
// that still does not fit takes a smaller type, and only then a landscape page.
//
// Each page is laid out once, as a list of boxes (a text with its font and flags in its
// rectangle, a rule, a band), from which it is painted and its pages counted.

#include "offer.h"
#include "pdf_attachment.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace agirlik {

// The resolution the offer is measured at for every device (on a PDF writer's font metrics):
// a row's height, and so where the pages break, depends on it.
inline constexpr int kOfferDotsPerInch = 1200;

// Where each page's rows start (the first row's index on each page): as many rows as fit, in
// order, none split; the first page has `firstSpace` for rows, the others `otherSpace`; the
// last page keeps `tailHeight` free under its rows for the totals, taking its last row with
// them to a new page when need be, so no page is without rows. At least one row per page.
std::vector<std::size_t> pageStarts(std::span<const double> rowHeights, double firstSpace,
                                    double otherSpace, double tailHeight);

// Sets the device's page (A4, portrait, the margins) and paints the offer on it, page by page,
// in the device's units, measured on the same metrics whatever the device (its pages break
// where the PDF's do). The number of pages, or 0 when the painter could not begin on the
// device.
int paintOffer(QPagedPaintDevice& device, const Offer& offer);

// The pages the offer takes, without painting it.
int offerPageCount(const Offer& offer);

// Writes the offer as a PDF file, with the file attached when one is given, whole or not at
// all; what went wrong, naming the file.
std::optional<QString> writeOfferPdf(const Offer& offer, const QString& path,
                                     const PdfAttachment* attached = nullptr);

} // namespace agirlik

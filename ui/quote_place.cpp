#include "quote_place.h"

namespace agirlik {
namespace {

// The screen that holds most of the window (there is one at least).
QRect screenOf(const QRect& window, std::span<const QRect> screens)
{
    QRect best = screens.front();
    long long most = 0;
    for (const QRect& screen : screens) {
        const QRect common = screen.intersected(window);
        const long long area = static_cast<long long>(common.width()) * common.height();
        if (area > most) {
            most = area;
            best = screen;
        }
    }
    return best;
}

int pairStart(int roomStart, int roomLength, int pairLength)
{
    return roomStart + (roomLength - pairLength) / 2;
}

} // namespace

QuotePlaces quoteWindowPlaces(const QRect& mainFrame, const QSize& quote,
                              std::span<const QRect> screens)
{
    constexpr int gap = kQuoteWindowGap;
    QRect main = mainFrame;
    QRect place(QPoint(), quote);
    // With no screen known, a room just large enough for both as they stand.
    const QRect room = screens.empty() ? main.united(place) : screenOf(main, screens);
    if (main.right() + gap + place.width() <= room.right()) {
        place.moveTopLeft({main.right() + gap + 1, main.top()});
    } else if (main.left() - gap - place.width() >= room.left()) {
        place.moveTopRight({main.left() - gap - 1, main.top()});
    } else if (main.width() + gap + place.width() <= room.width()) {
        // Room for both side by side once the main window moves over.
        main.moveLeft(pairStart(room.left(), room.width(), main.width() + gap + place.width()));
        place.moveTopLeft({main.right() + gap + 1, main.top()});
    } else if (main.height() + gap + place.height() <= room.height()) {
        // Or one above the other.
        main.moveTop(pairStart(room.top(), room.height(), main.height() + gap + place.height()));
        place.moveTopLeft({main.left(), main.bottom() + gap + 1});
    } else {
        // A screen too small for both: the corner, over the main window's least used part.
        place.moveBottomRight(room.bottomRight());
    }
    return {main, place};
}

} // namespace agirlik

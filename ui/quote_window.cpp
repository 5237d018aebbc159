/*
 * Shows the quote's lines in a table with their total and turns key presses and button clicks into
 * edits of the line store, which it shares by reference with the table model. An edit runs one
 * way: an action calls a method, the method changes the store, then refresh() reloads the table,
 * rewrites the total, picks a current row and switches the actions on or off, and last a message
 * is spoken. The store must therefore change before refresh() is called. The rest places the
 * window next to the main one and passes the focus between the two.
 */
#include "quote_window.h"

#include "accessibility/accessibility.h"
#include "core_text.h"
#include "keys.h"
#include "question.h"
#include "quote_lines.h"
#include "quote_table.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace agirlik {
namespace {

constexpr int kGap = 8; // between the main window and this one

// Names a line in the spoken messages by its shape and size.
QString lineName(const Calculation& line) { return fromCore(quoteLineView(line).shapeAndSize); }

} // namespace

// Keeps a reference to the lines and a plain pointer to the main window, so the lines must outlive
// this window and mainWindow must not be null: placeBeside() and leave() use it unchecked.
QuoteWindow::QuoteWindow(QuoteLines& lines, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      m_lines(lines),
      m_main(mainWindow),
      m_table(new QuoteTable(lines, this)),
      m_view(new QTableView(this)),
      m_total(new QLabel(this))
{
    setObjectName(QStringLiteral("Teklif"));
    setWindowTitle(QStringLiteral("Teklif"));
    setWindowIcon(QIcon(QStringLiteral(":/window.ico")));

    m_view->setObjectName(QStringLiteral("teklifSatirlari"));
    m_view->setAccessibleName(QStringLiteral("Teklif satırları"));
    m_view->setModel(m_table);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons instead of walking through the cells.
    m_view->setTabKeyNavigation(false);
    m_view->setWordWrap(false);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Fitted to the rows in view: a long quote costs no more to change than a short one.
    m_view->horizontalHeader()->setResizeContentsPrecision(0);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Must follow setModel(), which gives the view a new selection model; a connection made
    // earlier would not hear the row changes.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QuoteWindow::updateActions);

    m_total->setObjectName(QStringLiteral("genelToplam"));
    // A screen reader reads the label's text as its name: "Genel toplam: ...".
    m_total->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_total->font();
    bold.setBold(true);
    m_total->setFont(bold);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](QAction* action, const QString& name) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setDefaultAction(action);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons->addWidget(b);
    };
    auto* copy = new QAction(QStringLiteral("Kopyala (F2)"), this);
    copy->setShortcut(kQuoteKey);
    // Holding the key down asks for one copy, not a stream of them.
    copy->setAutoRepeat(false);
    connect(copy, &QAction::triggered, this, &QuoteWindow::copyAsked);
    addAction(copy);
    button(copy, QStringLiteral("kopyala"));
    m_up = addKey(QStringLiteral("Yukarı taşı (Ctrl+↑)"), kMoveLineUpKey, &QuoteWindow::moveUp);
    button(m_up, QStringLiteral("yukari"));
    m_down =
        addKey(QStringLiteral("Aşağı taşı (Ctrl+↓)"), kMoveLineDownKey, &QuoteWindow::moveDown);
    button(m_down, QStringLiteral("asagi"));
    m_remove =
        addKey(QStringLiteral("Satırı sil (Delete)"), kRemoveLineKey, &QuoteWindow::removeChosen);
    button(m_remove, QStringLiteral("sil"));
    m_undo =
        addKey(QStringLiteral("Geri getir (Ctrl+Z)"), kUndoRemoveKey, &QuoteWindow::undoRemove);
    button(m_undo, QStringLiteral("geriGetir"));
    m_clear =
        addKey(QStringLiteral("Temizle… (Ctrl+Delete)"), kClearQuoteKey, &QuoteWindow::clearAll);
    button(m_clear, QStringLiteral("temizle"));
    buttons->addStretch();
    // No button for this one: addKey() has already added the action to the window, which is enough
    // for its shortcut to work.
    addKey(QStringLiteral("Gizle"), kHideQuoteKey, &QuoteWindow::leaveHidden);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addWidget(m_total);
    column->addLayout(buttons);
    setAccessibleDescription(QStringLiteral(
        "Delete seçili satırı siler, Ctrl+Z geri getirir, Ctrl+Yukarı ve Ctrl+Aşağı taşır. F2 "
        "teklifi kopyalar, Ctrl+Delete sorup temizler. Escape pencereyi gizler, F6 ana pencereye "
        "döner."));
    resize(900, 280);
    // Comes last because it ends in updateActions(), which uses all five action pointers.
    refresh(0);
}

// Makes an action whose shortcut works wherever the focus is inside this window, and runs the
// given method. The window owns the action; the caller may also put it on a button.
QAction* QuoteWindow::addKey(const QString& text, const QKeySequence& key,
                             void (QuoteWindow::*does)())
{
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, does);
    addAction(action);
    return action;
}

// For any change to the lines. The table is reloaded first, so that choose() looks up its row
// among the current lines.
void QuoteWindow::refresh(std::size_t chosenLine)
{
    m_table->refresh();
    showTotal();
    choose(chosenLine);
}

void QuoteWindow::lastLineAdded()
{
    m_table->lastLineAdded();
    showTotal();
    // With no lines the subtraction wraps to a huge number, which choose() never uses because it
    // checks for an empty quote first.
    choose(m_lines.size() - 1);
}

// Makes a line current and scrolls to it. A number past the end means the last line: 4 with four
// lines left gives row 3.
void QuoteWindow::choose(std::size_t line)
{
    if (!m_lines.empty()) {
        const QModelIndex row =
            m_table->index(static_cast<int>(std::min(line, m_lines.size() - 1)), 0);
        if (m_view->hasFocus()) {
            m_view->setCurrentIndex(row);
        } else {
            // The table view tells screen readers that the focus has moved to its new current
            // cell even when it has no focus, as when F3 adds a line from the main window: the
            // reader would leave the box the user is in. Chosen quietly, and painted.
            const QSignalBlocker quiet(m_view->selectionModel());
            m_view->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
            m_view->viewport()->update();
        }
        m_view->scrollTo(row);
    }
    // Called by hand because the blocked signals above do not reach it, and because an empty quote
    // changes no row here.
    updateActions();
}

void QuoteWindow::showTotal() { m_total->setText(totalText()); }

QString QuoteWindow::totalText() const
{
    // No sum means no lines, and the label then tells the user how to add one.
    if (const std::optional<GrandTotal> sum = grandTotal(m_lines.lines()))
        return fromCore(grandTotalText(*sum));
    return QStringLiteral("Teklifte satır yok: ana pencerede F3 panelin hesabını ekler.");
}

// The current row, or -1 when there is none.
int QuoteWindow::chosen() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Matches the actions to the current row and the store. A disabled action's shortcut is dead too.
// With three lines and row 2 chosen, up is on and down is off, as 2 < 2 fails; with no lines, line
// and last are both -1 and only undo can be on.
void QuoteWindow::updateActions()
{
    const int line = chosen();
    const int last = static_cast<int>(m_lines.size()) - 1;
    m_remove->setEnabled(line >= 0);
    m_up->setEnabled(line > 0);
    m_down->setEnabled(line >= 0 && line < last);
    m_undo->setEnabled(m_lines.canUndo());
    m_clear->setEnabled(!m_lines.empty());
}

// Speaks the message followed by the new total, for edits that change the sum.
void QuoteWindow::tell(const QString& text) { announce(text + u' ' + totalText()); }

void QuoteWindow::removeChosen()
{
    const int line = chosen();
    if (line < 0)
        return;
    // Taken before the removal: afterwards this index belongs to the next line, or to none.
    const QString name = lineName(m_lines.lines()[static_cast<std::size_t>(line)]);
    m_lines.remove(static_cast<std::size_t>(line));
    // The same index now holds the line that followed, so repeated deletes work downwards; after
    // the last line goes, choose() falls back to the new last one.
    refresh(static_cast<std::size_t>(line));
    tell(QStringLiteral("%1. satır silindi: %2. Ctrl+Z geri getirir.").arg(line + 1).arg(name));
}

void QuoteWindow::undoRemove()
{
    const std::optional<std::size_t> line = m_lines.undoRemove();
    if (!line) {
        announce(QStringLiteral("Geri getirilecek satır yok."));
        return;
    }
    // The store returns the index where the line is back, and that line becomes the chosen one.
    refresh(*line);
    tell(QStringLiteral("%1 %2. satıra geri geldi.")
             .arg(lineName(m_lines.lines()[*line]))
             .arg(*line + 1));
}

// Moves the chosen line by -1 or +1. The choice follows the line to its new index, so pressing the
// key again moves the same line further.
void QuoteWindow::moveChosen(int by)
{
    const int line = chosen();
    if (line < 0)
        return;
    const std::optional<std::size_t> to = m_lines.move(static_cast<std::size_t>(line), by);
    if (!to)
        return;
    refresh(*to);
    announce(
        QStringLiteral("%1 %2. satıra taşındı.").arg(lineName(m_lines.lines()[*to])).arg(*to + 1));
}

void QuoteWindow::clearAll()
{
    if (m_lines.empty())
        return;
    if (!confirmed(this,
                   QStringLiteral("Teklifin %1 satırının hepsi silinsin mi? Bu geri alınamaz.")
                       .arg(m_lines.size()),
                   QStringLiteral("Hepsini sil")))
        return;
    m_lines.clear();
    refresh(0);
    announce(QStringLiteral("Teklif temizlendi."));
}

// Tries right, left, side by side after shifting the main window, one above the other, then the
// corner. All rectangles include the window frames, as move() expects for a window.
void QuoteWindow::placeBeside()
{
    const QScreen* screen = m_main->screen();
    QRect main = m_main->frameGeometry();
    // This window's frame is not known before it first shows: the main window's stands in.
    const QSize frame = m_main->frameGeometry().size() - m_main->size();
    QRect place(QPoint(), size() + frame);
    const QRect room = screen ? screen->availableGeometry() : QRect(main.united(place));
    // Centres the pair in the room: 1000 + 8 + 900 = 1908 wide in a room of 1920 from 0 starts at
    // 6, leaving 6 at each end.
    const auto pairStart = [](int roomStart, int roomLength, int pairLength) {
        return roomStart + (roomLength - pairLength) / 2;
    };
    if (main.right() + kGap + place.width() <= room.right()) {
        // QRect::right() is the last pixel inside, hence the 1: a main window from 0 to 999 puts
        // this one at 1008, with 8 free pixels between.
        place.moveTopLeft({main.right() + kGap + 1, main.top()});
    } else if (main.left() - kGap - place.width() >= room.left()) {
        place.moveTopRight({main.left() - kGap - 1, main.top()});
    } else if (main.width() + kGap + place.width() <= room.width()) {
        // Room for both side by side once the main window moves over.
        main.moveLeft(pairStart(room.left(), room.width(), main.width() + kGap + place.width()));
        place.moveTopLeft({main.right() + kGap + 1, main.top()});
    } else if (main.height() + kGap + place.height() <= room.height()) {
        // Or one above the other.
        main.moveTop(pairStart(room.top(), room.height(), main.height() + kGap + place.height()));
        place.moveTopLeft({main.left(), main.bottom() + kGap + 1});
    } else {
        // A screen too small for both: the corner, over the main window's least used part.
        place.moveBottomRight(room.bottomRight());
    }
    // Differs only when one of the two pair cases shifted the copy; otherwise the main window is
    // left alone.
    if (main.topLeft() != m_main->frameGeometry().topLeft())
        m_main->move(main.topLeft());
    move(place.topLeft());
}

void QuoteWindow::showBeside()
{
    placeBeside();
    // Set just around show(), so that a later showAndEnter() can still activate the window.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void QuoteWindow::showAndEnter()
{
    // A window already on screen stays where the user has put it.
    if (!isVisible()) {
        placeBeside();
        show();
    }
    raise();
    activateWindow();
    m_view->setFocus(Qt::OtherFocusReason);
}

void QuoteWindow::leaveHidden()
{
    hide();
    leave();
}

void QuoteWindow::leave()
{
    // The main window's own switch key brings it back here: one shortcut for both ways, so
    // that the key never acts twice as the active window changes under it.
    m_main->raise();
    m_main->activateWindow();
}

void QuoteWindow::closeEvent(QCloseEvent* event)
{
    // Closing this window only hides it: the quote is the main window's.
    event->ignore();
    leaveHidden();
}

} // namespace agirlik

#include "quote_window.h"

#include "accessibility/accessibility.h"
#include "core_text.h"
#include "keys.h"
#include "line_editor.h"
#include "offer_fields.h"
#include "question.h"
#include "quote_model.h"
#include "quote_place.h"
#include "quote_text_reader.h"
#include "quote_words.h"
#include "warning.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace agirlik {

std::span<const QuoteWindow::Action> QuoteWindow::actions()
{
    // The window's actions, in the order of their buttons and of the description. A new
    // action is a row here and the function it runs: its button, its shortcut and its words in
    // the description follow.
    // clang-format off
    static const Action table[] = {
        {.name = "kopyala", .text = "Kopyala", .key = QKeyCombination(kQuoteKey),
         .does = "teklifi kopyalar", .run = &QuoteWindow::copy, .repeats = false},
        {.name = "yapistir", .text = "Yapıştır", .key = Qt::CTRL | Qt::Key_V,
         .does = "kopyalanmış teklifin satırlarını geri alır", .run = &QuoteWindow::paste,
         .button = false, .repeats = false},
        {.name = "yukari", .text = "Yukarı taşı", .key = Qt::CTRL | Qt::Key_Up,
         .does = "seçili satırı yukarı taşır", .run = &QuoteWindow::moveUp,
         .can = &QuoteWindow::canMoveUp},
        {.name = "asagi", .text = "Aşağı taşı", .key = Qt::CTRL | Qt::Key_Down,
         .does = "seçili satırı aşağı taşır", .run = &QuoteWindow::moveDown,
         .can = &QuoteWindow::canMoveDown},
        {.name = "sil", .text = "Satırı sil", .key = QKeyCombination(Qt::Key_Delete),
         .does = "seçili satırı siler", .run = &QuoteWindow::removeChosen,
         .can = &QuoteWindow::hasChosen},
        {.name = "geriGetir", .text = "Geri getir", .key = Qt::CTRL | Qt::Key_Z,
         .does = "silinen satırı ya da değişikliği geri getirir", .run = &QuoteWindow::undoLast,
         .can = &QuoteWindow::canUndo},
        {.name = "temizle", .text = "Temizle…", .key = Qt::CTRL | Qt::Key_Delete,
         .does = "sorup teklifi temizler", .run = &QuoteWindow::clearAll,
         .can = &QuoteWindow::hasLines},
        {.name = "yazdir", .text = "Yazdır…", .key = kPrintOfferKey,
         .does = "teklifin baskı önizlemesini açar", .run = &QuoteWindow::print,
         .repeats = false},
        {.name = "pdfKaydet", .text = "PDF kaydet…", .key = kSaveOfferKey,
         .does = "teklifi PDF olarak kaydeder", .run = &QuoteWindow::save, .repeats = false},
        {.name = "teklifAc", .text = "Teklif aç…", .key = kOpenOfferKey,
         .does = "kaydedilmiş bir teklifi PDF'inden geri açar", .run = &QuoteWindow::open,
         .button = false, .repeats = false},
        {.name = "gizle", .text = "Gizle", .key = QKeyCombination(Qt::Key_Escape),
         .does = "pencereyi gizler", .run = &QuoteWindow::leaveHidden, .button = false},
    };
    // clang-format on
    return table;
}

QString QuoteWindow::keyText(const char* name)
{
    for (const Action& a : actions())
        if (qstrcmp(a.name, name) == 0)
            return agirlik::keyText(a.key);
    return {};
}

QuoteWindow::QuoteWindow(QuoteModel& model, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      m_model(model),
      m_main(mainWindow),
      m_view(new QTableView(this)),
      m_total(new QLabel(this)),
      m_offerFields(new OfferFields(this))
{
    setObjectName(QStringLiteral("Teklif"));
    setWindowTitle(quoteWindowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/window.ico")));
    makeTable();
    makeTotal();
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addWidget(m_total);
    column->addLayout(makeActions());
    column->addWidget(m_offerFields);
    describe();
    followModel();
    resize(900, 280);
    showTotal();
    choose(0);
}

void QuoteWindow::makeTable()
{
    m_view->setObjectName(QStringLiteral("teklifSatirlari"));
    m_view->setAccessibleName(quoteTableName());
    m_view->setModel(&m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTabKeyNavigation(false);
    m_view->setWordWrap(false);
    // Every column as wide as the widest text it holds, its head's too (fitColumns): a figure
    // is never cut nor elided, and where the window is too narrow for them all the table
    // scrolls.
    m_view->setTextElideMode(Qt::ElideNone);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setStretchLastSection(false);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    auto* editor = new LineEditDelegate(m_view);
    m_view->setItemDelegateForColumn(quoteColumn(LineColumn::LengthAndCount), editor);
    connect(editor, &LineEditDelegate::lineTaken, this, &QuoteWindow::takeEdit);
    // The table's focus back from its cell is not a line newly chosen: what the cell did is
    // heard instead (the view, connected first, has given the focus back by now).
    connect(editor, &QAbstractItemDelegate::closeEditor, this, [this] {
        m_fromCell = true;
        m_view->setFocus(Qt::OtherFocusReason);
    });
    m_view->installEventFilter(this);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QuoteWindow::updateActions);
}

void QuoteWindow::makeTotal()
{
    m_total->setObjectName(QStringLiteral("genelToplam"));
    // A screen reader reads the label's text as its name: "Genel toplam: ...".
    m_total->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_total->font();
    bold.setBold(true);
    m_total->setFont(bold);
}

QBoxLayout* QuoteWindow::makeActions()
{
    auto* buttons = new QHBoxLayout;
    for (const Action& a : actions()) {
        const QString text = QString::fromUtf8(a.text);
        auto* action = new QAction(
            a.button ? QStringLiteral("%1 (%2)").arg(text, agirlik::keyText(a.key)) : text, this);
        action->setObjectName(QString::fromLatin1(a.name));
        action->setShortcut(a.key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setAutoRepeat(a.repeats);
        connect(action, &QAction::triggered, this, a.run);
        addAction(action);
        m_actions.push_back(action);
        if (!a.button)
            continue;
        auto* button = new QToolButton(this);
        button->setObjectName(action->objectName());
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    return buttons;
}

void QuoteWindow::describe()
{
    // "F2 teklifi kopyalar. Ctrl+Up seçili satırı yukarı taşır. ... F6 ana pencereye döner."
    QStringList told;
    for (const Action& a : actions())
        told << keySentence(a.key, a.does);
    // The table's own key, which opens the chosen line's cell.
    told << keySentence(QKeyCombination(Qt::Key_Return),
                        "seçili satırın miktarını, adedini ve fiyatını değiştirir");
    told << keySentence(kSwitchWindowKey, "ana pencereye döner");
    setAccessibleDescription(told.join(u' '));
}

void QuoteWindow::followModel()
{
    // The columns widen for a row that comes, and fit again when a row that set a column's
    // width goes: each change measures its own row, not the whole quote.
    connect(&m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { widenColumns(first, last); });
    connect(&m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { m_refit = widestIn(first, last); });
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        for (const int column : std::exchange(m_refit, {}))
            fitColumn(column);
    });
    connect(&m_model, &QAbstractItemModel::modelReset, this, &QuoteWindow::fitColumns);
    // A row added (by F3, or brought back) is chosen; where a row was removed the next one is.
    // A moved row stays chosen by the view itself.
    connect(
        &m_model, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex&, int first, int) { choose(static_cast<std::size_t>(first)); });
    connect(
        &m_model, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex&, int first, int) { choose(static_cast<std::size_t>(first)); });
    connect(&m_model, &QAbstractItemModel::rowsMoved, this, [this] {
        m_view->scrollTo(m_view->currentIndex());
        updateActions();
    });
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { choose(0); });
    // A line changed: its cells may be wider now.
    connect(&m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& top, const QModelIndex& bottom) {
                widenColumns(top.row(), bottom.row());
            });
    // The grand total follows every row that comes, goes or changes.
    connect(&m_model, &QAbstractItemModel::dataChanged, this, &QuoteWindow::showTotal);
    // What Ctrl+Z can take back follows a change too.
    connect(&m_model, &QAbstractItemModel::dataChanged, this, &QuoteWindow::updateActions);
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, &QuoteWindow::showTotal);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &QuoteWindow::showTotal);
    connect(&m_model, &QAbstractItemModel::modelReset, this, &QuoteWindow::showTotal);
}

int QuoteWindow::cellWidth(int row, int column) const
{
    // The grid line takes a pixel of the cell, as in Qt's own fit to the contents.
    return m_view->sizeHintForIndex(m_model.index(row, column)).width() +
           (m_view->showGrid() ? 1 : 0);
}

void QuoteWindow::fitColumn(int column)
{
    int width = m_view->horizontalHeader()->sectionSizeHint(column);
    for (int row = 0; row < m_model.rowCount(); ++row)
        width = std::max(width, cellWidth(row, column));
    m_view->horizontalHeader()->resizeSection(column, width);
}

void QuoteWindow::fitColumns()
{
    for (int column = 0; column < m_model.columnCount(); ++column)
        fitColumn(column);
}

void QuoteWindow::widenColumns(int first, int last)
{
    QHeaderView* heads = m_view->horizontalHeader();
    for (int column = 0; column < m_model.columnCount(); ++column) {
        int width = heads->sectionSize(column);
        for (int row = first; row <= last; ++row)
            width = std::max(width, cellWidth(row, column));
        heads->resizeSection(column, width);
    }
}

QList<int> QuoteWindow::widestIn(int first, int last) const
{
    QList<int> widest;
    for (int column = 0; column < m_model.columnCount(); ++column)
        for (int row = first; row <= last; ++row)
            if (cellWidth(row, column) >= m_view->horizontalHeader()->sectionSize(column)) {
                widest << column;
                break;
            }
    return widest;
}

void QuoteWindow::changeEvent(QEvent* event)
{
    // Texts of another size (another font, style or screen) fit again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumns();
    QWidget::changeEvent(event);
}

void QuoteWindow::showEvent(QShowEvent* event)
{
    fitColumns();
    QWidget::showEvent(event);
}

void QuoteWindow::choose(std::size_t line)
{
    const int rows = m_model.rowCount();
    if (rows > 0) {
        const QModelIndex row =
            m_model.index(static_cast<int>(std::min<std::size_t>(line, rows - 1)), 0);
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
    updateActions();
}

void QuoteWindow::showTotal() { m_total->setText(totalText()); }

QString QuoteWindow::totalText() const
{
    if (const std::optional<GrandTotal> sum = grandTotal(m_model.lines().lines()))
        return fromCore(grandTotalText(*sum));
    return emptyQuoteText(agirlik::keyText(kAddToQuoteKey));
}

// The current row, or -1 when there is none.
int QuoteWindow::chosen() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool QuoteWindow::canMoveUp() const { return chosen() > 0; }

bool QuoteWindow::canMoveDown() const
{
    const int line = chosen();
    return line >= 0 && line < m_model.rowCount() - 1;
}

bool QuoteWindow::canUndo() const { return m_model.lines().canUndo(); }

bool QuoteWindow::hasLines() const { return m_model.rowCount() > 0; }

void QuoteWindow::updateActions()
{
    // The window's actions stand in the order of the table's rows.
    const std::span<const Action> table = actions();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].can)
            m_actions[i]->setEnabled((this->*table[i].can)());
}

QString QuoteWindow::lineName(int row) const
{
    return fromCore(
        quoteLineView(m_model.lines().lines()[static_cast<std::size_t>(row)]).shapeAndSize);
}

void QuoteWindow::announceWithTotal(const QString& text) { announce(text + u' ' + totalText()); }

void QuoteWindow::announceChosen()
{
    const int line = chosen();
    if (line >= 0)
        announce(chosenLineText(m_model.lines(), static_cast<std::size_t>(line)));
}

void QuoteWindow::removeChosen()
{
    const int line = chosen();
    if (line < 0)
        return;
    const QString name = lineName(line);
    m_model.remove(line);
    announceWithTotal(lineRemovedText(static_cast<std::size_t>(line), name, keyText("geriGetir")));
}

void QuoteWindow::undoLast()
{
    const std::optional<QuoteLines::Undo> undone = m_model.undo();
    if (!undone) {
        announce(nothingToBringBackText());
        return;
    }
    const int line = static_cast<int>(undone->line);
    if (undone->removed) {
        announceWithTotal(lineBackText(undone->line, lineName(line)));
        return;
    }
    choose(undone->line);
    announce(changeUndoneText(m_model.lines(), undone->line));
}

bool QuoteWindow::editing() const
{
    const int line = chosen();
    return line >= 0 &&
           m_view->indexWidget(m_model.index(line, quoteColumn(LineColumn::LengthAndCount)));
}

void QuoteWindow::startEdit(const QKeyEvent* typed)
{
    const int line = chosen();
    if (line < 0 || editing())
        return;
    const QModelIndex cell = m_model.index(line, quoteColumn(LineColumn::LengthAndCount));
    m_view->edit(cell);
    QWidget* editor = m_view->indexWidget(cell);
    if (!editor || !typed)
        return;
    // The key that opened the editor types into its first box, over the length chosen there.
    QKeyEvent again(typed->type(), typed->key(), typed->modifiers(), typed->text());
    QCoreApplication::sendEvent(editor->focusProxy(), &again);
}

void QuoteWindow::takeEdit(int row, const PanelTexts& texts)
{
    // The editor has closed and the keys are the table's again, whatever comes of the line.
    if (row < 0 || row >= m_model.rowCount())
        return;
    const Calculation& held = m_model.lines().lines()[static_cast<std::size_t>(row)];
    if (texts == held.texts)
        return;
    // Calculated as the panel calculates it: a text it would refuse is refused here with its
    // own warning, and the line keeps what it had (a price at fault too, though the kilograms
    // stand: the line's cost would go).
    const Outcome outcome = hesapla(held.shape, texts);
    if (outcome.warning || !outcome.results) {
        warn(this, fromCore(outcome.warning ? outcome.warning->text : kTooLargeText));
        m_view->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Calculation changed{held.shape, texts, *outcome.results};
    if (const std::optional<std::size_t> other = m_model.lines().lineOf(changed)) {
        warn(this, sameBarText(*other));
        m_view->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_model.change(row, changed);
    announce(lineChangedText(m_model.lines(), static_cast<std::size_t>(row)));
}

void QuoteWindow::paste()
{
    if (editing())
        return;
    const PastedQuote pasted = readQuoteText(QGuiApplication::clipboard()->text().toStdString());
    if (pasted.problem) {
        warn(this, fromCore(*pasted.problem));
        m_view->setFocus(Qt::OtherFocusReason);
        announce(fromCore(*pasted.problem));
        return;
    }
    takeQuote(pasted.quote, {});
}

bool QuoteWindow::takeQuote(const ReopenedQuote& quote, const std::string& revises,
                            const OfferTermTexts* terms)
{
    bool replace = m_model.rowCount() == 0;
    if (!quote.lines.empty() && !replace) {
        const std::optional<std::size_t> answer = answered(
            this, incomingQuestion(m_model.lines().size(), quote.lines.size()), incomingAnswers());
        m_view->setFocus(Qt::OtherFocusReason);
        if (!answer)
            return false;
        replace = *answer == 0;
    }
    const std::size_t before = m_model.lines().size();
    if (replace && !quote.lines.empty()) {
        m_model.clear();
        offerFields().setRevises(revises);
        if (terms)
            offerFields().setTexts(*terms);
    }
    const std::size_t alreadyThere = m_model.addAll(quote.lines).size();
    const std::size_t taken = quote.lines.size() - alreadyThere;
    if (replace || before == 0)
        choose(0);
    const QStringList told = takenTexts(taken, alreadyThere, quote);
    QMessageBox box(QMessageBox::Information, windowTitle(), told.join(u'\n'), QMessageBox::Ok,
                    this);
    box.exec();
    activateWindow();
    m_view->setFocus(Qt::OtherFocusReason);
    announceWithTotal(told.join(u' '));
    return taken > 0;
}

void QuoteWindow::moveChosen(int by)
{
    const int line = chosen();
    if (line < 0)
        return;
    if (const std::optional<int> to = m_model.move(line, by))
        announce(lineMovedText(static_cast<std::size_t>(*to), lineName(*to)));
}

void QuoteWindow::clearAll()
{
    if (m_model.rowCount() == 0)
        return;
    const QuoteQuestion question = clearQuestion(m_model.lines().size());
    if (!confirmed(this, question.text, question.goAhead))
        return;
    m_model.clear();
    announce(quoteClearedText());
}

void QuoteWindow::placeBeside()
{
    // This window's frame is not known before it first shows: the main window's stands in.
    const QSize frame = m_main->frameGeometry().size() - m_main->size();
    std::vector<QRect> screens;
    if (const QScreen* screen = m_main->screen())
        for (const QScreen* s : screen->virtualSiblings())
            screens.push_back(s->availableGeometry());
    const QuotePlaces places = quoteWindowPlaces(m_main->frameGeometry(), size() + frame, screens);
    if (places.main.topLeft() != m_main->frameGeometry().topLeft())
        m_main->move(places.main.topLeft());
    move(places.quote.topLeft());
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
    // The keyboard handed over before the window goes, so that it never leaves with it.
    leave();
    hide();
}

void QuoteWindow::leave()
{
    // A list's open list is a window of its own, which has the keyboard while it is open. Left
    // open as this window hides, it went with it but kept the focus: the main window did not
    // become active, and no control of the program had the keyboard. It closes first.
    if (QWidget* open = QApplication::activePopupWidget())
        open->close();
    // The main window's own switch key brings it back here: one shortcut for both ways, so
    // that the key never acts twice as the active window changes under it.
    m_main->raise();
    m_main->activateWindow();
}

bool QuoteWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The table reports the focus as its own, not its chosen line's, when it takes it (F6,
    // or back to this window): a screen reader hears which line the keys act on as Up and
    // Down tell it.
    // Said once Qt has reported the focus, after what the reader says of the table.
    // Enter, or a figure typed, changes the chosen line in its cell (the key typed goes into
    // the length); the window's own keys act as ever.
    if (watched == m_view && event->type() == QEvent::KeyPress && !editing()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool plain = (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == 0;
        const QString text = key->text();
        const bool figure =
            text.size() == 1 && passes(CharFilter::Decimal, text[0].unicode()) && text[0] != u'\b';
        if (plain && (enter || figure) && chosen() >= 0) {
            startEdit(enter ? nullptr : key);
            return true;
        }
    }
    if (watched == m_view && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, [this] {
            if (m_view->hasFocus() && !std::exchange(m_fromCell, false))
                announceChosen();
        });
    return QWidget::eventFilter(watched, event);
}

void QuoteWindow::closeEvent(QCloseEvent* event)
{
    // Closing this window only hides it: the quote is the main window's.
    event->ignore();
    leaveHidden();
}

} // namespace agirlik

// Tens of thousands of random but seeded events on the real window: typed characters of every
// kind, F1 with modifiers, Tab, arrows, clicks on the pictures, the banner and the boxes, list
// changes by keyboard and mouse, pastes from the clipboard, Ctrl with letters; and the quote
// of many lines: F3 in every panel (on worked examples too), F6 both ways, the quote window's
// keys, F2 from both windows, the clear-all question and the closing question answered both
// ways (a program closed is started anew); the keys of the offer's fields' labels (Alt+S ...)
// and F5's box (a weight typed, the length or the count chosen, Enter or Escape); a line's
// cell opened from the table (Enter or a figure), its boxes typed into, Tab, Enter or Escape,
// the change taken back by Ctrl+Z; Ctrl+V with F2's own text or a text that is no quote on the
// clipboard, the question of the lines coming answered each way. After every
// event the window must hold to its rules, the quote's and F5's among them, checked against
// the storm's own account; on a failure the test prints the seed and the shortest list of
// events that still fails. Such a list, once its fault is mended, is kept below and played on
// every run.
//
// STORM_SEED=n and STORM_EVENTS=n in the environment replay one seed.

#include "catalogues.h"
#include "form1.h"
#include "hesapla.h"
#include "inputs.h"
#include "line_editor.h"
#include "modal_boxes.h"
#include "quote_text_reader.h"
#include "quote_window.h"
#include "shapes.h"
#include "test_platform.h"
#include "url_catcher.h"
#include "weight_box.h"
#include "weight_to_length.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <memory>
#include <optional>
#include <random>

using namespace agirlik;

namespace {

enum class Kind {
    Type,
    Fill,
    Clear,
    Key,
    F1,
    ClickPicture,
    ClickLabel,
    ClickBox,
    ListByWheel,
    Paste,
    Control,
    F3,         // F3 where the focus is
    Example,    // a worked example put into its panel (text: its name)
    ClearQuote, // Ctrl+Delete, the question answered by index: 0 keep, 1 clear
    FromWeight, // F5, the weight (text) typed into its box, key 1 the count chosen (else the
                // length), index 0 Enter (Escape after it if the box stays open), 1 Escape
    Close,      // a close request: key 0 the main window, 1 the quote window; index as above
    PasteQuote  // Ctrl+V, the clipboard holding (key) 0 F2's text of the quote as the storm
                // accounts for it, 1 a text that is no quote; index the answer to the question
                // of the lines coming: 0 keep, 1 replace, 2 add after
};

// The answers to the program's two questions, by index: keep (the default), or go ahead.
const QString kKeep = quoteSentence("keep");
const QString kClearAll = quoteSentence("clear");
const QString kCloseProgram = quoteSentence("close");
const QString kIncomingAnswers[] = {kKeep, quoteSentence("replace"), quoteSentence("add after")};
// A clipboard's text that is no quote's: its first line is not a quote's line.
const QString kNoQuote = QStringLiteral("merhaba\n12,5");

struct Event {
    // Not explicit, so that Generator::next() can return a braced list; the fields a kind does not
    // use keep their defaults.
    Event(Kind k, int keyOrPanel = 0, int mods = 0, QString s = {}, int entry = 0)
        : kind(k), key(keyOrPanel), modifiers(mods), text(std::move(s)), index(entry)
    {
    }
    Kind kind;
    int key; // Qt::Key, or a panel number
    int modifiers;
    QString text; // typed or pasted text, or a control's name
    int index;    // list entry
};

// The panel, 1 to 4, that an input belongs to: the last digit of its name, so "miktar3" gives 3.
// The name must end in a digit. "d5" needs the special case because it sits in panel 4, and 5
// would be no panel at all.
int panelOf(const QString& name)
{
    if (name == "d4" || name == "d5")
        return 4;
    return name.back().digitValue();
}

QString describe(const Event& e)
{
    switch (e.kind) {
    case Kind::Type: return QStringLiteral("type \"%1\"").arg(e.text);
    case Kind::Key:
        return QStringLiteral("key %1").arg(QKeySequence(e.key | e.modifiers).toString());
    case Kind::F1: return QStringLiteral("F1 with modifiers %1").arg(e.modifiers, 0, 16);
    case Kind::ClickPicture: return QStringLiteral("click Image%1").arg(e.key);
    case Kind::ClickLabel: return QStringLiteral("click Label1");
    case Kind::ClickBox: return QStringLiteral("click %1").arg(e.text);
    case Kind::Clear: return QStringLiteral("clear the box");
    case Kind::Fill: return QStringLiteral("select all, type \"%1\"").arg(e.text);
    case Kind::ListByWheel:
        return QStringLiteral("wheel to entry %1 of %2").arg(e.index).arg(e.text);
    case Kind::Paste: return QStringLiteral("paste \"%1\"").arg(e.text);
    case Kind::Control: return QStringLiteral("Ctrl+%1").arg(QChar(e.key));
    case Kind::F3: return QStringLiteral("F3");
    case Kind::Example: return QStringLiteral("fill example %1").arg(e.text);
    case Kind::ClearQuote:
        return QStringLiteral("Ctrl+Delete, answered \"%1\"").arg(e.index ? kClearAll : kKeep);
    case Kind::FromWeight:
        return QStringLiteral("F5, \"%1\" typed, the %2 chosen, %3")
            .arg(e.text, e.key ? "count" : "length", e.index ? "Escape" : "Enter");
    case Kind::Close:
        return QStringLiteral("close the %1, answered \"%2\"")
            .arg(e.key ? "quote window" : "main window", e.index ? kCloseProgram : kKeep);
    case Kind::PasteQuote:
        return QStringLiteral("Ctrl+V, the clipboard holding %1, answered \"%2\"")
            .arg(e.key ? "no quote" : "F2's text", kIncomingAnswers[e.index]);
    }
    return {};
}

class Generator {
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    Event next()
    {
        const int roll = pick(100);
        if (roll < 24)
            return {Kind::Type, 0, 0, typedCharacter()};
        if (roll < 34)
            return {Kind::Fill, 0, 0, typedNumber()};
        if (roll < 37)
            return {Kind::Clear};
        if (roll < 48) {
            // The quote window's keys among them: its arrows, Delete, Escape, F2; F6 both ways.
            static const int keys[] = {
                Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right,    Qt::Key_Up,
                Qt::Key_Down,   Qt::Key_Home,    Qt::Key_End,  Qt::Key_Delete,   Qt::Key_Backspace,
                Qt::Key_Return, Qt::Key_Escape,  Qt::Key_F2,   Qt::Key_PageDown, Qt::Key_F6};
            return {Kind::Key, keys[pick(std::size(keys))]};
        }
        if (roll < 51) {
            static const int moves[] = {Qt::Key_Up, Qt::Key_Down};
            return {Kind::Key, moves[pick(std::size(moves))], Qt::ControlModifier};
        }
        if (roll < 53) {
            // The keys of the offer's fields' labels in the quote window (customer, validity,
            // KDV rate, currency, note), and of F5's box's choices (length, count).
            static const int letters[] = {Qt::Key_S, Qt::Key_G, Qt::Key_K, Qt::Key_B,
                                          Qt::Key_N, Qt::Key_U, Qt::Key_D};
            return {Kind::Key, letters[pick(std::size(letters))], Qt::AltModifier};
        }
        if (roll < 59) {
            static const int mods[] = {
                0, 0, 0, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
            return {Kind::F1, Qt::Key_F1, mods[pick(std::size(mods))]};
        }
        if (roll < 63)
            return {Kind::ClickPicture, 1 + pick(4)};
        if (roll < 64)
            return {Kind::ClickLabel};
        if (roll < 73) {
            if (pick(4) == 0) {
                const int panel = 1 + pick(4); // drawn before the result, as the seeds were
                const int result = 1 + pick(4);
                return {Kind::ClickBox, 0, 0, WindowControls::resultName(panel, result)};
            }
            return {Kind::ClickBox, 0, 0, kTextBoxes[pick(kTextBoxes.size())]};
        }
        if (roll < 79) {
            const QString name = kLists[pick(kLists.size())];
            return {Kind::ListByWheel, 0, 0, name,
                    pick(name.startsWith("stok")    ? kMaterials.size()
                         : name.startsWith("birim") ? kUnits.size()
                                                    : kBlades.size())};
        }
        if (roll < 83)
            return {Kind::Paste, 0, 0, pastedText()};
        if (roll < 90)
            return {Kind::F3};
        if (roll < 93) {
            static const char* const examples[] = {"A", "B", "C", "D", "E"};
            return {Kind::Example, 0, 0, examples[pick(std::size(examples))]};
        }
        if (roll < 95) {
            const int sought = pick(2);
            const QString weight = wantedWeight();
            return {Kind::FromWeight, sought, 0, weight, pick(3) == 0 ? 1 : 0};
        }
        if (roll < 97)
            return {Kind::ClearQuote, 0, 0, {}, pick(2)};
        if (roll < 98) {
            const int window = pick(2);
            return {Kind::Close, window, 0, {}, pick(2)};
        }
        static const char letters[] = {'V', 'C', 'X', 'Z', 'A', 'Y'};
        const char letter = letters[pick(std::size(letters))];
        if (letter == 'V') {
            const int holding = pick(2);
            return {Kind::PasteQuote, holding, 0, {}, pick(3)};
        }
        return {Kind::Control, letter};
    }

private:
    // A number from 0 to n - 1; n must not be 0. A draw of 257 with n = 100 gives 57, which next()
    // turns into an F1 event. A plain remainder is used because the results of
    // std::uniform_int_distribution may differ between libraries.
    int pick(std::size_t n) { return static_cast<int>(m_random() % n); }

    QString typedCharacter()
    {
        // The digits stand twice, so two of the nine classes give a digit. The others mix in
        // characters that a box must refuse.
        static const QString classes[] = {
            "0123456789",   "0123456789", ",",       ".", "-+", "abcdefghijklmnopqrstuvwxyz",
            "ışğüöçİŞĞÜÖÇ", " ",          "e*/()%$",
        };
        const QString& set = classes[pick(std::size(classes))];
        return set.mid(pick(set.size()), 1);
    }

    QString typedNumber()
    {
        // Whole numbers and decimals with a comma, along with edge forms: a leading or trailing
        // comma, leading zeros, and zero itself.
        static const QString numbers[] = {"1",   "7", "10",  "12,5", "250", "2,5", "1000",     ",5",
                                          "007", "0", "100", "3,75", "1,",  "50",  "12345,678"};
        return numbers[pick(std::size(numbers))];
    }

    // Weights typed into F5's box: answers of a step, of many pieces, too small, too large,
    // none, no number.
    QString wantedWeight()
    {
        static const QString weights[] = {"100", "0,5",         "1", "12,5",  "1000", "0",
                                          ",",   "99999999999", "",  "0,001", "250",  "3,75"};
        return weights[pick(std::size(weights))];
    }

    QString pastedText()
    {
        // Text that typing could not bring into a box: points, letters, signs, tabs and spaces.
        // The last entry is a 1 with 400 zeros, more than a double can hold.
        static const QString texts[] = {
            "12,5",
            "1.234,568",
            "12.5",
            "  7 ",
            "",
            "abc",
            "1e308",
            "-3",
            ",",
            "1,2,3",
            "999999999999999999999999",
            "0,0000001",
            "\t42\t",
            "1.000.000.000",
            "1" + QString(400, '0'),
        };
        return texts[pick(std::size(texts))];
    }

    std::mt19937 m_random;
};

struct Failure {
    // Index in the played list, from 0: the events up to and including this one are enough to
    // repeat the failure.
    int step;
    QString message;
};

// A text without the blanks (spaces, tabs) around it, as a quote writes an input.
QString blanksTrimmed(QString text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    while (!text.isEmpty() && blank(text.front()))
        text.remove(0, 1);
    return text;
}

// The exact sum of figures written in the Turkish way ("39.250,243"), digit by digit on their
// digits as decimal strings, so as big as they come; empty when they differ in their decimals.
QString exactSum(const QStringList& figures)
{
    int decimals = -1;
    QString sum; // digits, least significant first
    for (const QString& figure : figures) {
        QString digits = figure;
        digits.remove(u'.');
        const qsizetype comma = digits.indexOf(u',');
        const int places = comma < 0 ? 0 : static_cast<int>(digits.size() - comma - 1);
        if (decimals >= 0 && places != decimals)
            return {};
        decimals = places;
        digits.remove(u',');
        int carry = 0;
        for (qsizetype i = 0; i < std::max(sum.size(), digits.size()) || carry; ++i) {
            const int a = i < sum.size() ? sum[i].digitValue() : 0;
            const int b = i < digits.size() ? digits[digits.size() - 1 - i].digitValue() : 0;
            const int d = a + b + carry;
            carry = d / 10;
            if (i < sum.size())
                sum[i] = QChar(u'0' + d % 10);
            else
                sum.append(QChar(u'0' + d % 10));
        }
    }
    while (sum.size() <= decimals)
        sum.append(u'0');
    while (sum.size() > decimals + 1 && sum.back() == u'0')
        sum.chop(1);
    // Written back most significant first, "." between groups of three, "," before decimals.
    QString whole, written;
    for (qsizetype i = sum.size() - 1; i >= decimals; --i)
        whole.append(sum[i]);
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            written.append(u'.');
        written.append(whole[i]);
    }
    if (decimals > 0) {
        written.append(u',');
        for (qsizetype i = decimals - 1; i >= 0; --i)
            written.append(sum[i]);
    }
    return written;
}

// A line of the quote as the storm accounts for it: the bar (its panel's shape and texts), the
// cells the quote window must show for it, and its price as the copied line writes it.
struct Line {
    Shape shape;
    PanelTexts texts;
    QStringList cells; // shape and size, grade, length × count, blade, the four results
    QString price;

    // The copied quote's line of it.
    QString copied() const
    {
        QString line = cells[0] + ", " + cells[1] + ", " + cells[2];
        if (!cells[3].isEmpty())
            line += ", testere " + cells[3];
        line += QStringLiteral(": Miktarı %1 kg, Firesi %2 kg, Toplam %3 kg")
                    .arg(cells[4], cells[5], cells[6]);
        if (!cells[7].isEmpty())
            line += QStringLiteral(", Tutarı %1 (kg fiyatı %2)").arg(cells[7], price);
        return line;
    }
};

// The line a calculation of these texts makes, its results those hesapla gave.
Line lineOf(Shape shape, const PanelTexts& in, const PanelResults& results)
{
    const auto text = [](const std::string& t) { return blanksTrimmed(QString::fromStdString(t)); };
    const bool boy = in.unit == kUnitBoy;
    QString size = QString::fromUtf8(shapeRow(shape).quoteName) + ' ' + text(in.size);
    if (shape == Shape::Flat)
        size += QStringLiteral(" × ") + text(in.thickness);
    size += QStringLiteral(" mm");
    QString unit = QString::fromUtf8(kUnits[static_cast<std::size_t>(in.unit)]).toLower();
    QString length = text(in.length) + ' ' + unit;
    if (!boy)
        length += QStringLiteral(" × ") + text(in.count) + QStringLiteral(" adet");
    QString price = text(in.price);
    price.replace(u'.', u',');
    return {shape,
            in,
            {size, QString::fromUtf8(kMaterials[static_cast<std::size_t>(in.material)]), length,
             boy ? QString() : QString::fromUtf8(kBlades[static_cast<std::size_t>(in.blade)]),
             QString::fromStdString(results.weight), QString::fromStdString(results.waste),
             QString::fromStdString(results.total),
             results.cost ? QString::fromStdString(*results.cost) : QString()},
            price};
}

// Plays events on a new window and checks the rules after each; the first broken rule.
class Player : public WindowControls {
public:
    Player()
    {
        // The offer's buttons in the quote window (Tab reaches them) open its dialogs, which
        // are cancelled.
        m_watcher.cancelOtherDialogs = true;
        start();
    }
    struct Counts {
        int calculations = 0, warnings = 0, unitChanges = 0;
        int linesAdded = 0, linesRemoved = 0, linesBack = 0, linesMoved = 0, copies = 0;
        int questions = 0, clears = 0, clearsKept = 0, closesKept = 0, restarts = 0;
        int mostLines = 0;
        int weightBoxes = 0, weightAnswers = 0, inOfferFields = 0;
        int cellsOpened = 0, linesChanged = 0, changesRefused = 0, changesUndone = 0;
        int quotesPasted = 0, pastesRefused = 0;
    } counts;

    // Stops at the first broken rule, so later events are never applied. An empty list gives no
    // failure.
    std::optional<Failure> play(const QList<Event>& events)
    {
        for (int i = 0; i < events.size(); ++i) {
            if (std::optional<QString> broken = step(events[i]))
                return Failure{i, *broken};
        }
        return std::nullopt;
    }

private:
    // The program started: its window shown and active, no quote.
    void start()
    {
        m_form = std::make_unique<Form1>();
        setWindow(m_form.get());
        m_form->show();
        m_form->activateWindow();
        if (!QTest::qWaitForWindowActive(m_form.get()))
            qFatal("the window did not become active");
        m_lines.clear();
        m_undo.clear();
        m_cell.reset();
        m_uncopied = false;
        m_pastedInto.clear();
        m_boy = {};
    }

    QString result(int panel, int line) const { return resultBox(panel, line)->text(); }

    QuoteWindow* quoteWindowIfMade() const { return m_form->quoteWindow(); }
    // Whether the quote window's keys reach it (no list's open list holding them).
    bool quoteWindowActive() const
    {
        return quoteWindowIfMade() && QApplication::activeWindow() == quoteWindowIfMade() &&
               !QApplication::activePopupWidget();
    }
    // The line the quote window's table has chosen, if any.
    std::optional<int> chosenLine() const
    {
        if (!quoteWindowIfMade())
            return std::nullopt;
        const QModelIndex current = quoteTable()->currentIndex();
        return current.isValid() ? std::optional(current.row()) : std::nullopt;
    }

    // What hesapla gives for the panel as it stands: read here from the controls by name,
    // through the panel's table of inputs, not through the window's own reading.
    Outcome expected(int panel) const { return hesapla(static_cast<Shape>(panel), textsOf(panel)); }
    PanelTexts textsOf(int panel) const
    {
        PanelTexts texts;
        for (const auto& [row, name] : inputsOfPanel(placesOf(static_cast<Shape>(panel)))) {
            if (row->isList)
                texts.*row->position = static_cast<std::int16_t>(list(name)->currentIndex());
            else
                texts.*row->text = box(name)->text().toStdString();
        }
        return texts;
    }

    // F2 in a control of either window. A list's open list takes the keys of the window's
    // shortcuts (F2, the quote window's keys) while it is open, wherever the focus is.
    bool copiesTheQuote(const Event& e, const QWidget* focus) const
    {
        return e.kind == Kind::Key && e.key == Qt::Key_F2 && !e.modifiers && focus &&
               !QApplication::activePopupWidget() && !inCell(focus) &&
               (focus->window() == m_form.get() || focus->window() == quoteWindowIfMade());
    }

    // Whether the keyboard is in a line's open cell (one of its boxes), which takes every key.
    static bool inCell(const QWidget* focus)
    {
        for (; focus; focus = focus->parentWidget())
            if (qobject_cast<const LineEditor*>(focus))
                return true;
        return false;
    }
    // The open cell's boxes, length, count and price; none where no cell is open on the row.
    QList<QLineEdit*> cellBoxes(int row) const
    {
        QWidget* editor = quoteTable()->indexWidget(quoteTable()->model()->index(row, kCellColumn));
        return editor ? editor->findChildren<QLineEdit*>() : QList<QLineEdit*>();
    }

    // F2's text of the quote as the storm accounts for it: its copied lines, in order, and the
    // grand total below them when there are two or more.
    QString copiedText() const
    {
        QString text;
        for (const Line& l : m_lines)
            text += l.copied() + '\n';
        if (m_lines.size() > 1)
            text += expectedGrandTotal() + '\n';
        return text;
    }

    // The event as the quote window takes it: the space bar on one of its buttons (which Tab
    // reaches) does what the button's key does; the clear-all question it asks is answered
    // "Vazgeç".
    Event actedAs(const Event& e, const QWidget* focus) const
    {
        if (e.kind != Kind::Type || e.text != QStringLiteral(" ") || !focus ||
            !quoteWindowIfMade() || focus->window() != quoteWindowIfMade() ||
            !qobject_cast<const QAbstractButton*>(focus))
            return e;
        const QString name = focus->objectName();
        if (name == QStringLiteral("kopyala"))
            return {Kind::Key, Qt::Key_F2};
        if (name == QStringLiteral("yukari") || name == QStringLiteral("asagi"))
            return {Kind::Key, name == QStringLiteral("yukari") ? Qt::Key_Up : Qt::Key_Down,
                    Qt::ControlModifier};
        if (name == QStringLiteral("sil"))
            return {Kind::Key, Qt::Key_Delete};
        if (name == QStringLiteral("geriGetir"))
            return {Kind::Control, 'Z'};
        if (name == QStringLiteral("temizle"))
            return {Kind::ClearQuote, 0, 0, {}, 0};
        return e;
    }

    // What the event does to the quote, in the storm's own account of it (the lines, what
    // Ctrl+Z can bring back, whether a change has not been copied), taken before the event
    // from what the user sees: the panel's texts, the window that is active, the line the
    // quote window has chosen. Gives the questions the event must ask, and tells the box
    // answerer the answer for each.
    int expectQuote(const Event& e, int calculated, const std::optional<Outcome>& expect)
    {
        // A text box of the quote window (the offer's fields) keeps its own editing keys:
        // Delete and Ctrl+Z edit its text there, not the quote (Ctrl+Delete still asks).
        // The open cell takes every key while it has the keyboard; while a cell is open the
        // window's keys do not act, wherever the keyboard is.
        const bool inTextBox = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
        const bool cellKeys = quoteWindowActive() && m_cell && inCell(QApplication::focusWidget());
        const bool inQuoteWindow = quoteWindowActive() && !m_cell;
        const bool quoteKeys = inQuoteWindow && !inTextBox;
        const std::optional<int> chosen = chosenLine();
        // Enter, or a figure typed, in the table opens the chosen line's cell (the figure typed
        // into its length, over the length chosen there).
        const bool onTable = quoteWindowIfMade() && QApplication::focusWidget() == quoteTable();
        const bool figure = (e.kind == Kind::Type || e.kind == Kind::Fill) && !e.text.isEmpty() &&
                            (e.text[0].isDigit() || e.text[0] == u',') && e.text[0].unicode() < 128;
        const bool enter = e.kind == Kind::Key && e.key == Qt::Key_Return && !e.modifiers;
        // The key is given to the table itself, which opens the cell whether or not its window
        // is the active one yet (Windows makes it active a moment after F6, even with a list
        // of the main window still open).
        if (onTable && !m_cell && chosen && (figure || enter)) {
            m_cell = Cell{*chosen, 0};
            ++counts.cellsOpened;
            return 0;
        }
        if (cellKeys && e.kind == Kind::Key)
            return expectCell(e);
        const auto counted = [this] {
            m_uncopied = true;
            counts.mostLines = std::max(counts.mostLines, static_cast<int>(m_lines.size()));
        };
        switch (e.kind) {
        case Kind::F3:
            if (calculated && expect->results && !expect->warning) {
                const auto shape = static_cast<Shape>(calculated);
                const PanelTexts texts = textsOf(calculated);
                if (std::none_of(m_lines.begin(), m_lines.end(), [&](const Line& l) {
                        return l.shape == shape && l.texts == texts;
                    })) {
                    m_lines.append(lineOf(shape, texts, *expect->results));
                    ++counts.linesAdded;
                    counted();
                }
            }
            return 0;
        case Kind::Key:
            if (copiesTheQuote(e, QApplication::focusWidget()) && !m_lines.isEmpty())
                m_uncopied = false;
            if (!inQuoteWindow || !chosen || *chosen >= m_lines.size())
                return 0;
            if (e.key == Qt::Key_Delete && !e.modifiers && quoteKeys) {
                m_undo.append({*chosen, true, m_lines.takeAt(*chosen)});
                if (m_cell && m_cell->row == *chosen)
                    m_cell.reset(); // its line gone, the cell closes
                else if (m_cell && m_cell->row > *chosen)
                    --m_cell->row;
                ++counts.linesRemoved;
                counted();
            } else if (e.modifiers == Qt::ControlModifier &&
                       (e.key == Qt::Key_Up || e.key == Qt::Key_Down)) {
                const int to = *chosen + (e.key == Qt::Key_Up ? -1 : 1);
                if (to >= 0 && to < m_lines.size()) {
                    m_lines.swapItemsAt(*chosen, to);
                    // A changed line keeps its change to take back where it goes.
                    for (Undone& u : m_undo)
                        if (!u.removed && (u.place == *chosen || u.place == to))
                            u.place = u.place == to ? *chosen : to;
                    // So does an open cell, left open when the keyboard went back to the table.
                    if (m_cell && (m_cell->row == *chosen || m_cell->row == to))
                        m_cell->row = m_cell->row == to ? *chosen : to;
                    ++counts.linesMoved;
                    counted();
                }
            }
            return 0;
        case Kind::Control:
            if (e.key == 'Z' && quoteKeys && !m_undo.isEmpty()) {
                const Undone last = m_undo.takeLast();
                if (last.removed) {
                    const int place = std::min(last.place, static_cast<int>(m_lines.size()));
                    m_lines.insert(place, last.line);
                    if (m_cell && m_cell->row >= place)
                        ++m_cell->row;
                    ++counts.linesBack;
                    counted();
                } else if (last.place < m_lines.size()) {
                    // A change is taken back in its line's place; where the lines have grown
                    // fewer than its place since, it is dropped.
                    m_lines[last.place] = last.line;
                    ++counts.changesUndone;
                    counted();
                }
            }
            return 0;
        case Kind::PasteQuote: return expectPaste(e, quoteKeys, inTextBox);
        case Kind::ClearQuote:
            if (!inQuoteWindow || m_lines.isEmpty())
                return 0;
            m_watcher.answer(e.index ? kClearAll : kKeep);
            m_question =
                quoteSentence("clear question", {{"lines", QString::number(m_lines.size())}});
            counts.clearsKept += e.index ? 0 : 1;
            if (e.index) {
                m_lines.clear();
                m_undo.clear();
                m_cell.reset();
                m_uncopied = false;
                ++counts.clears;
            }
            return 1;
        case Kind::Close:
            if (e.key || !m_uncopied || m_lines.isEmpty())
                return 0;
            m_watcher.answer(e.index ? kCloseProgram : kKeep);
            counts.closesKept += e.index ? 0 : 1;
            m_question =
                quoteSentence("close question", {{"lines", QString::number(m_lines.size())}});
            return 1;
        default: return 0;
        }
    }

    // A key where the open cell has the keyboard: Tab and Shift+Tab go between its boxes
    // (past the count of a line of whole bars, fixed at 1), Escape leaves the line as it was,
    // Enter takes what the boxes hold: the line calculated again by hesapla, or the panel's
    // warning for a text it refuses, or the box saying the bar is another line's already (the
    // line kept then). Every other key is the boxes' own.
    int expectCell(const Event& e)
    {
        if (e.kind != Kind::Key || e.modifiers)
            return 0;
        const int row = m_cell->row;
        const Line& held = m_lines[row];
        if (e.key == Qt::Key_Tab || e.key == Qt::Key_Backtab) {
            const int by = e.key == Qt::Key_Tab ? 1 : 2;
            do
                m_cell->box = (m_cell->box + by) % 3;
            while (m_cell->box == 1 && held.texts.unit == kUnitBoy);
            return 0;
        }
        if (e.key == Qt::Key_Escape) {
            m_cell.reset();
            return 0;
        }
        if (e.key != Qt::Key_Return)
            return 0;
        const QList<QLineEdit*> boxes = cellBoxes(m_cell->row);
        m_cell.reset();
        if (boxes.size() != 3)
            return 0; // the rule on the open cell tells it
        PanelTexts texts = held.texts;
        texts.length = boxes[0]->text().toStdString();
        texts.count = boxes[1]->text().toStdString();
        texts.price = boxes[2]->text().toStdString();
        if (texts == held.texts)
            return 0;
        const Outcome outcome = hesapla(held.shape, texts);
        if (outcome.warning || !outcome.results) {
            const std::string_view text = outcome.warning ? outcome.warning->text : kTooLargeText;
            m_warningTexts << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            ++counts.changesRefused;
            return 0;
        }
        for (int other = 0; other < m_lines.size(); ++other)
            if (m_lines[other].shape == held.shape && m_lines[other].texts == texts) {
                m_warningTexts << quoteSentence("same bar", {{"n", QString::number(other + 1)}});
                ++counts.changesRefused;
                return 0;
            }
        m_undo.append({row, false, held});
        m_lines[row] = lineOf(held.shape, texts, *outcome.results);
        ++counts.linesChanged;
        m_uncopied = true;
        return 0;
    }

    // Ctrl+V: the clipboard set to F2's own text of the account (or a text that is no quote
    // where the account has no lines), or to a text that is no quote. In the quote window,
    // outside its text boxes, the text is read as F2's quote: no quote is refused with a
    // warning; a quote's lines, where the quote holds lines, ask whether they replace them or
    // come after them ("Vazgeç" takes nothing), and one box tells what came in. A bar the
    // quote holds already is not taken twice.
    int expectPaste(const Event& e, bool quoteKeys, bool inTextBox)
    {
        const bool ownText = !e.key && !m_lines.isEmpty();
        m_clipboard = ownText ? copiedText() : kNoQuote;
        if (inTextBox && !inCell(QApplication::focusWidget()) &&
            QApplication::focusWidget()->window() == m_form.get())
            m_pastedInto.insert(QApplication::focusWidget()->objectName());
        if (!quoteKeys || m_cell)
            return 0;
        if (!ownText) {
            m_warningTexts << quoteSentence("not a quote", {{"n", "1"}});
            ++counts.pastesRefused;
            return 0;
        }
        const PastedQuote pasted = readQuoteText(m_clipboard.toStdString());
        QList<Line> coming;
        for (const Calculation& c : pasted.quote.lines)
            coming << lineOf(c.shape, c.texts, c.results);
        int asked = 0;
        bool replace = true;
        if (!coming.isEmpty()) {
            asked = 1;
            m_watcher.answer(kIncomingAnswers[e.index]);
            m_question =
                quoteSentence("incoming question", {{"held", QString::number(m_lines.size())},
                                                    {"coming", QString::number(coming.size())}});
            if (!e.index)
                return asked;
            replace = e.index == 1;
        }
        if (replace && !coming.isEmpty()) {
            m_lines.clear();
            m_undo.clear();
            m_cell.reset();
            m_uncopied = false;
        }
        int taken = 0;
        for (const Line& line : coming) {
            if (std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& l) {
                    return l.shape == line.shape && l.texts == line.texts;
                }))
                continue;
            m_lines.append(line);
            ++taken;
        }
        if (taken) {
            m_uncopied = true;
            counts.mostLines = std::max(counts.mostLines, static_cast<int>(m_lines.size()));
        }
        ++counts.quotesPasted;
        m_takenBox = taken ? quoteSentence("taken", {{"lines", QString::number(taken)}})
                           : QStringLiteral("Teklife satır alınmadı.");
        return asked;
    }

    std::optional<QString> step(const Event& e)
    {
        const std::array<QStringList, 5> before = allResults();
        QWidget* focus = QApplication::focusWidget();
        const QString focusName = focus ? focus->objectName() : QString();
        int calculated = 0; // the panel this event calculates
        if ((e.kind == Kind::F1 || e.kind == Kind::F3) && kInputsInTabOrder.contains(focusName))
            calculated = panelOf(focusName);
        if (e.kind == Kind::ClickPicture)
            calculated = e.key;
        std::optional<Outcome> expect =
            calculated ? std::optional(expected(calculated)) : std::nullopt;
        // F5 in a panel's input opens its box; the answer Enter takes is written into the
        // panel, which is calculated.
        const bool asksWeight = e.kind == Kind::FromWeight && kInputsInTabOrder.contains(focusName);
        const std::optional<WeightAnswer> answer =
            asksWeight ? answerFor(panelOf(focusName), e) : std::nullopt;
        if (answer && !e.index) {
            calculated = panelOf(focusName);
            PanelTexts texts = textsOf(calculated);
            (answer->sought == Sought::Length ? texts.length : texts.count) = answer->text;
            expect = hesapla(static_cast<Shape>(calculated), texts);
        }
        m_box = {};
        m_warningTexts.clear();
        m_takenBox.clear();
        const int labelClicks = m_labelClicks;
        const QList<Line> linesBefore = m_lines;
        const Event acted = actedAs(e, focus);
        const int questionsExpected = expectQuote(acted, calculated, expect);
        const qsizetype boxesBefore = m_watcher.boxes.size();
        const qsizetype unexpectedBefore = m_watcher.unexpected.size();

        // A close of the main window ends the program unless a question was answered "keep".
        const bool ends = e.kind == Kind::Close && !e.key && (!questionsExpected || e.index);
        apply(e, focus);
        QCoreApplication::processEvents(); // as the event loop would before the next event

        // Each rule by name, so that a failure says which one broke.
        const auto broke = [](const char* rule, const QString& how) {
            return QStringLiteral("rule \"%1\" broke: %2").arg(QLatin1String(rule), how);
        };
        if (auto how = resultsChangeOnlyByCalculation(before, calculated, expect))
            return broke("results change only by a calculation of their panel", *how);
        if (m_watcher.unexpected.size() > unexpectedBefore)
            return broke("every box is a warning or a question asked for",
                         m_watcher.unexpected.last());
        if (auto how = aWarningForEachStoppedCalculation(calculated, expect, boxesBefore))
            return broke("one warning for each calculation that stops, line change refused and "
                         "text pasted that is no quote",
                         *how);
        if (auto how = onePastedQuoteTellsWhatCameIn(boxesBefore))
            return broke("a quote pasted tells in one box what came in", *how);
        if (auto how = asksExactlyWhenExpected(acted, questionsExpected, boxesBefore))
            return broke("closing asks exactly when a change has not been copied, clearing "
                         "when there are lines",
                         *how);
        if (ends) {
            // The program ends; the next event meets it started anew.
            if (m_form->isVisible())
                return broke("a close not kept ends the program",
                             QStringLiteral("the window is still open"));
            ++counts.restarts;
            start();
            return std::nullopt;
        }
        if (!m_form->isVisible())
            return broke("the program runs until a close that is not kept",
                         QStringLiteral("the main window is gone"));
        if (auto how = theTableShowsTheLines(linesBefore))
            return broke("the quote window shows exactly the quote's lines in order", *how);
        // The keyboard gone from the open cell to another control of the program (a click,
        // the other window) leaves the line as Escape does.
        if (m_cell && QApplication::focusWidget() && !inCell(QApplication::focusWidget()))
            m_cell.reset();
        if (auto how = theCellIsOpenAsAccounted())
            return broke("a line's cell opens by Enter or a figure, Tab goes between its "
                         "boxes, Enter and Escape close it",
                         *how);
        if (m_cell) {
            // With no window of the program active the cell keeps the keyboard's place, and it
            // comes back to one of its boxes: which is the focus chain's.
            QWidget* now = QApplication::focusWidget();
            if (!quoteWindowActive() || !inCell(now))
                m_cell->box = -1;
            else if (m_cell->box < 0)
                m_cell->box = static_cast<int>(cellBoxes(m_cell->row).indexOf(now));
        }
        if (auto how = theGrandTotalIsTheSumOfTheLines())
            return broke("the grand total is the exact sum of the lines' shown figures", *how);
        if (auto how = f2CopiesTheLines(acted, focus))
            return broke("F2 copies those lines and that total", *how);
        if (auto how = someControlHasTheKeyboard())
            return broke("some control of the program has the keyboard", *how);
        if (auto how = theWeightBoxHoldsItsRules(e, asksWeight, answer, expect, focus))
            return broke("F5's box opens from a panel's input with the keyboard, stays open on a "
                         "problem, and gives the keyboard back to the input",
                         *how);
        for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            counts.inOfferFields += w->objectName() == QStringLiteral("teklifBilgileri") ? 1 : 0;
        if (auto how = unitRuleHolds())
            return broke("BOY fixes the count and disables the blade list", *how);
        if (auto how = typedTextIsFiltered())
            return broke("typed text holds only what its box allows", *how);
        if (auto how = tabStaysOnInputs(e, focus, focusName))
            return broke("Tab moves only between the inputs", *how);
        if (auto how = onlyTheBannerOpensTheSite(e, labelClicks))
            return broke("only a click on the banner opens the web site", *how);
        if (QApplication::activeModalWidget())
            return broke("no modal window stays open", QStringLiteral("one is open"));
        return std::nullopt;
    }

    // Slot 0 stays empty, so that a panel number is the index. Each panel's list holds weight,
    // waste, total and cost, in that order.
    std::array<QStringList, 5> allResults() const
    {
        std::array<QStringList, 5> results;
        for (int p = 1; p <= 4; ++p)
            for (int line = 1; line <= 4; ++line)
                results[p] << result(p, line);
        return results;
    }

    // A result box changes only through a calculation of its panel, and then holds what
    // hesapla gives.
    std::optional<QString>
    resultsChangeOnlyByCalculation(const std::array<QStringList, 5>& before, int calculated,
                                   const std::optional<Outcome>& expect) const
    {
        const std::array<QStringList, 5> now = allResults();
        for (int p = 1; p <= 4; ++p) {
            // Starts from the old texts, so a panel that was not calculated, or whose calculation
            // gave no results, must show just what it showed before.
            QStringList want = before[p];
            // Reading expect is allowed here because p starts at 1: a match means calculated is
            // not 0, and step() then filled expect.
            if (p == calculated && expect->results) {
                want[0] = QString::fromStdString(expect->results->weight);
                want[1] = QString::fromStdString(expect->results->waste);
                want[2] = QString::fromStdString(expect->results->total);
                // Without a cost the fourth box must keep its earlier text.
                if (expect->results->cost)
                    want[3] = QString::fromStdString(*expect->results->cost);
            }
            if (now[p] != want)
                return QStringLiteral("panel %1 shows %2, expected %3")
                    .arg(p)
                    .arg(now[p].join(" | "), want.join(" | "));
        }
        return std::nullopt;
    }

    std::optional<QString> aWarningForEachStoppedCalculation(int calculated,
                                                             const std::optional<Outcome>& expect,
                                                             qsizetype boxesBefore)
    {
        const int warnings =
            (expect && expect->warning ? 1 : 0) + static_cast<int>(m_warningTexts.size());
        for (const QString& text : m_warningTexts)
            if (std::none_of(m_watcher.boxes.begin() + boxesBefore, m_watcher.boxes.end(),
                             [&](const ShownBox& b) {
                                 return b.icon == QMessageBox::Warning && b.text == text;
                             }))
                return QStringLiteral("no warning \"%1\"").arg(text);
        counts.calculations += calculated ? 1 : 0;
        counts.warnings += warnings;
        const auto shown = static_cast<int>(
            std::count_if(m_watcher.boxes.begin(), m_watcher.boxes.end(),
                          [](const ShownBox& b) { return b.icon == QMessageBox::Warning; }));
        if (shown != m_warnings + warnings)
            return QStringLiteral("%1 warning boxes, expected %2")
                .arg(shown - m_warnings)
                .arg(warnings);
        m_warnings = shown;
        return std::nullopt;
    }

    // The box of what a pasted quote brought, after its question: one, its first line the
    // number of lines taken; none where no quote was taken.
    std::optional<QString> onePastedQuoteTellsWhatCameIn(qsizetype boxesBefore) const
    {
        QStringList told;
        for (qsizetype i = boxesBefore; i < m_watcher.boxes.size(); ++i)
            if (m_watcher.boxes[i].icon == QMessageBox::Information)
                told << m_watcher.boxes[i].text;
        if (m_takenBox.isEmpty() ? !told.isEmpty()
                                 : told.size() != 1 || told[0].split(u'\n')[0] != m_takenBox)
            return QStringLiteral("it told \"%1\", expected \"%2\"")
                .arg(told.join("\", \""), m_takenBox);
        return std::nullopt;
    }

    // The line's cell is open exactly where the account has it open, and while its window is
    // active its box the account names has the keyboard.
    std::optional<QString> theCellIsOpenAsAccounted() const
    {
        if (!quoteWindowIfMade())
            return m_cell ? std::optional(QStringLiteral("no quote window")) : std::nullopt;
        for (int r = 0; r < quoteTable()->model()->rowCount(); ++r) {
            const bool open = !cellBoxes(r).isEmpty();
            if (open != (m_cell && m_cell->row == r))
                return QStringLiteral("the cell of row %1 is %2")
                    .arg(r + 1)
                    .arg(open ? "open" : "closed");
        }
        if (m_cell && quoteWindowActive() && inCell(QApplication::focusWidget()) &&
            m_cell->box >= 0 &&
            cellBoxes(m_cell->row).value(m_cell->box) != QApplication::focusWidget())
            return QStringLiteral("the keyboard is in %1, not in box %2 of the cell")
                .arg(focusName())
                .arg(m_cell->box + 1);
        return std::nullopt;
    }

    // The questions this event asked: as many as expected, each with "Vazgeç" the default.
    std::optional<QString> asksExactlyWhenExpected(const Event& e, int expected,
                                                   qsizetype boxesBefore)
    {
        int asked = 0;
        for (qsizetype i = boxesBefore; i < m_watcher.boxes.size(); ++i) {
            const ShownBox& b = m_watcher.boxes[i];
            if (b.icon != QMessageBox::Question)
                continue;
            ++asked;
            if (b.text != m_question)
                return QStringLiteral("it asked \"%1\", not \"%2\"").arg(b.text, m_question);
            if (b.defaultButton != kKeep)
                return QStringLiteral("\"%1\" has the default \"%2\"").arg(b.text, b.defaultButton);
        }
        counts.questions += asked;
        const qsizetype unanswered = m_watcher.dropAnswers();
        if (asked != expected || unanswered)
            return QStringLiteral("%1 asked %2 questions, expected %3 (%4 lines, %5)")
                .arg(describe(e))
                .arg(asked)
                .arg(expected)
                .arg(m_lines.size())
                .arg(m_uncopied ? "a change not copied" : "every change copied");
        return std::nullopt;
    }

    // The table of the quote window, row for row and cell for cell, is the storm's account of
    // the quote; so is the quote the main window holds, by its number of lines.
    std::optional<QString> theTableShowsTheLines(const QList<Line>& before) const
    {
        const auto lines = static_cast<int>(m_lines.size());
        const auto held = static_cast<int>(m_form->quote().size());
        const QString account = QStringLiteral(" (the quote had %1 lines before the event, and "
                                               "must have %2 now)")
                                    .arg(before.size())
                                    .arg(lines);
        if (held != lines)
            return QStringLiteral("the main window holds %1 lines").arg(held) + account;
        if (!quoteWindowIfMade())
            return lines ? std::optional(QStringLiteral("no quote window") + account)
                         : std::nullopt;
        const QAbstractItemModel& model = *quoteTable()->model();
        if (model.rowCount() != lines)
            return QStringLiteral("the table shows %1 rows").arg(model.rowCount()) + account;
        for (int r = 0; r < lines; ++r) {
            QStringList shown;
            for (int c = 0; c < model.columnCount(); ++c)
                shown << model.index(r, c).data().toString();
            if (shown != m_lines[r].cells)
                return QStringLiteral("row %1 shows \"%2\", not \"%3\"")
                    .arg(r + 1)
                    .arg(shown.join(" | "), m_lines[r].cells.join(" | "));
        }
        return std::nullopt;
    }

    // The quote's last line: the exact sum of the totals, and of the costs when every line has
    // one, summed here on the digits of the figures the table shows.
    QString expectedGrandTotal() const
    {
        QStringList totals, costs;
        for (const Line& l : m_lines) {
            totals << l.cells[6];
            if (!l.cells[7].isEmpty())
                costs << l.cells[7];
        }
        QString text = QStringLiteral("Genel toplam: %1 kg").arg(exactSum(totals));
        if (costs.size() == m_lines.size())
            text += QStringLiteral(", Tutarı %1").arg(exactSum(costs));
        return text;
    }

    std::optional<QString> theGrandTotalIsTheSumOfTheLines() const
    {
        if (!quoteWindowIfMade())
            return std::nullopt;
        const QString shown = findControl<QLabel>(*quoteWindowIfMade(), "genelToplam")->text();
        const QString want = m_lines.isEmpty() ? quoteSentence("no lines") : expectedGrandTotal();
        if (shown != want)
            return QStringLiteral("it shows \"%1\", not \"%2\"").arg(shown, want);
        return std::nullopt;
    }

    // F2, from either window, with lines in the quote: their copied lines, in order, and the
    // grand total below them when there are two or more.
    std::optional<QString> f2CopiesTheLines(const Event& e, const QWidget* focus)
    {
        if (!copiesTheQuote(e, focus) || m_lines.isEmpty())
            return std::nullopt;
        ++counts.copies;
        const QString want = copiedText();
        const QString copied = QGuiApplication::clipboard()->text();
        if (copied != want)
            return QStringLiteral("the clipboard holds\n%1\nnot\n%2").arg(copied, want);
        return std::nullopt;
    }

    // Where the window system hands the keyboard over in its own time (Windows, as a list's open
    // list shows or a window hides), no control has it for a moment: the rule allows the
    // hand-over a second.
    std::optional<QString> someControlHasTheKeyboard() const
    {
        // A window of the program's, or one of its controls' (a list's open list).
        const auto ours = [this](const QWidget* w) {
            for (; w; w = w->parentWidget())
                if (w == m_form.get())
                    return true;
            return false;
        };
        const auto held = [&ours] {
            return ours(QApplication::focusWidget()) && ours(QApplication::activeWindow());
        };
        if (held() || QTest::qWaitFor(held, 1000))
            return std::nullopt;
        const QWidget* focus = QApplication::focusWidget();
        const QWidget* active = QApplication::activeWindow();
        return QStringLiteral("the focus is on %1, the active window %2")
            .arg(focus ? QString::fromLatin1(focus->metaObject()->className()) + ' ' +
                             focus->objectName() + " in " + focus->window()->objectName()
                       : "nothing",
                 active ? active->objectName() : "none");
    }

    // What F5's box answers for the panel as it stands, the weight typed and the choice made.
    std::optional<WeightAnswer> answerFor(int panel, const Event& e) const
    {
        return fromWeight(static_cast<Shape>(panel), textsOf(panel),
                          e.key ? Sought::Count : Sought::Length, e.text.toStdString())
            .answer;
    }

    // What the storm saw of F5's box while it was open.
    struct BoxSeen {
        bool opened = false;
        bool stayedOpen = false; // after Enter
        QString fault;
    };

    // F5's box, driven from inside its own event loop as a user drives it: the weight typed
    // where the keyboard is (the box opens with it in the weight), the count chosen by Tab and
    // Down (or the length left chosen), then Escape, or Enter and Escape after it where the
    // box stays open with a problem.
    void driveWeightBox(const Event& e)
    {
        auto* box = qobject_cast<WeightBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        m_box.opened = true;
        const auto inBox = [box] {
            return QApplication::activeWindow() == box &&
                   box->isAncestorOf(QApplication::focusWidget());
        };
        if (!inBox() && !QTest::qWaitFor(inBox, 1000)) {
            m_box.fault = QStringLiteral("the keyboard is not in the box");
            box->reject();
            return;
        }
        const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        type(QApplication::focusWidget(), e.text);
        if (e.key) {
            key(Qt::Key_Tab);
            key(Qt::Key_Down);
        }
        if (e.index)
            return key(Qt::Key_Escape);
        key(Qt::Key_Return);
        m_box.stayedOpen = box->isVisible();
        if (m_box.stayedOpen)
            key(Qt::Key_Escape);
    }

    std::optional<QString> theWeightBoxHoldsItsRules(const Event& e, bool asksWeight,
                                                     const std::optional<WeightAnswer>& answer,
                                                     const std::optional<Outcome>& expect,
                                                     const QWidget* focus)
    {
        if (m_box.opened != asksWeight)
            return QStringLiteral("the box %1").arg(m_box.opened ? "opened" : "did not open");
        if (!m_box.opened)
            return std::nullopt;
        ++counts.weightBoxes;
        counts.weightAnswers += answer && !e.index ? 1 : 0;
        if (!m_box.fault.isEmpty())
            return m_box.fault;
        if (!e.index && m_box.stayedOpen != !answer)
            return QStringLiteral("Enter %1 the box").arg(answer ? "did not close" : "closed");
        // A warning of the calculation after it takes the keyboard to the input it names.
        if ((!expect || !expect->warning) && QApplication::focusWidget() != focus)
            return QStringLiteral("the keyboard went to %1").arg(focusName());
        return std::nullopt;
    }

    // BOY: count "1" and disabled, blade list disabled, exactly while it is chosen.
    std::optional<QString> unitRuleHolds()
    {
        for (int p = 1; p <= 4; ++p) {
            const QString n = QString::number(p);
            const bool boy = list("birim" + n)->currentIndex() == kUnitBoy;
            // Counts both directions, to BOY and away from it, against the state after the event
            // before.
            counts.unitChanges += boy != m_boy[p] ? 1 : 0;
            m_boy[p] = boy;
            QLineEdit* count = box("adet" + n);
            // With BOY the box must be disabled and show "1"; with another unit it need only be
            // enabled, whatever its text.
            const bool countOk =
                boy ? !count->isEnabled() && count->text() == "1" : count->isEnabled();
            // Equal values are the fault: a blade list enabled with BOY, or disabled without it.
            if (!countOk || list("testere" + n)->isEnabled() == boy)
                return QStringLiteral("panel %1 breaks the unit rule").arg(p);
        }
        return std::nullopt;
    }

    // Typed text holds only the characters its box allows (pasted text may hold others).
    std::optional<QString> typedTextIsFiltered() const
    {
        for (const QString& name : kTextBoxes) {
            const QLineEdit* b = box(name);
            // A name stays in this set until the play ends, so a box that was once pasted into is
            // not checked again.
            if (m_pastedInto.contains(name))
                continue;
            // The count boxes take whole numbers only: "12,5" may stand in d1 but not in adet1.
            const QString allowed = name.startsWith("adet") ? "0123456789" : "0123456789,";
            for (QChar c : b->text())
                if (!allowed.contains(c))
                    return QStringLiteral("%1 holds \"%2\"").arg(name, b->text());
        }
        return std::nullopt;
    }

    // Tab never lands on a result box, a picture or the banner.
    static std::optional<QString> tabStaysOnInputs(const Event& e, QWidget* focus,
                                                   const QString& focusName)
    {
        if (e.kind != Kind::Key || (e.key != Qt::Key_Tab && e.key != Qt::Key_Backtab))
            return std::nullopt;
        QWidget* now = QApplication::focusWidget();
        // Judged only when the focus was on an input before the key. Losing the focus altogether
        // counts as a failure too.
        if (focus && kInputsInTabOrder.contains(focusName) &&
            (!now || !kInputsInTabOrder.contains(now->objectName())))
            return QStringLiteral("Tab from %1 went to %2")
                .arg(focusName, now ? now->objectName() : "nothing");
        return std::nullopt;
    }

    std::optional<QString> onlyTheBannerOpensTheSite(const Event& e, int labelClicks)
    {
        // A click on the banner must open the site once, and no other event may open anything.
        // Comparing the whole list with that many copies of the address finds a missing, an extra
        // and a wrong one alike.
        const int clicks = labelClicks + (e.kind == Kind::ClickLabel ? 1 : 0);
        if (m_urls.opened != QList<QUrl>(clicks, kMakerSite))
            return QStringLiteral("a web address opened other than by one click on the banner");
        m_labelClicks = clicks;
        return std::nullopt;
    }

    void apply(const Event& e, QWidget* focus)
    {
        QWidget* target = focus ? focus : m_form.get();
        switch (e.kind) {
        case Kind::Fill:
            QTest::keyClick(target, Qt::Key_End);
            QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
            [[fallthrough]];
        case Kind::Type:
            // The offer's buttons (print, save) are the offer's, which its own tests drive:
            // the storm leaves them unpressed.
            if (target->objectName() == QStringLiteral("yazdir") ||
                target->objectName() == QStringLiteral("pdfKaydet"))
                break;
            type(target, e.text);
            break;
        case Kind::Clear:
            QTest::keyClick(target, Qt::Key_End);
            QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClick(target, Qt::Key_Backspace);
            break;
        case Kind::Key:
            QTest::keyClick(target, static_cast<Qt::Key>(e.key),
                            Qt::KeyboardModifiers(e.modifiers));
            break;
        case Kind::F1:
            QTest::keyClick(target, Qt::Key_F1, Qt::KeyboardModifiers(e.modifiers));
            break;
        case Kind::ClickPicture:
            QTest::mouseClick(find(QStringLiteral("Image%1").arg(e.key)), Qt::LeftButton);
            break;
        case Kind::ClickLabel: QTest::mouseClick(find("Label1"), Qt::LeftButton); break;
        case Kind::ClickBox: {
            QWidget* w = find(e.text);
            if (w->isEnabled())
                QTest::mouseClick(w, Qt::LeftButton);
            break;
        }
        case Kind::ListByWheel: {
            // One notch of the wheel over the list moves its choice by one entry.
            QComboBox* l = list(e.text);
            for (int guard = 0; l->isEnabled() && l->currentIndex() != e.index && guard < 30;
                 ++guard) {
                const int notch = l->currentIndex() < e.index ? -120 : 120;
                const QPointF centre = QRectF(l->rect()).center();
                QWheelEvent wheel(centre, l->mapToGlobal(centre), QPoint(), QPoint(0, notch),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(l, &wheel);
            }
            break;
        }
        case Kind::Paste:
            QGuiApplication::clipboard()->setText(e.text);
            if (auto* b = qobject_cast<QLineEdit*>(target); b && !b->isReadOnly())
                m_pastedInto.insert(b->objectName());
            QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Kind::Control:
            QTest::keyClick(target, static_cast<Qt::Key>(e.key), Qt::ControlModifier);
            break;
        case Kind::F3: QTest::keyClick(target, Qt::Key_F3); break;
        case Kind::Example: fill(e.text.toStdString()); break;
        case Kind::ClearQuote: QTest::keyClick(target, Qt::Key_Delete, Qt::ControlModifier); break;
        case Kind::PasteQuote:
            QGuiApplication::clipboard()->setText(m_clipboard);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            break;
        case Kind::FromWeight:
            // The box is the storm's to drive: the box answerer leaves it alone meanwhile.
            m_watcher.cancelOtherDialogs = false;
            QTimer::singleShot(0, m_form.get(), [this, e] { driveWeightBox(e); });
            QTest::keyClick(target, Qt::Key_F5);
            m_watcher.cancelOtherDialogs = true;
            break;
        case Kind::Close:
            // As a window manager asks a window to close.
            if (!e.key)
                m_form->close();
            else if (QuoteWindow* quote = quoteWindowIfMade())
                quote->close();
            break;
        }
    }

    UrlCatcher m_urls;
    ModalBoxes m_watcher{0, ModalBoxes::OnUnexpected::Keep};
    std::unique_ptr<Form1> m_form;
    QList<Line> m_lines;
    // What Ctrl+Z takes back, the last on top: a line removed and its place, or a line's
    // place and what it held before a change.
    struct Undone {
        int place;
        bool removed;
        Line line;
    };
    QList<Undone> m_undo;
    // The line whose cell is open, and its box with the keyboard (0 length, 1 count, 2 price).
    struct Cell {
        int row;
        int box;
    };
    std::optional<Cell> m_cell;
    static constexpr int kCellColumn = 2; // "Miktar × Adet"
    QStringList m_warningTexts;           // the warnings the event must show beside a calculation's
    QString m_clipboard;                  // what Ctrl+V finds on the clipboard
    QString m_takenBox;                   // the first line of the box a quote pasted must show
    bool m_uncopied = false;
    QString m_question; // the question the event must ask
    int m_warnings = 0;
    int m_labelClicks = 0;
    QSet<QString> m_pastedInto;
    std::array<bool, 5> m_boy{};
    BoxSeen m_box;
};

// The lists kept, each by what it found.
struct KeptList {
    const char* name;
    QList<Event> events;
};
const KeptList kKeptLists[] = {
    // Seed 424242, event 52135 of 100,000: the quote window asked to close while its currency
    // list was open left the keyboard on the list's open list, and no window active.
    {"the quote window closed with its list open",
     {{Kind::Key, Qt::Key_F6},
      {Kind::Key, Qt::Key_Backtab},
      {Kind::Key, Qt::Key_Up, Qt::ControlModifier},
      {Kind::Key, Qt::Key_Up},
      {Kind::Key, Qt::Key_Up, Qt::ControlModifier},
      {Kind::Key, Qt::Key_Backtab},
      {Kind::Type, 0, 0, QStringLiteral(" ")},
      {Kind::Key, Qt::Key_F6},
      {Kind::Close, 1, 0, {}, 0}}},
    // Seed 7, event 117 of 10,000: a line's cell left open when the keyboard went to the main
    // window; back by F6, the window's keys acted on the table under it (Ctrl+Delete asked).
    // Seed 7, event 7312 of 10,000 under Windows: F6 from the main window with a list open
    // gave the table the keyboard before the quote window was the active one, and a figure
    // typed into the table opened its cell.
    {"a figure typed into the table before its window is active",
     {{Kind::Example, 0, 0, QStringLiteral("D")},
      {Kind::ClickBox, 0, 0, QStringLiteral("fiyat2")},
      {Kind::F3},
      {Kind::Key, Qt::Key_Backtab},
      {Kind::Type, 0, 0, QStringLiteral(" ")},
      {Kind::Key, Qt::Key_F6},
      {Kind::Type, 0, 0, QStringLiteral("2")}}},
    {"a line's cell left for the other window",
     {{Kind::Example, 0, 0, QStringLiteral("C")},
      {Kind::F3},
      {Kind::Type, 0, 0, QStringLiteral("7")},
      {Kind::ClickPicture, 2},
      {Kind::Key, Qt::Key_F6},
      {Kind::ClearQuote, 0, 0, {}, 1}}},
};

} // namespace

class StormTest : public QObject {
    Q_OBJECT

    static constexpr qint64 kShrinkMilliseconds = 150'000; // QtTest ends a test after 300 s

    static std::optional<Failure> replay(const QList<Event>& events,
                                         Player::Counts* counts = nullptr)
    {
        // A new window for each replay, so that no text, choice or count left in an earlier one
        // decides the outcome.
        Player player;
        std::optional<Failure> failure = player.play(events);
        if (counts)
            *counts = player.counts;
        return failure;
    }

    // Removes what the failure does not need: halves, then quarters ... of the event list.
    // Within a time: where each replay is slow (under Wine), the list so far is reported before
    // the test's own time runs out.
    static QList<Event> shrink(QList<Event> events, bool* stopped)
    {
        QElapsedTimer time;
        time.start();
        for (qsizetype chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
            for (qsizetype start = 0; start < events.size();) {
                if (time.elapsed() > kShrinkMilliseconds) {
                    *stopped = true;
                    return events;
                }
                QList<Event> fewer = events;
                fewer.remove(start, std::min(chunk, events.size() - start));
                if (replay(fewer))
                    events = fewer;
                else
                    start += chunk;
            }
        }
        return events;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The headless platform warns at every popup that it cannot grab the keyboard or raise
        // a window; thousands of those lines would hide the report.
        static QtMessageHandler testLog = nullptr;
        testLog = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.startsWith(QStringLiteral("This plugin does not support")))
                    testLog(type, context, message);
            });

        // Under Wine, with no window manager, the hidden helper window Qt's Windows style makes
        // when a list first opens in the process takes the keyboard, and no window of the
        // program has it (the walks under Wine leave the open list out for it). A list opened
        // once before the storm makes that window, so that every replay meets the program as
        // the first; no rule is left out for it.
        Form1 first;
        first.show();
        first.activateWindow();
        if (!QTest::qWaitForWindowActive(&first))
            qFatal("the window did not become active");
        auto* list = findControl<QComboBox>(first, QStringLiteral("stok1"));
        list->showPopup();
        QTest::qWait(50);
        list->hidePopup();
    }

    // The storm's own sum, on which its grand totals rest, carries past the widest figure.
    void the_storms_sum_is_exact()
    {
        QCOMPARE(exactSum({"999,999", "0,001"}), QStringLiteral("1.000,000"));
        QCOMPARE(exactSum({"39.250,243", "0,617"}), QStringLiteral("39.250,860"));
        QCOMPARE(exactSum({"617,00", "58.875,36", "245,46"}), QStringLiteral("59.737,82"));
        QCOMPARE(exactSum({"0,000"}), QStringLiteral("0,000"));
        QCOMPARE(exactSum({"1,5", "1,25"}), QString()); // not figures of one kind
    }

    // Lists of events a storm once broke a rule with, shrunk, played again on every run.
    void kept_lists_keep_every_rule_data()
    {
        QTest::addColumn<int>("list");
        for (int i = 0; i < static_cast<int>(std::size(kKeptLists)); ++i)
            QTest::newRow(kKeptLists[i].name) << i;
    }
    void kept_lists_keep_every_rule()
    {
        QFETCH(int, list);
        const QList<Event>& events = kKeptLists[list].events;
        if (const std::optional<Failure> failure = replay(events))
            QFAIL(qPrintable(QStringLiteral("event %1 (%2): %3")
                                 .arg(failure->step)
                                 .arg(describe(events[failure->step]), failure->message)));
    }

    void random_events_keep_every_rule_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("count");
        const QByteArray seed = qgetenv("STORM_SEED");
        const int count = qEnvironmentVariableIsSet("STORM_EVENTS")
                              ? qEnvironmentVariableIntValue("STORM_EVENTS")
                              : 10000;
        if (!seed.isEmpty()) {
            QTest::newRow("seed from STORM_SEED") << seed.toUInt() << count;
            return;
        }
        for (unsigned s : {20261213u, 7u, 424242u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(s))) << s << count;
    }
    void random_events_keep_every_rule()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, count);
        Generator generator(seed);
        QList<Event> events;
        for (int i = 0; i < count; ++i)
            events.append(generator.next());

        Player::Counts counts;
        const std::optional<Failure> failure = replay(events, &counts);
        qInfo("%d events: %d calculations, %d warning boxes, %d changes to or from BOY", count,
              counts.calculations, counts.warnings, counts.unitChanges);
        qInfo("the quote: %d lines added, %d removed, %d brought back, %d moved, %d copies, "
              "%d questions, %d cleared and %d kept, %d closes kept and %d programs closed, at "
              "most %d lines",
              counts.linesAdded, counts.linesRemoved, counts.linesBack, counts.linesMoved,
              counts.copies, counts.questions, counts.clears, counts.clearsKept, counts.closesKept,
              counts.restarts, counts.mostLines);
        qInfo("%d cells opened, %d lines changed in them, %d changes refused, %d taken back; "
              "%d quotes pasted, %d texts refused",
              counts.cellsOpened, counts.linesChanged, counts.changesRefused, counts.changesUndone,
              counts.quotesPasted, counts.pastesRefused);
        qInfo("F5's box opened %d times, %d answers taken; %d events ended in the offer's fields",
              counts.weightBoxes, counts.weightAnswers, counts.inOfferFields);
        QVERIFY2(childProcesses().isEmpty(),
                 qPrintable("the window started a process: " + childProcesses().join(", ")));
        if (!failure)
            return;
        // Said at once, should the shrinking not end.
        qInfo("seed %u, event %d (%s): %s", seed, failure->step,
              qPrintable(describe(events[failure->step])), qPrintable(failure->message));
        bool stopped = false;
        QList<Event> shortest = shrink(events.mid(0, failure->step + 1), &stopped);
        const std::optional<Failure> last = replay(shortest);
        QString report =
            QStringLiteral("seed %1, event %2 (%3): %4\nshortest failing list (%5 events%6):\n")
                .arg(seed)
                .arg(failure->step)
                .arg(describe(events[failure->step]), failure->message)
                .arg(shortest.size())
                .arg(stopped ? QStringLiteral(", shrinking stopped after %1 s")
                                   .arg(kShrinkMilliseconds / 1000)
                             : QString());
        for (const Event& e : shortest)
            report += "  " + describe(e) + "\n";
        if (last)
            report += "which fails with: " + last->message;
        QFAIL(qPrintable(report));
    }
};

QTEST_MAIN(StormTest)
#include "storm_test.moc"

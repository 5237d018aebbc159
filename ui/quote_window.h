#pragma once
// The quote window ("Teklif"): the quote's lines as a table with the grand total under it,
// beside the main window. Its keys edit the quote through the quote's model: Enter (or typing a
// figure) changes the chosen line's length, count and price in its cell, Delete removes the
// chosen line, Ctrl+Z takes the last removal or change back, Ctrl+Up and Ctrl+Down move it,
// the quote key copies, Ctrl+V brings a copied quote's text back, a clear-all asks first,
// Escape hides the window (the quote stays) and F6 goes back to the main window. Its actions are one table (actions()), from which its buttons, its
// shortcuts and its spoken description are made.

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

class QAction;
class QBoxLayout;
class QKeyEvent;
class QLabel;
class QTableView;

namespace agirlik {

class OfferFields;
class QuoteModel;
struct PanelTexts;
struct OfferTermTexts;
struct ReopenedQuote;

class QuoteWindow : public QWidget {
    Q_OBJECT
public:
    // One of the window's actions: its name (the action's and its button's object name), its
    // words (on its button, before its key), its key, what it does (for the description, after
    // the key: "F2 teklifi kopyalar"), whether it has a button, whether it acts again while
    // its key is held, and when it can act.
    struct Action {
        const char* name = nullptr;
        const char* text = nullptr;
        QKeyCombination key;
        const char* does = nullptr;
        void (QuoteWindow::*run)() = nullptr;
        bool button = true;
        bool repeats = true;
        bool (QuoteWindow::*can)() const = nullptr; // always, when none
    };
    static std::span<const Action> actions();

    // A window of the main window's: it closes with it and stays above it. It shows the
    // model's lines and changes them through it.
    QuoteWindow(QuoteModel& model, QWidget* mainWindow);

    // Chooses the line given (or the last one, when it is past the end).
    void choose(std::size_t line);

    // Shows the window beside the main window without taking the focus.
    void showBeside();
    // Shows the window and gives its table the focus; leave() gives it back to the main window
    // (a list left open closes first).
    void showAndEnter();
    void leave();

    // The key of the action named, as the window shows it ("Ctrl+Z").
    static QString keyText(const char* name);

    // Takes lines read back (F2's text pasted, an offer reopened): into an empty quote, or,
    // asked first, in place of the quote's lines or after them ("Vazgeç" takes none). What
    // came is shown in one box and announced: the lines taken, each figure calculated anew,
    // each line refused. The offer then revises the one numbered (none for a pasted text).
    // Whether lines were taken.
    // An offer's terms come in with its lines, where they replace the quote's (or fill an
    // empty one).
    bool takeQuote(const ReopenedQuote& quote, const std::string& revises,
                   const OfferTermTexts* terms = nullptr);

    // What the user types for the printed offer.
    OfferFields& offerFields() const { return *m_offerFields; }

Q_SIGNALS:
    // The quote key was pressed here.
    void copyAsked();
    // The offer's keys were pressed here: its print preview, its PDF.
    void printAsked();
    void saveAsked();
    void openAsked();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void makeTable();
    void makeTotal();
    QBoxLayout* makeActions();
    void describe();
    void followModel();

    // The actions.
    void copy() { Q_EMIT copyAsked(); }
    void print() { Q_EMIT printAsked(); }
    void save() { Q_EMIT saveAsked(); }
    void open() { Q_EMIT openAsked(); }
    void removeChosen();
    void undoLast();
    void paste();
    void moveUp() { moveChosen(-1); }
    void moveDown() { moveChosen(+1); }
    void moveChosen(int by);
    void clearAll();
    void leaveHidden();
    // When they can act.
    bool hasChosen() const { return chosen() >= 0; }
    bool canMoveUp() const;
    bool canMoveDown() const;
    bool canUndo() const;
    bool hasLines() const;

    // The columns' widths: each as wide as its head and its widest cell.
    int cellWidth(int row, int column) const;
    void fitColumn(int column);
    void fitColumns();
    void widenColumns(int first, int last);
    QList<int> widestIn(int first, int last) const;

    void placeBeside();
    void showTotal();
    void updateActions();
    void announceChosen();
    // The chosen line's length, count and price changed in its cell: the editor opened (with
    // the key that opened it typed into it), and the line it gives taken.
    bool editing() const;
    void startEdit(const QKeyEvent* typed);
    void takeEdit(int row, const PanelTexts& texts);
    int chosen() const;
    QString lineName(int row) const;
    QString totalText() const;
    // Has the screen reader say what a key did, and the grand total after it.
    void announceWithTotal(const QString& text);

    QuoteModel& m_model;
    QWidget* m_main;
    QTableView* m_view;
    QLabel* m_total;
    OfferFields* m_offerFields;
    std::vector<QAction*> m_actions; // made from actions(), in its order
    QList<int> m_refit;              // the columns a row being removed sets the width of
    bool m_fromCell = false;         // the table's focus comes back from its cell's editor
};

} // namespace agirlik

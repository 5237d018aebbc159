#pragma once
// The quote window ("Teklif"): the quote's lines as a table with the grand total under it,
// beside the main window. Its keys edit the quote: Delete removes the chosen line, Ctrl+Z
// brings it back, Ctrl+Up and Ctrl+Down move it, the quote key copies, a clear-all asks first,
// Escape hides the window (the quote stays) and F6 goes back to the main window.

#include <QWidget>

class QAction;
class QLabel;
class QTableView;

namespace agirlik {

class QuoteLines;
class QuoteTable;

class QuoteWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the main window's: it closes with it and stays above it.
    QuoteWindow(QuoteLines& lines, QWidget* mainWindow);

    // Shows the lines as they now stand, the given one chosen.
    void refresh(std::size_t chosenLine);
    // Shows the quote's last line, just added, chosen; or chooses the line given.
    void lastLineAdded();
    void choose(std::size_t line);

    // Shows the window beside the main window without taking the focus.
    void showBeside();
    // Shows the window and gives its table the focus; leave() gives it back to the main window.
    void showAndEnter();
    void leave();

Q_SIGNALS:
    // The quote key was pressed here.
    void copyAsked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* addKey(const QString& text, const QKeySequence& key, void (QuoteWindow::*does)());
    void removeChosen();
    void undoRemove();
    void moveUp() { moveChosen(-1); }
    void moveDown() { moveChosen(+1); }
    void moveChosen(int by);
    void clearAll();
    void leaveHidden();
    void placeBeside();
    void showTotal();
    void updateActions();
    int chosen() const;
    QString totalText() const;
    void tell(const QString& text);

    QuoteLines& m_lines;
    QWidget* m_main;
    QuoteTable* m_table;
    QTableView* m_view;
    QLabel* m_total;
    QAction* m_remove = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_up = nullptr;
    QAction* m_down = nullptr;
    QAction* m_clear = nullptr;
};

} // namespace agirlik

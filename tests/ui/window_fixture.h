#pragma once
// The window as every window suite meets it. A suite derives from WindowFixture: before each
// of its tests the window is made, shown and active, and after it the window is gone (a suite
// that needs more before or after a test defines init() or cleanup() and calls these). Its
// controls (WindowControls, which a test that makes windows of its own, the storm, uses too)
// are reached by name, and a name the window lacks stops the test with the name, never as a
// null pointer later; a text is typed as a user types it, Turkish letters too; the result
// boxes are reached by panel and result; a worked example is put into its panel, or added to
// the quote (its panel filled, then F3); a key is pressed in a control, or where the focus is;
// the quote window and its table are reached, and a test that looks for them before there
// is one stops, saying so; the controls of the box F5 opens are reached by name too.
//   find<QComboBox>("stok1"), box("d2"), resultBox(2, 3) ("sonuc2_3"), results(2),
//   type(box("d1"), "12,5"), fill("D"), add("D"), press(box("d1"), Qt::Key_F6),
//   press(Qt::Key_Z, Qt::ControlModifier), quoteWindow(), quoteTable(),
//   weightBoxControls(box).weight

#include "example_in_window.h"
#include "find_control.h"
#include "form1.h"
#include "quote_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QStringList>
#include <QTableView>
#include <QTest>

#include <memory>
#include <string_view>

// A window's controls as the tests reach them; see the top of this file.
class WindowControls {
public:
    // Types each character as a key of its own, as a keyboard sends it: QTest::keyClicks
    // cannot type Turkish letters.
    static void type(QWidget* control, const QString& text)
    {
        for (const QChar c : text) {
            const auto key =
                c.unicode() < 128 ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, control, key, QString(c), Qt::NoModifier);
        }
    }

    // The name of the control with the keyboard focus; empty where none has it.
    static QString focusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        return findControl<T>(*m_window, name);
    }
    QLineEdit* box(const QString& name) const { return find<QLineEdit>(name); }
    QComboBox* list(const QString& name) const { return find<QComboBox>(name); }

    // The name of a panel's result box ("sonuc2_3"): 1 weight, 2 waste, 3 total, 4 cost.
    static QString resultName(int panel, int result)
    {
        return QStringLiteral("sonuc%1_%2").arg(panel).arg(result);
    }
    QLineEdit* resultBox(int panel, int result) const { return box(resultName(panel, result)); }
    // The panel's four results as its boxes show them, weight to cost.
    QStringList results(int panel) const
    {
        QStringList shown;
        for (int result = 1; result <= 4; ++result)
            shown << resultBox(panel, result)->text();
        return shown;
    }

    // A worked example (worked_examples.ini) put into its panel, as a user leaves it.
    void fill(std::string_view example) const { fillExample(*m_window, example); }
    // The same, then F3 in the panel's first box: the example added to the quote.
    void add(std::string_view example) const
    {
        fill(example);
        press(box(QStringLiteral("d%1").arg(
                  agirlik::panelNumber(agirlik::examples::example(example).shape))),
              Qt::Key_F3);
    }

    // A key pressed in the control, which takes the focus first as a user's click gives it.
    static void press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        control->setFocus();
        QTest::keyClick(control, key, modifiers);
    }
    // A key pressed where the focus is, in either window.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            qFatal("no control has the focus to press %s in",
                   qPrintable(QKeySequence(key | modifiers).toString()));
        QTest::keyClick(focus, key, modifiers);
    }

    // The quote window, once the first F3 or F6 has made it.
    agirlik::QuoteWindow* quoteWindow() const
    {
        agirlik::QuoteWindow* made = m_window->quoteWindow();
        if (!made)
            qFatal("no quote window: no F3 has added a line and no F6 has opened it");
        return made;
    }
    // Its table of the quote's lines (the view; its model holds the rows).
    QTableView* quoteTable() const
    {
        return findControl<QTableView>(*quoteWindow(), QStringLiteral("teklifSatirlari"));
    }

    // The controls of the box F5 opens (weight_box.h), by their names.
    struct WeightBoxControls {
        QLabel* bar;          // the bar as the panel has it
        QLineEdit* weight;    // the weight wanted
        QRadioButton* length; // find the length
        QRadioButton* count;  // find the count
        QLabel* answer;
    };
    static WeightBoxControls weightBoxControls(const QWidget& box)
    {
        return {findControl<QLabel>(box, QStringLiteral("cubuk")),
                findControl<QLineEdit>(box, QStringLiteral("agirlik")),
                findControl<QRadioButton>(box, QStringLiteral("uzunlukBul")),
                findControl<QRadioButton>(box, QStringLiteral("adetBul")),
                findControl<QLabel>(box, QStringLiteral("cevap"))};
    }

protected:
    void setWindow(const agirlik::Form1* window) { m_window = window; }

private:
    const agirlik::Form1* m_window = nullptr;
};

// The window of a suite's tests, made anew for each; see the top of this file.
class WindowFixture : public QObject, public WindowControls {
    Q_OBJECT

protected:
    agirlik::Form1& window() const { return *m_window; }

protected Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<agirlik::Form1>();
        setWindow(m_window.get());
        m_window->show();
        // On an X server with no window manager, none gives a shown window the keyboard.
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qFatal("the window did not become active");
    }
    void cleanup()
    {
        setWindow(nullptr);
        m_window.reset();
    }

private:
    std::unique_ptr<agirlik::Form1> m_window;
};

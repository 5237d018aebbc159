#pragma once
// Whether the window's texts fit their controls as the style draws them, in the fonts this
// platform gives: every entry of every list, and the widest usual contents of the text boxes.
// A text fits where its ink does (the space after its last letter may fall outside); one that
// does not is cut where it is drawn ("Demir Alaşım").

#include "find_control.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <iterator>

// The widest texts a desk usually sees in a box: a length, a price, and results of six
// figures before the decimal sign.
inline const QStringList kUsualBoxTexts{QStringLiteral("12345,678"), QStringLiteral("58.875,36"),
                                        QStringLiteral("39.250,243"),
                                        QStringLiteral("123.456,789")};

// The room a closed list gives the text of its entry: its text field less the pixel the label
// is drawn in from each side.
inline int listTextRoom(const QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    return list->style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
               .width() -
           2;
}

// The room a text box gives its text: its contents less its margins and the two pixels Qt's
// line edit keeps on each side.
inline int boxTextRoom(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box) -
                           box->textMargins();
    return contents.width() - 2 * 2;
}

// How far right of where it starts a text's ink reaches, in the widget's font.
inline int inkWidth(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().tightBoundingRect(text).right() + 1;
}

// A text that does not fit: the control, the text, its width, the room, the font drawn.
inline QString misfit(const QWidget* widget, const QString& text, int width, int room)
{
    const QFontInfo font(widget->font());
    return QStringLiteral("%1: \"%2\" %3 px in %4 px (%5 %6 px)")
        .arg(widget->objectName(), text)
        .arg(width)
        .arg(room)
        .arg(font.family())
        .arg(font.pixelSize());
}

// Every text that does not fit, with its width and the room it has; empty when all fit.
inline QStringList textsThatDoNotFit(const QWidget& window)
{
    QStringList cut;
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        const int room = listTextRoom(list);
        for (int i = 0; i < list->count(); ++i) {
            const int width = inkWidth(list, list->itemText(i));
            if (width > room)
                cut << misfit(list, list->itemText(i), width, room);
        }
    }
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        const int room = boxTextRoom(box);
        for (const QString& text : kUsualBoxTexts) {
            const int width = inkWidth(box, text);
            if (width > room)
                cut << misfit(box, text, width, room);
        }
    }
    return cut;
}

// The same for the quote window: every column head and cell of its table in its column, every
// button's text on its button, the grand total on its line.
inline QStringList quoteTextsThatDoNotFit(const QWidget& quoteWindow)
{
    QStringList cut;
    const auto fits = [&cut](const QWidget* widget, const QString& text, int room) {
        const int width = inkWidth(widget, text);
        if (width > room)
            cut << misfit(widget, text, width, room);
    };
    for (const QTableView* table : quoteWindow.findChildren<QTableView*>()) {
        const QHeaderView* heads = table->horizontalHeader();
        const int headMargin = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin);
        const int cellMargin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        const QAbstractItemModel* model = table->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            fits(heads, model->headerData(c, Qt::Horizontal).toString(),
                 heads->sectionSize(c) - headMargin);
            for (int r = 0; r < model->rowCount(); ++r)
                fits(table, model->index(r, c).data().toString(),
                     table->columnWidth(c) - cellMargin);
        }
    }
    for (const QAbstractButton* button : quoteWindow.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->width() < button->sizeHint().width())
            cut << misfit(button, button->text(), button->sizeHint().width(), button->width());
    for (const QLabel* label : quoteWindow.findChildren<QLabel*>())
        fits(label, label->text(), label->contentsRect().width());
    return cut;
}

// Lines of the largest figures a panel can show (a total and a cost just under the 10^15 at
// which the calculation refuses: "996.951.545.272.499,875"), one from each panel, each with
// its widest words (the widest grade and blade, a count of nine digits): the quote window's
// widest texts.
struct LargestLine {
    int panel;
    const char* size;
    const char* thickness; // the flat panel's alone
    const char* length;
    int unit; // the unit list's entry: 2 for M
    const char* count;
    const char* price;
};
inline constexpr LargestLine kLargestLines[] = {
    {1, "1128", "", "1000", 2, "127000000", "1"},
    {2, "1000", "", "1000", 2, "127000000", "1"},
    {3, "1075", "", "1000", 2, "127000000", "1"},
    {4, "1500", "1000", "666", 2, "127000000", "1"},
};

// Puts each largest line into its panel and adds it to the quote by F3.
inline void addLargestLines(const QWidget& window)
{
    for (const LargestLine& line : kLargestLines) {
        const auto name = [&line](const char* head) {
            return QString::fromLatin1(head) + QString::number(line.panel);
        };
        findControl<QLineEdit>(window, name("d"))->setText(QString::fromLatin1(line.size));
        if (line.panel == 4)
            findControl<QLineEdit>(window, "d5")->setText(QString::fromLatin1(line.thickness));
        findControl<QLineEdit>(window, name("miktar"))->setText(QString::fromLatin1(line.length));
        findControl<QComboBox>(window, name("birim"))->setCurrentIndex(line.unit);
        findControl<QLineEdit>(window, name("adet"))->setText(QString::fromLatin1(line.count));
        findControl<QLineEdit>(window, name("fiyat"))->setText(QString::fromLatin1(line.price));
        for (const char* list : {"stok", "testere"}) {
            // The widest entry of the list.
            auto* entries = findControl<QComboBox>(window, name(list));
            int widest = 0;
            for (int i = 1; i < entries->count(); ++i)
                if (entries->fontMetrics().horizontalAdvance(entries->itemText(i)) >
                    entries->fontMetrics().horizontalAdvance(entries->itemText(widest)))
                    widest = i;
            entries->setCurrentIndex(widest);
        }
        WindowControls::press(findControl<QLineEdit>(window, name("d")), Qt::Key_F3);
    }
}

// The largest lines added (addLargestLines), then the quote window's texts that do not fit
// (quoteTextsThatDoNotFit) as it opens, and again with the window narrowed to 400 px, where
// its table must scroll instead of cutting a text; a line not added, or no window shown, is
// named too. Empty when every line was added and every text is whole at both widths.
inline QStringList largestLinesCut(const agirlik::Form1& window)
{
    addLargestLines(window);
    QStringList cut;
    if (window.quote().size() != std::size(kLargestLines))
        cut << QStringLiteral("%1 of the %2 largest lines added")
                   .arg(window.quote().size())
                   .arg(std::size(kLargestLines));
    QWidget* quoteWindow = window.quoteWindow();
    if (!quoteWindow || !quoteWindow->isVisible())
        return cut << QStringLiteral("no quote window shown");
    cut << quoteTextsThatDoNotFit(*quoteWindow);
    quoteWindow->resize(400, quoteWindow->height());
    cut << quoteTextsThatDoNotFit(*quoteWindow);
    const QTableView* table = findControl<QTableView>(*quoteWindow, "teklifSatirlari");
    if (!QTest::qWaitFor([table] { return table->horizontalScrollBar()->maximum() > 0; }))
        cut << QStringLiteral("the table narrowed to 400 px does not scroll");
    return cut;
}

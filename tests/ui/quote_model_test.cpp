// The quote's model: each change of the quote reaches the views as the rows it touches (a row
// added, removed, brought back, moved or changed; lines brought in as one block; a reset only
// for a clear), its rows always what Qt's
// model checker expects, its cells the lines' texts, words on the left and figures on the right.

#include "quote_model.h"
#include "worked_examples.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

using agirlik::QuoteLines;
using agirlik::QuoteModel;
using agirlik::examples::calculation;

// The first cell of each row: the bars in the quote's order.
QStringList bars(const QuoteModel& model)
{
    // Read through the model's own data(), as a view would, so a row whose cell is stale or
    // misplaced shows up here even when the signals were right.
    QStringList shown;
    for (int r = 0; r < model.rowCount(); ++r)
        shown << model.index(r, 0).data().toString();
    return shown;
}

// What the views were told: "inserted 1-1", "removed 0-0", "moved 2 before 0", "reset".
class Told : public QObject {
public:
    // Hears only what happens after it is built. With this as each connection's context, the
    // connections end with the listener. The lambdas need no slots, so the class does without
    // Q_OBJECT.
    explicit Told(QuoteModel& model)
    {
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    told << QStringLiteral("inserted %1-%2").arg(first).arg(last);
                });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) {
                    told << QStringLiteral("removed %1-%2").arg(first).arg(last);
                });
        // The destination is Qt's: the row to land before, numbered as the rows stood before the
        // move. The row's end and both parents are dropped, since one row moves at a time in a
        // flat table.
        connect(&model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex&, int first, int, const QModelIndex&, int before) {
                    told << QStringLiteral("moved %1 before %2").arg(first).arg(before);
                });
        connect(&model, &QAbstractItemModel::modelReset, this,
                [this] { told << QStringLiteral("reset"); });
        // A changed line is one row, every column of it.
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& top, const QModelIndex& bottom) {
                    told << QStringLiteral("changed %1-%2, columns %3-%4")
                                .arg(top.row())
                                .arg(bottom.row())
                                .arg(top.column())
                                .arg(bottom.column());
                });
    }
    // In the order heard, so a test compares the number and sequence of signals too.
    QStringList told;
};

} // namespace

class QuoteModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The change column is the number of a case in the test's switch: a row added here needs its
    // case there.
    void each_change_tells_the_views_its_rows_data()
    {
        // The quote starts as A, D, B; one change; what the views hear, and the bars after.
        QTest::addColumn<int>("change");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QStringList>("after");
        // The first cells of D and B, then of C, which is not in the quote at the start; cells are
        // matched by their exact text.
        const QString a = "Yuvarlak 10 mm", d = "Kare 100 mm", b = "Lama 50 × 10 mm",
                      c = "Yuvarlak 20 mm";
        QTest::newRow("a new bar: a row at the end")
            << 0 << QStringList{"inserted 3-3"} << QStringList{a, d, b, c};
        QTest::newRow("a bar already there: nothing") << 1 << QStringList{} << QStringList{a, d, b};
        QTest::newRow("a line removed: its row")
            << 2 << QStringList{"removed 1-1"} << QStringList{a, b};
        QTest::newRow("brought back: its row at its place")
            << 3 << QStringList{"removed 1-1", "inserted 1-1"} << QStringList{a, d, b};
        QTest::newRow("moved up: the row before the one above")
            << 4 << QStringList{"moved 1 before 0"} << QStringList{d, a, b};
        // Before 3, not 2: row 1 already stands before row 2, so going below it means landing
        // before the row after it.
        QTest::newRow("moved down: the row after the one below")
            << 5 << QStringList{"moved 1 before 3"} << QStringList{a, b, d};
        QTest::newRow("past the ends: nothing") << 6 << QStringList{} << QStringList{a, d, b};
        QTest::newRow("cleared: a reset") << 7 << QStringList{"reset"} << QStringList{};
        // All eight columns, 0 to 7; a column added to the model changes this text.
        const QString whole = "changed 0-0, columns 0-7";
        QTest::newRow("a line changed in place: its row's cells")
            << 8 << QStringList{whole} << QStringList{a, d, b};
        QTest::newRow("a change taken back: its row's cells again")
            << 9 << QStringList{whole, whole} << QStringList{a, d, b};
        QTest::newRow("a change to another line's bar: nothing")
            << 10 << QStringList{} << QStringList{a, d, b};
        // Of C, D, E and C again, D is in the quote and the second C repeats the first. Two rows
        // remain, 3 and 4, told in one signal.
        QTest::newRow("lines brought in: one block of rows, none held twice")
            << 11 << QStringList{"inserted 3-4"} << QStringList{a, d, b, c, "Altıgen 20 mm"};
    }
    void each_change_tells_the_views_its_rows()
    {
        QFETCH(int, change);
        QFETCH(QStringList, told);
        QFETCH(QStringList, after);
        QuoteModel model(nullptr);
        // Attached while the model is empty, so the three adds below are checked as well. It
        // reports through Qt Test, so a broken model rule fails the running test. Declared after
        // the model, it is destroyed before it.
        const QAbstractItemModelTester checker(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const char* name : {"A", "D", "B"})
            model.add(calculation(name));
        // Built after the three adds, which would otherwise head every list as insertions.
        Told heard(model);
        switch (change) {
        case 0: QVERIFY(model.add(calculation("C")).added); break;
        case 1: QCOMPARE(model.add(calculation("D")).line, std::size_t{1}); break;
        case 2: QVERIFY(model.remove(1)); break;
        case 3:
            model.remove(1);
            // The line it concerns, and true as a removed line returns; taking back a change in
            // case 9 gives false.
            QCOMPARE(model.undo(), (QuoteLines::Undo{1, true}));
            break;
        case 4: QCOMPARE(model.move(1, -1), 0); break;
        case 5: QCOMPARE(model.move(1, +1), 2); break;
        case 6:
            QVERIFY(!model.move(0, -1));
            QVERIFY(!model.move(2, +1));
            QVERIFY(!model.remove(3));
            // The three adds above leave nothing to undo, and neither do the refused moves and
            // removal.
            QVERIFY(!model.undo());
            break;
        case 7: model.clear(); break;
        case 8:
            QVERIFY(model.change(0, calculation("A20")));
            QCOMPARE(model.index(0, agirlik::quoteColumn(agirlik::LineColumn::LengthAndCount))
                         .data()
                         .toString(),
                     QString("1000 mm × 20 adet"));
            break;
        case 9:
            model.change(0, calculation("A20"));
            QCOMPARE(model.undo(), (QuoteLines::Undo{0, false}));
            QCOMPARE(model.index(0, agirlik::quoteColumn(agirlik::LineColumn::LengthAndCount))
                         .data()
                         .toString(),
                     QString("1000 mm × 1 adet"));
            break;
        case 10: QVERIFY(!model.change(0, calculation("B"))); break;
        case 11: {
            const std::vector<agirlik::Calculation> coming{calculation("C"), calculation("D"),
                                                           calculation("E"), calculation("C")};
            // Two entries for the two not added, D and the second C.
            QCOMPARE(model.addAll(coming), (std::vector<std::size_t>{1, 3}));
            break;
        }
        }
        // An extra signal fails as surely as a missing one, which is what the rows expecting
        // nothing rely on.
        QCOMPARE(heard.told, told);
        QCOMPARE(bars(model), after);
        // The row count must follow the lines themselves, after a reset or refusal too.
        QCOMPARE(model.rowCount(), static_cast<int>(model.lines().size()));
    }

    void its_cells_are_the_lines_words_left_and_figures_right()
    {
        QuoteModel model(nullptr);
        model.add(calculation("D"));
        model.add(calculation("C")); // whole bars: no blade, no cost
        QStringList heads, rowD, rowC;
        for (int c = 0; c < model.columnCount(); ++c) {
            heads << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            rowD << model.index(0, c).data().toString();
            rowC << model.index(1, c).data().toString();
            // Without an alignment the value would be zero, neither left nor right, and fail. The
            // mask leaves out the vertical part.
            const auto alignment =
                model.index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
            // The figures from Miktarı on.
            QCOMPARE(alignment & Qt::AlignHorizontal_Mask, c >= 4 ? Qt::AlignRight : Qt::AlignLeft);
        }
        QCOMPARE(heads, QStringList({"Şekil ve ölçü", "Stok Kodu", "Miktar × Adet", "Testere Ebadı",
                                     "Miktarı (kg)", "Firesi (kg)", "Toplam (kg)", "Tutarı"}));
        // The total is the two weights before it: 39.250,000 + 0,243 = 39.250,243, with a dot for
        // thousands and a comma for decimals.
        QCOMPARE(rowD,
                 QStringList({"Kare 100 mm", "Demir Alaşımları", "250 m × 2 adet", "27 x 0.9 mm",
                              "39.250,000", "0,243", "39.250,243", "58.875,36"}));
        // A missing blade or cost is an empty cell, while the waste of nothing is still a figure,
        // 0,000, so the total equals the weight.
        QCOMPARE(rowC, QStringList({"Yuvarlak 20 mm", "Demir Alaşımları", "2 boy", "", "29,593",
                                    "0,000", "29,593", ""}));
        // Row headers count from 1: section 1 is the second line.
        QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QString("2"));
    }
};

QTEST_MAIN(QuoteModelTest)
#include "quote_model_test.moc"

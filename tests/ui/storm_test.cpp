// Tens of thousands of random but seeded events on the real window: typed characters of every
// kind, F1 with modifiers, Tab, arrows, clicks on the pictures, the banner and the boxes, list
// changes by keyboard and mouse, pastes from the clipboard, Ctrl with letters. After every
// event the window must hold to its rules; on a failure the test prints the seed and the
// shortest list of events that still fails.
//
// STORM_SEED=n and STORM_EVENTS=n in the environment replay one seed.

#include "form1.h"
#include "hesapla.h"
#include "inputs.h"
#include "test_platform.h"
#include "url_catcher.h"
#include "modal_boxes.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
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
    Control
};

struct Event {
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
    case Kind::Key: return QStringLiteral("key %1").arg(QKeySequence(e.key).toString());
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
    }
    return {};
}

class Generator {
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    Event next()
    {
        const int roll = pick(100);
        if (roll < 30)
            return {Kind::Type, 0, 0, typedCharacter()};
        if (roll < 42)
            return {Kind::Fill, 0, 0, typedNumber()};
        if (roll < 45)
            return {Kind::Clear};
        if (roll < 55) {
            static const int keys[] = {
                Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right,   Qt::Key_Up,
                Qt::Key_Down,   Qt::Key_Home,    Qt::Key_End,  Qt::Key_Delete,  Qt::Key_Backspace,
                Qt::Key_Return, Qt::Key_Escape,  Qt::Key_F2,   Qt::Key_PageDown};
            return {Kind::Key, keys[pick(std::size(keys))]};
        }
        if (roll < 63) {
            static const int mods[] = {
                0, 0, 0, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
            return {Kind::F1, Qt::Key_F1, mods[pick(std::size(mods))]};
        }
        if (roll < 68)
            return {Kind::ClickPicture, 1 + pick(4)};
        if (roll < 69)
            return {Kind::ClickLabel};
        if (roll < 80) {
            if (pick(4) == 0) {
                const int panel = 1 + pick(4); // drawn before the result, as the seeds were
                const int result = 1 + pick(4);
                return {Kind::ClickBox, 0, 0, WindowControls::resultName(panel, result)};
            }
            return {Kind::ClickBox, 0, 0, kTextBoxes[pick(kTextBoxes.size())]};
        }
        if (roll < 88) {
            const QString name = kLists[pick(kLists.size())];
            return {Kind::ListByWheel, 0, 0, name,
                    pick(name.startsWith("stok")    ? kMaterials.size()
                         : name.startsWith("birim") ? kUnits.size()
                                                    : kBlades.size())};
        }
        if (roll < 93)
            return {Kind::Paste, 0, 0, pastedText()};
        static const char letters[] = {'V', 'C', 'X', 'Z', 'A', 'Y'};
        return {Kind::Control, letters[pick(std::size(letters))]};
    }

private:
    int pick(std::size_t n) { return static_cast<int>(m_random() % n); }

    QString typedCharacter()
    {
        static const QString classes[] = {
            "0123456789",   "0123456789", ",",       ".", "-+", "abcdefghijklmnopqrstuvwxyz",
            "ışğüöçİŞĞÜÖÇ", " ",          "e*/()%$",
        };
        const QString& set = classes[pick(std::size(classes))];
        return set.mid(pick(set.size()), 1);
    }

    QString typedNumber()
    {
        static const QString numbers[] = {"1",   "7", "10",  "12,5", "250", "2,5", "1000",     ",5",
                                          "007", "0", "100", "3,75", "1,",  "50",  "12345,678"};
        return numbers[pick(std::size(numbers))];
    }

    QString pastedText()
    {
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
    int step;
    QString message;
};

// Plays events on a new window and checks the rules after each; the first broken rule.
class Player : public WindowControls {
public:
    Player()
    {
        setWindow(&m_form);
        m_form.show();
        if (!QTest::qWaitForWindowActive(&m_form))
            qFatal("the window did not become active");
    }
    struct Counts {
        int calculations = 0, warnings = 0, unitChanges = 0;
    } counts;

    std::optional<Failure> play(const QList<Event>& events)
    {
        for (int i = 0; i < events.size(); ++i) {
            if (std::optional<QString> broken = step(events[i]))
                return Failure{i, *broken};
        }
        return std::nullopt;
    }

private:
    QString result(int panel, int line) const { return resultBox(panel, line)->text(); }

    // What hesapla gives for the panel as it stands: read here from the controls by name,
    // through the panel's table of inputs, not through the window's own reading.
    Outcome expected(int panel) const
    {
        const auto shape = static_cast<Shape>(panel);
        PanelTexts texts;
        for (const auto& [row, name] : inputsOfPanel(placesOf(shape))) {
            if (row->isList)
                texts.*row->position = static_cast<std::int16_t>(list(name)->currentIndex());
            else
                texts.*row->text = box(name)->text().toStdString();
        }
        return hesapla(shape, texts);
    }

    std::optional<QString> step(const Event& e)
    {
        const std::array<QStringList, 5> before = allResults();
        QWidget* focus = QApplication::focusWidget();
        const QString focusName = focus ? focus->objectName() : QString();
        int calculated = 0; // the panel this event calculates
        if (e.kind == Kind::F1 && kInputsInTabOrder.contains(focusName))
            calculated = panelOf(focusName);
        if (e.kind == Kind::ClickPicture)
            calculated = e.key;
        const std::optional<Outcome> expect =
            calculated ? std::optional(expected(calculated)) : std::nullopt;
        const int labelClicks = m_labelClicks;

        apply(e, focus);
        QCoreApplication::processEvents(); // as the event loop would before the next event

        // Each rule by name, so that a failure says which one broke.
        const auto broke = [](const char* rule, const QString& how) {
            return QStringLiteral("rule \"%1\" broke: %2").arg(QLatin1String(rule), how);
        };
        if (auto how = resultsChangeOnlyByCalculation(before, calculated, expect))
            return broke("results change only by a calculation of their panel", *how);
        if (auto how = aWarningForEachStoppedCalculation(calculated, expect))
            return broke("one warning for each calculation that stops", *how);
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
            QStringList want = before[p];
            if (p == calculated && expect->results) {
                want[0] = QString::fromStdString(expect->results->weight);
                want[1] = QString::fromStdString(expect->results->waste);
                want[2] = QString::fromStdString(expect->results->total);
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
                                                             const std::optional<Outcome>& expect)
    {
        const int warnings = expect && expect->warning ? 1 : 0;
        counts.calculations += calculated ? 1 : 0;
        counts.warnings += warnings;
        if (m_watcher.boxes.size() != m_warnings + warnings)
            return QStringLiteral("%1 warning boxes, expected %2")
                .arg(m_watcher.boxes.size() - m_warnings)
                .arg(warnings);
        m_warnings = static_cast<int>(m_watcher.boxes.size());
        return std::nullopt;
    }

    // BOY: count "1" and disabled, blade list disabled, exactly while it is chosen.
    std::optional<QString> unitRuleHolds()
    {
        for (int p = 1; p <= 4; ++p) {
            const QString n = QString::number(p);
            const bool boy = list("birim" + n)->currentIndex() == kUnitBoy;
            counts.unitChanges += boy != m_boy[p] ? 1 : 0;
            m_boy[p] = boy;
            QLineEdit* count = box("adet" + n);
            const bool countOk =
                boy ? !count->isEnabled() && count->text() == "1" : count->isEnabled();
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
            if (m_pastedInto.contains(name))
                continue;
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
        if (focus && kInputsInTabOrder.contains(focusName) &&
            (!now || !kInputsInTabOrder.contains(now->objectName())))
            return QStringLiteral("Tab from %1 went to %2")
                .arg(focusName, now ? now->objectName() : "nothing");
        return std::nullopt;
    }

    std::optional<QString> onlyTheBannerOpensTheSite(const Event& e, int labelClicks)
    {
        const int clicks = labelClicks + (e.kind == Kind::ClickLabel ? 1 : 0);
        if (m_urls.opened != QList<QUrl>(clicks, kMakerSite))
            return QStringLiteral("a web address opened other than by one click on the banner");
        m_labelClicks = clicks;
        return std::nullopt;
    }

    void apply(const Event& e, QWidget* focus)
    {
        QWidget* target = focus ? focus : &m_form;
        switch (e.kind) {
        case Kind::Fill:
            QTest::keyClick(target, Qt::Key_End);
            QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
            [[fallthrough]];
        case Kind::Type: type(target, e.text); break;
        case Kind::Clear:
            QTest::keyClick(target, Qt::Key_End);
            QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClick(target, Qt::Key_Backspace);
            break;
        case Kind::Key: QTest::keyClick(target, static_cast<Qt::Key>(e.key)); break;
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
        }
    }

    UrlCatcher m_urls;
    ModalBoxes m_watcher{0, ModalBoxes::OnUnexpected::Keep};
    Form1 m_form;
    int m_warnings = 0;
    int m_labelClicks = 0;
    QSet<QString> m_pastedInto;
    std::array<bool, 5> m_boy{};
};

} // namespace

class StormTest : public QObject {
    Q_OBJECT

    static std::optional<Failure> replay(const QList<Event>& events,
                                         Player::Counts* counts = nullptr)
    {
        Player player;
        std::optional<Failure> failure = player.play(events);
        if (counts)
            *counts = player.counts;
        return failure;
    }

    // Removes what the failure does not need: halves, then quarters ... of the event list.
    static QList<Event> shrink(QList<Event> events)
    {
        for (qsizetype chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
            for (qsizetype start = 0; start < events.size();) {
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
        QVERIFY2(childProcesses().isEmpty(),
                 qPrintable("the window started a process: " + childProcesses().join(", ")));
        if (!failure)
            return;
        QList<Event> shortest = shrink(events.mid(0, failure->step + 1));
        const std::optional<Failure> last = replay(shortest);
        QString report =
            QStringLiteral("seed %1, event %2 (%3): %4\nshortest failing list (%5 events):\n")
                .arg(seed)
                .arg(failure->step)
                .arg(describe(events[failure->step]), failure->message)
                .arg(shortest.size());
        for (const Event& e : shortest)
            report += "  " + describe(e) + "\n";
        if (last)
            report += "which fails with: " + last->message;
        QFAIL(qPrintable(report));
    }
};

QTEST_MAIN(StormTest)
#include "storm_test.moc"

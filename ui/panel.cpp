/*
 * Builds one panel's controls on the window from the rows of kPanelInputs and ties them to a
 * calculation. The constructor makes the inputs, the picture button and the result boxes, fills
 * the lists and only then connects the unit rule. A click on the picture runs calculate(), which
 * collects the controls' contents through texts(), hands them to hesapla, and then writes the
 * result boxes, warns, or does both. Key presses in the inputs pass through eventFilter first. The
 * inputs sit in an array indexed by Input, with null where the panel lacks one.
 */
#include "panel.h"

#include "accessibility/accessibility.h"
#include "catalogues.h"
#include "core_text.h"
#include "input_controls.h"
#include "keys.h"
#include "picture_button.h"
#include "result_box.h"
#include "warning.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>

namespace agirlik {
namespace {

QRect place(const layout::Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

// What a screen reader says for a control: its panel's title and the words painted at it,
// "Yuvarlak, Stok Kodu", "Kare, Toplam (Kg)".
QString spoken(std::string_view title, std::string_view head, bool kilograms = false)
{
    QString name = fromCore(title) + QStringLiteral(", ") + fromCore(head);
    if (kilograms)
        name += QStringLiteral(" (") + fromCore(kKilogramWord) + QStringLiteral(")");
    return name;
}

template <std::size_t N>
void fill(QComboBox* list, const std::array<std::string_view, N>& entries, int chosen)
{
    // Adding to an empty combo box makes the first entry current, and an index can only be chosen
    // once its entry exists, so `chosen` is set after the loop.
    for (std::string_view entry : entries)
        list->addItem(fromCore(entry));
    list->setCurrentIndex(chosen);
}

} // namespace

// The window is the panel's QObject parent and so deletes it. `places` is kept by reference and
// must outlive the panel; the look is copied, but its style is still only a pointer.
Panel::Panel(const layout::PanelLayout& places, const PanelLook& look, QWidget* window)
    : QObject(window), m_layout(places), m_look(look), m_window(window)
{
    const QString n = QString::number(number());
    Controls& c = m_controls;
    const std::string_view title = shapeRow(places.shape).title;
    for (const PanelInput& row : kPanelInputs) {
        // A skipped input keeps its null slot, which inputs() and texts() test for.
        if (!hasInput(places, row))
            continue;
        const QString name = QString::fromStdString(inputName(places, row));
        const QString spokenName = spoken(title, inputHead(places, row));
        // The cast gives both branches one type, as a list pointer and a box pointer do not
        // convert to each other. The rectangle is read through the row's member pointer.
        c.inputs[index(row.input)] =
            row.isList ? static_cast<QWidget*>(addList(places.*row.place, name, spokenName))
                       : addBox(places.*row.place, name, row.filter, spokenName);
    }
    box(Input::Adet)->setText(QStringLiteral("1"));

    c.image = new PictureButton(window);
    c.image->setObjectName(QStringLiteral("Image") + n);
    c.image->setPicture(QStringLiteral("hesapla.jpg"));
    c.image->setAccessibleName(QStringLiteral("Hesapla, ") + fromCore(title));
    c.image->setGeometry(place(places.image));
    // The lambda drops the signal's bool and calls calculate() with its default, so results from a
    // click are announced.
    connect(c.image, &QAbstractButton::clicked, this, [this] { calculate(); });

    // Result boxes skip addBox, so they get no character filter and their keys are not reported by
    // keyDown. Names count from 1: on panel 2, i = 0 makes sonuc2_1. The first three are spoken
    // with the kilogram word, the cost (i = 3) without it.
    for (std::size_t i = 0; i < c.sonuc.size(); ++i)
        c.sonuc[i] = setUpBox(new ResultBox(window), places.sonuc[i],
                              QStringLiteral("sonuc%1_%2").arg(n).arg(i + 1),
                              spoken(title, kResultNames[i], i < 3));

    fill(list(Input::Stok), kMaterials, kDefaultMaterial);
    fill(list(Input::Birim), kUnits, kDefaultUnit);
    fill(list(Input::Testere), kBlades, kDefaultBlade);
    // The rule is connected once the lists are filled, so filling them runs it at no half-made
    // moment, and is then applied to the start state, whatever the first unit is.
    connect(list(Input::Birim), &QComboBox::currentIndexChanged, this, &Panel::applyUnitRule);
    applyUnitRule();
}

QLineEdit* Panel::setUpBox(QLineEdit* box, const layout::Rect& r, const QString& name,
                           const QString& spokenName)
{
    box->setObjectName(name);
    box->setAccessibleName(spokenName);
    box->setGeometry(place(r));
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(m_look.boxFont);
    return box;
}

QLineEdit* Panel::addBox(const layout::Rect& r, const QString& name, CharFilter filter,
                         const QString& spokenName)
{
    auto* box = new InputBox(m_window);
    setUpBox(box, r, name, spokenName);
    // Only typed keys reach the filter: no input method composes text into these boxes.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->installEventFilter(this);
    // Keyed by the box's address, which eventFilter receives as `watched`. Lists are not entered
    // here, so their keys are reported but never dropped.
    m_filters.insert(box, filter);
    return box;
}

QComboBox* Panel::addList(const layout::Rect& r, const QString& name, const QString& spokenName)
{
    auto* list = new DropDownList(m_window);
    list->setObjectName(name);
    list->setAccessibleName(spokenName);
    list->setGeometry(place(r));
    list->setEditable(false);
    list->setFont(m_look.listFont);
    // setStyle takes no ownership: the style must live as long as the list uses it.
    list->setStyle(m_look.listStyle);
    // StrongFocus takes the focus by Tab and by click, but not by the mouse wheel.
    list->setFocusPolicy(Qt::StrongFocus);
    list->installEventFilter(this);
    return list;
}

// Follows the table's order, which is therefore the tab order. Without a thickness the d5 slot is
// null and passed over, leaving 7 of the 8 inputs.
QList<QWidget*> Panel::inputs() const
{
    QList<QWidget*> order;
    for (const PanelInput& row : kPanelInputs)
        if (QWidget* input = m_controls.inputs[index(row.input)])
            order.append(input);
    return order;
}

// The cast is unchecked: ask only for inputs whose row is not a list, and expect null for d5 on a
// panel without it.
QLineEdit* Panel::box(Input input) const
{
    return static_cast<QLineEdit*>(m_controls.inputs[index(input)]);
}

// Unchecked as well: only Stok, Birim and Testere are lists.
QComboBox* Panel::list(Input input) const
{
    return static_cast<QComboBox*>(m_controls.inputs[index(input)]);
}

bool Panel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Sent before the filter decides, so a key that is then dropped is still reported. Returning
    // true below keeps the key from reaching the control.
    Q_EMIT keyDown(keyCode(*key), number());
    const auto filter = m_filters.constFind(watched);
    return filter != m_filters.constEnd() && dropsKey(*filter, *key);
}

// Leaving BOY enables the two controls again but does not bring back the earlier count: 5 becomes
// 1 under BOY and stays 1 afterwards.
void Panel::applyUnitRule()
{
    const bool boy = list(Input::Birim)->currentIndex() == kUnitBoy;
    if (boy)
        box(Input::Adet)->setText(QStringLiteral("1"));
    box(Input::Adet)->setEnabled(!boy);
    list(Input::Testere)->setEnabled(!boy);
}

QWidget* Panel::input(Field field) const
{
    for (const PanelInput& row : kPanelInputs)
        for (Field leadsHere : row.warnings)
            if (field != Field::None && leadsHere == field)
                return m_controls.inputs[index(row.input)];
    return nullptr;
}

// Reads disabled controls too, so under BOY the count of 1 and the blade's position still reach
// the calculation. An input the panel lacks leaves its member at the default.
PanelTexts Panel::texts() const
{
    PanelTexts texts;
    for (const PanelInput& row : kPanelInputs) {
        const QWidget* control = m_controls.inputs[index(row.input)];
        if (!control)
            continue;
        if (row.isList)
            texts.*row.position =
                static_cast<std::int16_t>(static_cast<const QComboBox*>(control)->currentIndex());
        else
            texts.*row.text = static_cast<const QLineEdit*>(control)->text().toStdString();
    }
    return texts;
}

void Panel::writeAnswer(Sought sought, const QString& text)
{
    // setText passes by the key filter, which sees key presses only, so the text must already suit
    // the box.
    box(sought == Sought::Length ? Input::Miktar : Input::Adet)->setText(text);
}

// Results and a warning can come together. The results are then shown and kept first, nothing is
// announced, the warning follows, and the return value is still false.
bool Panel::calculate(Results told)
{
    const PanelTexts texts = this->texts();
    const Outcome outcome = hesapla(shape(), texts);
    if (const auto& results = outcome.results) {
        const Controls& c = m_controls;
        c.sonuc[0]->setText(fromCore(results->weight));
        c.sonuc[1]->setText(fromCore(results->waste));
        c.sonuc[2]->setText(fromCore(results->total));
        if (results->cost)
            c.sonuc[3]->setText(fromCore(*results->cost));
        // Keeps the texts read at the start with the results they gave, so later typing in the
        // inputs does not alter the pair.
        m_last = Calculation{shape(), texts, *results};
        if (!outcome.warning && told == Results::Announced)
            announce(fromCore(resultsSentence(*results, kKilogramWord)));
    }
    if (const auto& warning = outcome.warning) {
        warn(m_window, fromCore(warning->text));
        // Then to the input the warning is about.
        if (QWidget* target = input(warning->field))
            target->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return outcome.results.has_value();
}

} // namespace agirlik

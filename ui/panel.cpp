#include "panel.h"

#include "accessibility.h"
#include "catalogues.h"
#include "core_text.h"
#include "input_controls.h"
#include "picture_button.h"
#include "result_box.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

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
        name += QStringLiteral(" (") + fromCore(layout::kKilograms) + QStringLiteral(")");
    return name;
}

// The results as a screen reader says them, in the painted words: "Miktarı 2,466 Kg, Firesi
// 0,004 Kg, Toplam 2,470 Kg, Tutarı 12,35".
QString spoken(const PanelResults& results)
{
    const QString kg = QStringLiteral(" ") + fromCore(layout::kKilograms);
    const std::array<const std::string*, 3> kilograms{&results.weight, &results.waste,
                                                      &results.total};
    QStringList parts;
    for (std::size_t i = 0; i < kilograms.size(); ++i)
        parts << fromCore(layout::kResultWords[i]) + QStringLiteral(" ") + fromCore(*kilograms[i]) +
                     kg;
    if (results.cost)
        parts << fromCore(layout::kResultWords[3]) + QStringLiteral(" ") + fromCore(*results.cost);
    return parts.join(QStringLiteral(", "));
}

template <std::size_t N>
void fill(QComboBox* list, const std::array<std::string_view, N>& entries, int chosen)
{
    for (std::string_view entry : entries)
        list->addItem(fromCore(entry));
    list->setCurrentIndex(chosen);
}

} // namespace

Panel::Panel(const layout::PanelLayout& places, const PanelLook& look, QWidget* window)
    : QObject(window), m_layout(places), m_look(look), m_window(window)
{
    const QString n = QString::number(number());
    Controls& c = m_controls;
    const std::string_view title = places.title;
    c.stok = addList(places.stok, QStringLiteral("stok") + n, spoken(title, layout::kHeadMaterial));
    c.size = addBox(places.size, QStringLiteral("d") + n, CharFilter::Decimal,
                    spoken(title, places.sizeHead));
    if (shape() == Shape::Flat)
        c.thickness = addBox(places.thickness, QStringLiteral("d5"), CharFilter::Decimal,
                             spoken(title, places.thicknessHead));
    c.miktar = addBox(places.miktar, QStringLiteral("miktar") + n, CharFilter::Decimal,
                      spoken(title, layout::kHeadLength));
    c.birim = addList(places.birim, QStringLiteral("birim") + n, spoken(title, layout::kHeadUnit));
    c.fiyat = addBox(places.fiyat, QStringLiteral("fiyat") + n, CharFilter::Decimal,
                     spoken(title, layout::kHeadPrice));
    c.testere =
        addList(places.testere, QStringLiteral("testere") + n, spoken(title, layout::kHeadBlade));
    c.adet = addBox(places.adet, QStringLiteral("adet") + n, CharFilter::WholeNumber,
                    spoken(title, layout::kHeadCount));
    c.adet->setText(QStringLiteral("1"));

    c.image = new PictureButton(window);
    c.image->setObjectName(QStringLiteral("Image") + n);
    c.image->setPicture(QStringLiteral("hesapla.jpg"));
    c.image->setAccessibleName(QStringLiteral("Hesapla, ") + fromCore(title));
    c.image->setGeometry(place(places.image));
    connect(c.image, &QAbstractButton::clicked, this, &Panel::calculate);

    for (std::size_t i = 0; i < c.sonuc.size(); ++i)
        c.sonuc[i] = setUpBox(new ResultBox(window), places.sonuc[i],
                              QStringLiteral("sonuc%1_%2").arg(n).arg(i + 1),
                              spoken(title, layout::kResultWords[i], i < 3));

    fill(c.stok, kMaterials, kDefaultMaterial);
    fill(c.birim, kUnits, kDefaultUnit);
    fill(c.testere, kBlades, kDefaultBlade);
    // The rule is connected once the lists are filled, so filling them runs it at no half-made
    // moment, and is then applied to the start state, whatever the first unit is.
    connect(c.birim, &QComboBox::currentIndexChanged, this, &Panel::applyUnitRule);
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
    speakAsBox(box);
    setUpBox(box, r, name, spokenName);
    // Only typed keys reach the filter: no input method composes text into these boxes.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->installEventFilter(this);
    m_filters.insert(box, filter);
    return box;
}

QComboBox* Panel::addList(const layout::Rect& r, const QString& name, const QString& spokenName)
{
    auto* list = new DropDownList(m_window);
    speakAsList(list);
    list->setObjectName(name);
    list->setAccessibleName(spokenName);
    list->setGeometry(place(r));
    list->setEditable(false);
    list->setFont(m_look.listFont);
    list->setStyle(m_look.listStyle);
    list->setFocusPolicy(Qt::StrongFocus);
    list->installEventFilter(this);
    return list;
}

QList<QWidget*> Panel::inputs() const
{
    const Controls& c = m_controls;
    QList<QWidget*> order{c.stok, c.size};
    if (c.thickness)
        order.append(c.thickness);
    order.append({c.miktar, c.birim, c.fiyat, c.testere, c.adet});
    return order;
}

bool Panel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    Q_EMIT keyDown(keyCode(*key), number());
    const auto filter = m_filters.constFind(watched);
    return filter != m_filters.constEnd() && dropsKey(*filter, *key);
}

void Panel::applyUnitRule()
{
    const Controls& c = m_controls;
    if (c.birim->currentIndex() == kUnitBoy) {
        c.adet->setEnabled(false);
        c.adet->setText(QStringLiteral("1"));
        c.testere->setEnabled(false);
    } else {
        c.adet->setEnabled(true);
        c.testere->setEnabled(true);
    }
}

QWidget* Panel::input(Field field) const
{
    const Controls& c = m_controls;
    switch (field) {
    case Field::Size:
    case Field::Width: return c.size;
    case Field::Thickness: return c.thickness;
    case Field::Length: return c.miktar;
    case Field::Count: return c.adet;
    case Field::Price: return c.fiyat;
    case Field::None: break;
    }
    return nullptr;
}

void Panel::calculate()
{
    const Controls& c = m_controls;
    // The texts live here while hesapla looks at them.
    const std::string size = c.size->text().toStdString();
    const std::string thickness = c.thickness ? c.thickness->text().toStdString() : std::string();
    const std::string length = c.miktar->text().toStdString();
    const std::string price = c.fiyat->text().toStdString();
    const std::string count = c.adet->text().toStdString();

    PanelInputs in;
    in.material = static_cast<MaterialIndex>(c.stok->currentIndex());
    in.unit = static_cast<UnitIndex>(c.birim->currentIndex());
    in.blade = static_cast<BladeIndex>(c.testere->currentIndex());
    (shape() == Shape::Flat ? in.width : in.size) = size;
    in.thickness = thickness;
    in.length = length;
    in.price = price;
    in.count = count;

    const Outcome outcome = hesapla(shape(), in);
    if (const auto& results = outcome.results) {
        c.sonuc[0]->setText(fromCore(results->weight));
        c.sonuc[1]->setText(fromCore(results->waste));
        c.sonuc[2]->setText(fromCore(results->total));
        if (results->cost)
            c.sonuc[3]->setText(fromCore(*results->cost));
        if (!outcome.warning)
            announce(spoken(*results));
    }
    if (const auto& warning = outcome.warning) {
        QMessageBox box(QMessageBox::Warning, fromCore(kWarningTitle), fromCore(warning->text),
                        QMessageBox::Ok, m_window);
        box.exec();
        // Back to the window (the box had it), then to the input the warning is about.
        m_window->activateWindow();
        if (QWidget* target = input(warning->field))
            target->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace agirlik

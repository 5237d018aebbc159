/*
 * Builds the five labelled inputs of the offer form from one table and moves their contents, as
 * typed, between the boxes and OfferTermTexts. Nothing is checked here: readOfferTerms, called in
 * giveOffer, judges the texts and names the field at fault, and field() turns that name into the
 * widget to focus. The revised offer's number has no box, so texts() adds it from m_revises.
 */
#include "offer_fields.h"

#include "core_text.h"
#include "input_controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace agirlik {

OfferFields::OfferFields(QWidget* parent)
    : QWidget(parent),
      m_customer(new InputBox(this)),
      m_validity(new InputBox(this)),
      m_rate(new InputBox(this)),
      m_currency(new DropDownList(this)),
      m_note(new InputBox(this))
{
    // The program's own kinds of box and list: a screen reader names them as it names the
    // panels' (the list by its name, its entry as its value).
    setObjectName(QStringLiteral("teklifBilgileri"));
    m_validity->setText(fromCore(kDefaultValidityDays));
    m_rate->setText(fromCore(kDefaultKdvRate));
    // Each entry carries its Currency as an int in the item's data, so texts() and setTexts() go
    // by the currency itself, whatever the entry's position or label.
    for (const CurrencyRow& row : kCurrencies)
        m_currency->addItem(fromCore(row.code), static_cast<int>(row.currency));

    struct Row {
        QWidget* field;
        const char* name; // the object's name, for the tests
        QString label;    // with its mnemonic
        QString spoken;   // what a screen reader names it
    };
    const Row rows[] = {
        {m_customer, "musteri", QStringLiteral("&Sayın (müşteri):"), QStringLiteral("Müşteri")},
        {m_validity, "gecerlilik", QStringLiteral("&Geçerlilik (gün):"),
         QStringLiteral("Geçerlilik süresi, gün")},
        {m_rate, "kdvOrani", QStringLiteral("&KDV oranı (%):"), QStringLiteral("KDV oranı, yüzde")},
        {m_currency, "paraBirimi", QStringLiteral("Para &birimi:"), QStringLiteral("Para birimi")},
        {m_note, "not", QStringLiteral("&Not:"), QStringLiteral("Not")},
    };
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Customer and note across the width; the short fields side by side between them.
    int column = 0;
    // The order of the rows matters for the short fields, as column moves on by two only for them:
    // validity takes columns 0 and 1, the rate 2 and 3, the currency 4 and 5. A wide field starts
    // at column 1 and spans five, so it ends at column 5 too, level with the currency.
    for (const Row& row : rows) {
        auto* label = new QLabel(row.label, this);
        label->setBuddy(row.field);
        row.field->setObjectName(QString::fromLatin1(row.name));
        row.field->setAccessibleName(row.spoken);
        const bool wide = row.field == m_customer || row.field == m_note;
        const int line = row.field == m_customer ? 0 : row.field == m_note ? 2 : 1;
        if (wide) {
            grid->addWidget(label, line, 0);
            grid->addWidget(row.field, line, 1, 1, 5);
        } else {
            grid->addWidget(label, line, column);
            grid->addWidget(row.field, line, column + 1);
            column += 2;
        }
    }
    // Measured in the box's own font, so the limit follows the font's size; the 16 pixels are
    // added to the width of the digits.
    m_validity->setMaximumWidth(
        m_validity->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    m_rate->setMaximumWidth(m_rate->fontMetrics().horizontalAdvance(QStringLiteral("000,00")) + 16);
    setTabOrder(m_customer, m_validity);
    setTabOrder(m_validity, m_rate);
    setTabOrder(m_rate, m_currency);
    setTabOrder(m_currency, m_note);
}

OfferTermTexts OfferFields::texts() const
{
    return {.customer = m_customer->text().toStdString(),
            .validityDays = m_validity->text().toStdString(),
            .kdvRate = m_rate->text().toStdString(),
            .currency = static_cast<Currency>(m_currency->currentData().toInt()),
            .note = m_note->text().toStdString(),
            .revises = m_revises};
}

void OfferFields::setTexts(const OfferTermTexts& texts)
{
    m_customer->setText(QString::fromStdString(texts.customer));
    m_validity->setText(QString::fromStdString(texts.validityDays));
    m_rate->setText(QString::fromStdString(texts.kdvRate));
    // findData gives -1 for a currency without an entry, which leaves the list with nothing
    // selected.
    m_currency->setCurrentIndex(m_currency->findData(static_cast<int>(texts.currency)));
    m_note->setText(QString::fromStdString(texts.note));
}

QWidget* OfferFields::field(OfferField which) const
{
    switch (which) {
    case OfferField::Customer: return m_customer;
    case OfferField::Validity: return m_validity;
    case OfferField::KdvRate: return m_rate;
    case OfferField::Currency: return m_currency;
    case OfferField::Note: return m_note;
    }
    // Reached only with a value outside the cases above, so the caller gets a widget to focus and
    // not a null pointer.
    return m_customer;
}

} // namespace agirlik

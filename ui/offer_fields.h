#pragma once
// What the user types for the printed offer, in the quote window: the customer, the validity
// in days, the KDV rate, the currency and a note, each a labelled field a screen reader names.
// It lives while the program runs, as the quote does.

#include "offer.h"

#include <QWidget>

#include <string>
#include <utility>

class QComboBox;
class QLineEdit;

namespace agirlik {

class OfferFields : public QWidget {
    Q_OBJECT
public:
    explicit OfferFields(QWidget* parent = nullptr);

    // The fields as typed, with the number of the offer this one revises.
    OfferTermTexts texts() const;
    // The offer the quote was brought back from (its number), or none: not typed, it goes with
    // the quote's lines.
    void setRevises(std::string number) { m_revises = std::move(number); }

    // The terms of an offer brought back (its number goes with the lines: setRevises).
    void setTexts(const OfferTermTexts& texts);

    // The field a message is about, to give it the focus.
    QWidget* field(OfferField which) const;

private:
    QLineEdit* m_customer;
    QLineEdit* m_validity;
    QLineEdit* m_rate;
    QComboBox* m_currency;
    QLineEdit* m_note;
    std::string m_revises;
};

} // namespace agirlik

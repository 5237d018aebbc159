#pragma once
// The offer given out: shown in Qt's print preview, from which it prints on any printer the
// desk has, or saved as a PDF where the user says in the standard file dialog. Before either
// opens, a screen reader hears what the offer holds.

#include "offer.h"
#include "offer_words.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace agirlik {

enum class OfferOutput { Preview, Pdf };

// Gives out the offer of the lines (at least one) on the terms typed. Terms that cannot be
// printed are warned of and their field given back (nothing opens); otherwise `tell` gets the
// summary before the preview or dialog opens, and what became of the file after.
std::optional<OfferField> giveOffer(OfferOutput output, const std::vector<Calculation>& lines,
                                    const OfferTermTexts& terms, QWidget* parent,
                                    const std::function<void(const QString&)>& tell);

} // namespace agirlik

/*
 * Builds the Turkish sentences that the quote's windows show and have a screen reader say. Nothing
 * is kept between calls: each text is made from the arguments and, where a quote is passed, from
 * its lines as they stand at that moment, so a caller changes the quote first and asks for the
 * words after. Line positions come in counted from 0 and are told counted from 1. Two private
 * helpers write a single line and the grand total, which several of the sentences share.
 */
#include "quote_words.h"

#include "core_text.h"
#include "quote_lines.h"

#include <optional>
#include <span>

namespace agirlik {
namespace {

// "Genel toplam: 0,617 kg, Tutarı 617,00.", or nothing with no line.
QString totalSentence(const QuoteLines& quote)
{
    const std::optional<GrandTotal> sum = grandTotal(quote.lines());
    return sum ? fromCore(grandTotalText(*sum)) + u'.' : QString();
}

// A line as the copied quote writes it, without its line end.
QString lineText(const QuoteLines& quote, std::size_t line)
{
    // A span of one over the stored line makes a quote of that line alone, so its wording matches
    // the copied text. The index is not checked: it must be below the number of lines.
    const Calculation& held = quote.lines()[line];
    return fromCore(makeQuote(std::span(&held, 1)).text).trimmed();
}

// When nothing was added, the line is the one already holding the same calculation: index 2 is
// told as "3. satırında zaten var".
QString addedHead(std::size_t line, bool added)
{
    // A second press on an unchanged panel does not double its line.
    return added ? QStringLiteral("Teklife %1. satır eklendi").arg(line + 1)
                 : QStringLiteral("Bu hesap teklifin %1. satırında zaten var; eklenmedi")
                       .arg(line + 1);
}

} // namespace

QString quoteWindowTitle() { return QStringLiteral("Teklif"); }

QString quoteTableName() { return QStringLiteral("Teklif satırları"); }

// Stands in the grand total's place while the quote has no line, so it is also what is said after
// the last line is removed.
QString emptyQuoteText(const QString& addKey)
{
    return QStringLiteral("Teklifte satır yok: ana pencerede %1 panelin hesabını ekler.")
        .arg(addKey);
}

QString panelsCopiedText(std::size_t panels, const QStringList& changed,
                         const QString& calculateKey)
{
    // With no panel to copy, the names in changed are not looked at.
    if (panels == 0)
        return QStringLiteral("Kopyalanacak hesap yok: önce %1 ile hesaplayın.").arg(calculateKey);
    QString told = QStringLiteral("%1 panelin teklifi kopyalandı.").arg(panels);
    // The quote holds each panel's last calculation, inputs and results together; a panel
    // changed since then is named, so the user can calculate it again and copy anew.
    if (!changed.isEmpty())
        told += QStringLiteral(" Dikkat: %1 girdileri hesaptan sonra değişti.")
                    .arg(changed.join(QStringLiteral(", ")));
    return told;
}

QString linesCopiedText(std::size_t lines)
{
    return QStringLiteral("Teklifin %1 satırı kopyalandı.").arg(lines);
}

QString addedSign(const QuoteLines& quote, std::size_t line, bool added)
{
    return addedHead(line, added) + QStringLiteral(". ") + totalSentence(quote);
}

// Differs from addedSign by the line's own text, put between the head and the total.
QString addedAnnouncement(const QuoteLines& quote, std::size_t line, bool added)
{
    return addedHead(line, added) + QStringLiteral(": ") + lineText(quote, line) +
           QStringLiteral(". ") + totalSentence(quote);
}

QString lineRemovedText(std::size_t line, const QString& name, const QString& undoKey)
{
    // Name and key go in through one call, so a percent mark within the name is never taken for
    // the key's place.
    return QStringLiteral("%1. satır silindi: %2. %3 geri getirir.")
        .arg(line + 1)
        .arg(name, undoKey);
}

// The name is read after the line is back in the quote, whereas for a removal it must be read
// before the line goes.
QString lineBackText(std::size_t line, const QString& name)
{
    return QStringLiteral("%1 %2. satıra geri geldi.").arg(name).arg(line + 1);
}

QString nothingToBringBackText() { return QStringLiteral("Geri getirilecek satır yok."); }

// The line is where the bar now stands: index 1 is told as "2. satıra".
QString lineMovedText(std::size_t line, const QString& name)
{
    return QStringLiteral("%1 %2. satıra taşındı.").arg(name).arg(line + 1);
}

QString quoteClearedText() { return QStringLiteral("Teklif temizlendi."); }

QString lineChangedText(const QuoteLines& quote, std::size_t line)
{
    return QStringLiteral("%1. satır değişti: %2. %3")
        .arg(line + 1)
        .arg(lineText(quote, line), totalSentence(quote));
}

QString changeUndoneText(const QuoteLines& quote, std::size_t line)
{
    return QStringLiteral("%1. satırın değişikliği geri alındı: %2. %3")
        .arg(line + 1)
        .arg(lineText(quote, line), totalSentence(quote));
}

QString sameBarText(std::size_t other)
{
    return QStringLiteral("Bu hesap teklifin %1. satırında zaten var; satır değiştirilmedi.")
        .arg(other + 1);
}

QString incomingQuestion(std::size_t held, std::size_t coming)
{
    return QStringLiteral("Teklifte %1 satır var. Gelen %2 satır onların yerine mi konsun, "
                          "sonlarına mı eklensin?")
        .arg(held)
        .arg(coming);
}

// The order is a contract: takeQuote reads answer 0 as replacing the lines and the other as adding
// after them.
QStringList incomingAnswers()
{
    return {QStringLiteral("Yerine koy"), QStringLiteral("Sonuna ekle")};
}

// The texts are joined by line breaks in the box and by spaces when spoken, so each must read on
// its own. With 5 lines coming and 2 already there, taken is 3. The first sentence is there even
// when nothing was taken, so the list is never empty.
QStringList takenTexts(std::size_t taken, std::size_t alreadyThere, const ReopenedQuote& quote)
{
    QStringList told{taken == 0 ? QStringLiteral("Teklife satır alınmadı.")
                                : QStringLiteral("Teklife %1 satır alındı.").arg(taken)};
    if (alreadyThere > 0)
        told << QStringLiteral("%1 satır teklifte zaten vardı; eklenmedi.").arg(alreadyThere);
    for (const FigureChange& change : quote.changes)
        told << fromCore(changeMessage(change));
    // The heading comes only when refused lines follow it.
    if (!quote.refused.empty())
        told << QStringLiteral("Alınmayan satırlar:");
    for (const RefusedLine& refused : quote.refused)
        told << fromCore(refused.message);
    return told;
}

QString chosenLineText(const QuoteLines& quote, std::size_t line)
{
    return QStringLiteral("%1. satır: %2.").arg(line + 1).arg(lineText(quote, line));
}

// The second text is the wording of the answer that goes ahead.
QuoteQuestion clearQuestion(std::size_t lines)
{
    return {QStringLiteral("Teklifin %1 satırının hepsi silinsin mi? Bu geri alınamaz.").arg(lines),
            QStringLiteral("Hepsini sil")};
}

QuoteQuestion closeQuestion(std::size_t uncopiedLines)
{
    return {QStringLiteral("Teklifin %1 satırı kopyalanmadı. Program kapansın mı? Teklif "
                           "kapanınca silinir.")
                .arg(uncopiedLines),
            QStringLiteral("Kapat")};
}

} // namespace agirlik

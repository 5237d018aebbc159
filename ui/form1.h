#pragma once
// The program's main window: four panels on a painted background, and the banner link. It
// holds the quote of many lines (quote_model.h), which its quote window (quote_window.h) shows.

#include "offer_output.h"
#include "quote_lines.h"

#include <QUrl>
#include <QWidget>

#include <array>

namespace agirlik {

class Panel;
class LinkArea;
class Notice;
class QuoteModel;
class QuoteWindow;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // The maker's web site, behind the name plate.
    static QUrl makerSite();

    // The key dispatcher: F1 (code 112) in any input of a panel calculates that panel, F3
    // (code 114) adds its calculation to the quote, F5 (code 116) asks from a weight.
    void tuskontrol(int keyCode, int panelNumber);

    // F5 in an input: the box that finds the panel's length or count from a weight; the
    // answer it takes written into the panel, which is then calculated as F1 does.
    void askFromWeight(Panel& panel);

    // The quote key (F2), from any control of either window: the quote's lines, or with none
    // the quote of every calculated panel, to the clipboard, and the user told what was
    // copied, without the focus moving.
    void copyQuote();

    // F3 in an input: the panel calculated as F1 does and, when that gives results without a
    // warning, its calculation added to the quote as its next line.
    void addToQuote(Panel& panel);

    // The quote of many lines, its model (the one way to change it), and its window once the
    // first line or F6 has made it.
    const QuoteLines& quote() const;
    QuoteModel& quoteModel() const { return *m_quote; }
    QuoteWindow* quoteWindow() const { return m_quoteWindow; }

    // F6: the quote window shown and given the focus; from there, back to this window.
    void switchWindows();

    // Ctrl+P and Ctrl+S, from either window: the offer of what F2 copies, on the terms typed
    // in the quote window, in the print preview or saved as a PDF (offer_output.h).
    void giveOffer(OfferOutput output);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Closing with lines that no copy has taken asks first; otherwise the program ends at once.
    void closeEvent(QCloseEvent* event) override;

private:
    void setTabOrder();
    QuoteWindow& makeQuoteWindow();
    // Shows the sign on the banner and has the screen reader say the spoken text.
    void signAndAnnounce(const QString& sign, const QString& spoken);

    std::array<Panel*, 4> m_panels{};
    LinkArea* m_label1 = nullptr;
    Notice* m_notice = nullptr;
    QuoteModel* m_quote = nullptr;
    QuoteWindow* m_quoteWindow = nullptr; // made when first needed: no cost at start-up
};

} // namespace agirlik

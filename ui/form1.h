#pragma once
// The program's main window: four panels on a painted background, and the banner link. It
// holds the quote of many lines (quote_model.h), which its quote window (quote_window.h) shows.

#include "offer_output.h"
#include "quote_lines.h"

#include <QKeySequence>
#include <QUrl>
#include <QWidget>

#include <array>
#include <span>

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

    // One of the window's actions: its name, its key, what it does (for the spoken help, after
    // the key: "F1 paneli hesaplar"), and what it runs: on the panel of the input the key went
    // down in (the panels pass the key's code to tuskontrol, and every key-down counts, held
    // keys included), or as a shortcut of this window or, by its context, of both windows
    // (which acts once however long its key is held).
    struct Action {
        const char* name = nullptr;
        QKeyCombination key;
        const char* does = nullptr;
        void (Form1::*onPanel)(Panel&) = nullptr;
        void (Form1::*run)() = nullptr;
        Qt::ShortcutContext context = Qt::WindowShortcut;
    };
    static std::span<const Action> actions();

    // The maker's web site, behind the name plate.
    static QUrl makerSite();

    // The key dispatcher: the key code of a panel's action (112 for F1, keyCode in keys.h) in
    // any input of a panel runs that action on the panel; any other code does nothing.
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
    void previewOffer() { offerAs(OfferOutput::Preview); }
    void saveOffer() { offerAs(OfferOutput::Pdf); }
    // Ctrl+O, from either window: a saved offer's PDF chosen and its quote brought back into
    // the quote window, every line calculated again, with its terms (offer_open.h).
    void openOffer();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Closing with lines that no copy has taken asks first; otherwise the program ends at once.
    void closeEvent(QCloseEvent* event) override;

private:
    void makeShortcuts();
    void describe();
    void setTabOrder();
    // F1: the panel calculated, its results announced.
    void calculatePanel(Panel& panel);
    void offerAs(OfferOutput output);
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

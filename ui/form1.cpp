#include "form1.h"

#include "accessibility/accessibility.h"
#include "core_text.h"
#include "identity.h"
#include "keys.h"
#include "layout.h"
#include "link_area.h"
#include "list_style.h"
#include "notice.h"
#include "offer_fields.h"
#include "offer_open.h"
#include "panel.h"
#include "picture.h"
#include "platform.h"
#include "question.h"
#include "quote_clipboard.h"
#include "quote_model.h"
#include "quote_window.h"
#include "quote_words.h"
#include "warning.h"
#include "weight_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

// The pictures are compiled into this static library; a program that links it must name
// them, or its linker leaves them out.
static void initPictures() { Q_INIT_RESOURCE(resources); }

namespace agirlik {
namespace {

// The text boxes' and the lists' font: the classic dialog face, or its platform's stand-in.
QFont textFont(int pixelSize)
{
    QFont font;
    font.setFamilies(platform::textFontFamilies());
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

std::span<const Form1::Action> Form1::actions()
{
    // The window's actions, in the order of the spoken help. A new action is a row here and the
    // function it runs: its key, its shortcut and its words in the help follow. The quote
    // window's table (quote_window.cpp) has the keys it shares with this window too.
    // clang-format off
    static const Action table[] = {
        {.name = "hesapla", .key = QKeyCombination(kCalculateKey), .does = "paneli hesaplar",
         .onPanel = &Form1::calculatePanel},
        {.name = "teklifeEkle", .key = QKeyCombination(kAddToQuoteKey),
         .does = "hesabı teklife ekler", .onPanel = &Form1::addToQuote},
        {.name = "kopyala", .key = QKeyCombination(kQuoteKey), .does = "teklifi panoya kopyalar",
         .run = &Form1::copyQuote},
        // From either window to the other: the quote window is this window's, so one key of
        // the application serves both ways.
        {.name = "pencereDegistir", .key = QKeyCombination(kSwitchWindowKey),
         .does = "teklif penceresine geçer", .run = &Form1::switchWindows,
         .context = Qt::ApplicationShortcut},
        {.name = "agirliktanBul", .key = QKeyCombination(kFromWeightKey),
         .does = "ağırlıktan uzunluk ya da adet bulur", .onPanel = &Form1::askFromWeight},
        {.name = "yazdir", .key = kPrintOfferKey, .does = "teklifin baskı önizlemesini açar",
         .run = &Form1::previewOffer},
        {.name = "pdfKaydet", .key = kSaveOfferKey, .does = "teklifi PDF olarak kaydeder",
         .run = &Form1::saveOffer},
        {.name = "teklifAc", .key = kOpenOfferKey,
         .does = "kaydedilmiş bir teklifi PDF'inden geri açar", .run = &Form1::openOffer},
    };
    // clang-format on
    return table;
}

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    initPictures();
    m_quote = new QuoteModel(this);
    // The background takes as long to decode as the controls take to make: both at once.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        preloadPicture(QStringLiteral("background.jpg"), screen->devicePixelRatio());
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(identity::kTitle));
    setWindowIcon(QIcon(QStringLiteral(":/window.ico")));
    setFixedSize(layout::kClientWidth, layout::kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);

    auto* listStyle = new ListStyle();
    listStyle->setParent(this);
    const PanelLook look{.boxFont = textFont(layout::kBoxFontPixels),
                         .listFont = textFont(layout::kListFontPixels),
                         .listStyle = listStyle};
    for (std::size_t i = 0; i < layout::kPanels.size(); ++i) {
        m_panels[i] = new Panel(layout::kPanels[i], look, this);
        connect(m_panels[i], &Panel::keyDown, this, &Form1::tuskontrol);
    }

    m_label1 = new LinkArea(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(layout::kLabel1.x, layout::kLabel1.y, layout::kLabel1.w,
                          layout::kLabel1.h);
    m_label1->setCursor(Qt::PointingHandCursor);
    m_label1->setAccessibleName(QString::fromUtf8(identity::kMakerPlate) +
                                QStringLiteral(" web sitesi"));
    connect(m_label1, &QAbstractButton::clicked, this,
            [] { QDesktopServices::openUrl(makerSite()); });

    m_notice = new Notice(this);
    makeShortcuts();
    describe();

    setTabOrder();
    m_panels[0]->inputs().first()->setFocus();

    if (const QScreen* screen = this->screen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                 screen->availableGeometry())
                 .topLeft());
}

const QuoteLines& Form1::quote() const { return m_quote->lines(); }

QUrl Form1::makerSite() { return QUrl(QString::fromLatin1(identity::kSite)); }

void Form1::makeShortcuts()
{
    for (const Action& a : actions()) {
        if (!a.run)
            continue;
        auto* shortcut = new QShortcut(a.key, this);
        shortcut->setObjectName(QString::fromLatin1(a.name));
        shortcut->setContext(a.context);
        // Held down, it acts and tells once where the system marks the key's repeats as such
        // (Windows does; X with detectable auto-repeat should). On a virtual X server some
        // repeats come unmarked (seen: F2 held 1 s told twice).
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, a.run);
    }
}

void Form1::describe()
{
    // "F1 paneli hesaplar. F3 hesabı teklife ekler. ... Ctrl+S teklifi PDF olarak kaydeder."
    QStringList told;
    for (const Action& a : actions())
        told << keySentence(a.key, a.does);
    setAccessibleDescription(told.join(u' '));
}

void Form1::setTabOrder()
{
    QList<QWidget*> order;
    for (Panel* p : m_panels)
        order.append(p->inputs());
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    QWidget::setTabOrder(order.last(), order.first());
}

void Form1::tuskontrol(int keyCode, int panelNumber)
{
    if (panelNumber < 1 || panelNumber > static_cast<int>(m_panels.size()))
        return;
    Panel& panel = *m_panels[static_cast<std::size_t>(panelNumber - 1)];
    // Modifiers are not looked at: Shift+F1 calculates as F1 does.
    for (const Action& a : actions())
        if (a.onPanel && keyCode == agirlik::keyCode(a.key.key()))
            return (this->*a.onPanel)(panel);
}

void Form1::calculatePanel(Panel& panel) { panel.calculate(); }

void Form1::askFromWeight(Panel& panel)
{
    QWidget* from = focusWidget();
    WeightBox box(panel.shape(), panel.texts(), this);
    box.exec();
    // The keyboard back to the window and to the input the key was pressed in.
    activateWindow();
    if (from)
        from->setFocus(Qt::OtherFocusReason);
    if (const std::optional<WeightAnswer>& answer = box.taken()) {
        panel.writeAnswer(answer->sought, fromCore(answer->text));
        panel.calculate();
    }
}

void Form1::copyQuote()
{
    if (!quote().empty()) {
        putOnClipboard(makeQuote(quote().lines()));
        m_quote->markCopied();
        const QString told = linesCopiedText(quote().size());
        signAndAnnounce(told, told);
        return;
    }
    // With no panel calculated the clipboard keeps what it had.
    const PanelsToQuote panels = panelsToQuote(m_panels);
    if (!panels.calculations.empty())
        putOnClipboard(makeQuote(panels.calculations));
    const QString told =
        panelsCopiedText(panels.calculations.size(), panels.changed, keyText(kCalculateKey));
    signAndAnnounce(told, told);
}

void Form1::addToQuote(Panel& panel)
{
    // A warning stops it as it stops F1: nothing is added. What was added is announced with
    // its results, once.
    if (!panel.calculate(Panel::Results::Shown) || !panel.lastCalculation())
        return;
    const bool first = quote().empty();
    // The window follows the model: a line added is its chosen one; a line already there is
    // chosen here.
    QuoteWindow& window = makeQuoteWindow();
    const QuoteLines::Added where = m_quote->add(*panel.lastCalculation());
    if (!where.added)
        window.choose(where.line);
    if (first && where.added)
        window.showBeside();
    signAndAnnounce(addedSign(quote(), where.line, where.added),
                    addedAnnouncement(quote(), where.line, where.added));
}

void Form1::switchWindows()
{
    if (m_quoteWindow && m_quoteWindow->isActiveWindow())
        m_quoteWindow->leave();
    else
        makeQuoteWindow().showAndEnter();
}

void Form1::offerAs(OfferOutput output)
{
    const std::span<const Calculation> quoted = m_quote->lines().lines();
    std::vector<Calculation> lines(quoted.begin(), quoted.end());
    if (lines.empty())
        lines = panelsToQuote(m_panels).calculations;
    if (lines.empty())
        return signAndAnnounce(noOfferSign(), noOfferSign());
    QWidget* from = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    const OfferTermTexts terms =
        m_quoteWindow ? m_quoteWindow->offerFields().texts() : OfferTermTexts{};
    const auto told = [this](const QString& text) { signAndAnnounce(text, text); };
    if (const std::optional<OfferField> fault =
            agirlik::giveOffer(output, lines, terms, from, told)) {
        makeQuoteWindow().showAndEnter();
        m_quoteWindow->offerFields().field(*fault)->setFocus(Qt::OtherFocusReason);
    }
}

void Form1::openOffer()
{
    QWidget* from = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    const std::optional<QuoteFileRead> read = openOfferPdf(from);
    if (!read)
        return;
    QuoteWindow& quoteWindow = makeQuoteWindow();
    quoteWindow.showAndEnter();
    if (quoteWindow.takeQuote(read->quote, read->number, &read->terms) && read->termsProblem)
        warn(&quoteWindow, fromCore(*read->termsProblem));
}

QuoteWindow& Form1::makeQuoteWindow()
{
    if (!m_quoteWindow) {
        m_quoteWindow = new QuoteWindow(*m_quote, this);
        connect(m_quoteWindow, &QuoteWindow::copyAsked, this, &Form1::copyQuote);
        connect(m_quoteWindow, &QuoteWindow::printAsked, this, &Form1::previewOffer);
        connect(m_quoteWindow, &QuoteWindow::saveAsked, this, &Form1::saveOffer);
        connect(m_quoteWindow, &QuoteWindow::openAsked, this, &Form1::openOffer);
    }
    return *m_quoteWindow;
}

void Form1::signAndAnnounce(const QString& sign, const QString& spoken)
{
    m_notice->showText(sign);
    announce(spoken);
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (!quote().hasUncopied())
        return event->accept();
    const QuoteQuestion question = closeQuestion(quote().size());
    if (confirmed(this, question.text, question.goAhead))
        return event->accept();
    event->ignore();
}

void Form1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(layout::kBackColour));
    painter.drawPixmap(QPointF(0, 0),
                       picture(QStringLiteral("background.jpg"), devicePixelRatioF()));
}

} // namespace agirlik

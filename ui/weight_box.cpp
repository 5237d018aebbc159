#include "weight_box.h"

#include "accessibility/accessibility.h"
#include "catalogues.h"
#include "core_text.h"
#include "input_controls.h"
#include "key_filter.h"
#include "keys.h"
#include "layout.h"
#include "quote.h"
#include "shapes.h"
#include "words.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace agirlik {
namespace {

const QString kHint = QStringLiteral("İstenen ağırlığı kilogram olarak yazınız.");

// A panel's input as the box shows it: its text, or a dash where it is empty.
QString shown(std::string_view text) { return text.empty() ? QStringLiteral("–") : fromCore(text); }

template <std::size_t N>
QString entry(const std::array<std::string_view, N>& list, std::int16_t position)
{
    return position >= 0 && static_cast<std::size_t>(position) < N
               ? fromCore(list[static_cast<std::size_t>(position)])
               : QStringLiteral("–");
}

// The bar as the panel has it, in the panel's own words: "Yuvarlak 10 mm, Demir Alaşımları,
// testere 27 x 0.9 mm; Miktar 1000 MM, Adet 1, Fiyatı 1000". A screen reader says it, and the
// other texts of the box, with the box's title as it opens.
QString barText(Shape shape, const PanelTexts& in)
{
    PanelTexts sizes = in;
    for (std::string* size : {&sizes.size, &sizes.thickness})
        if (size->empty())
            *size = "–";
    const QuoteLineView bar = quoteLineView({shape, sizes, {}});
    QString first = fromCore(bar.shapeAndSize) + QStringLiteral(", ") + fromCore(bar.grade);
    if (!bar.blade.empty())
        first += QStringLiteral(", testere ") + fromCore(bar.blade);
    QString second = fromCore(kHeadLength) + QLatin1Char(' ') + shown(in.length) +
                     QLatin1Char(' ') + entry(kUnits, in.unit);
    if (in.unit != kUnitBoy)
        second += QStringLiteral(", ") + fromCore(kHeadCount) + QLatin1Char(' ') + shown(in.count);
    second += QStringLiteral(", ") + fromCore(kHeadPrice) + QLatin1Char(' ') + shown(in.price);
    return first + QStringLiteral("; ") + second;
}

} // namespace

WeightBox::WeightBox(Shape shape, const PanelTexts& texts, QWidget* window)
    : QDialog(window), m_shape(shape), m_texts(texts)
{
    setObjectName(QStringLiteral("agirliktanBul"));
    setWindowTitle(QStringLiteral("Ağırlıktan bul: ") + fromCore(shapeRow(shape).title));
    setMinimumWidth(layout::kWeightBoxWidth);

    auto* bar = new QLabel(barText(shape, texts), this);
    bar->setObjectName(QStringLiteral("cubuk"));
    bar->setWordWrap(true);

    auto* weight = new InputBox(this);
    m_weight = weight;
    m_weight->setObjectName(QStringLiteral("agirlik"));
    m_weight->setAccessibleName(QStringLiteral("İstenen ağırlık (") + fromCore(kKilogramWord) +
                                QLatin1Char(')'));
    m_weight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_weight->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_weight->installEventFilter(this);
    auto* weightHead = new QLabel(QStringLiteral("İstenen &ağırlık (") + fromCore(kKilogramWord) +
                                      QStringLiteral("):"),
                                  this);
    weightHead->setBuddy(m_weight);

    // What to find: the length of the panel's pieces, or the pieces of its length.
    m_length = new QRadioButton(
        QStringLiteral("&Uzunluk (") + entry(kUnits, texts.unit) + QLatin1Char(')'), this);
    m_length->setObjectName(QStringLiteral("uzunlukBul"));
    m_count = new QRadioButton(QStringLiteral("A&det"), this);
    m_count->setObjectName(QStringLiteral("adetBul"));
    auto* choice = new QButtonGroup(this);
    choice->addButton(m_length);
    choice->addButton(m_count);
    m_length->setChecked(true);

    m_answer = new QLabel(kHint, this);
    m_answer->setObjectName(QStringLiteral("cevap"));
    m_answer->setWordWrap(true);
    m_answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Screen readers find the answer by its name, its text as the description (the text is
    // also announced when it changes, see announcePending).
    m_answer->setAccessibleName(QStringLiteral("Cevap"));
    m_answer->setAccessibleDescription(kHint);
    QFont bold = m_answer->font();
    bold.setBold(true);
    m_answer->setFont(bold);

    auto* keys = new QLabel(
        QStringLiteral("%1 cevabı panele yazar ve hesaplar; %2 hiçbir şeyi değiştirmeden kapatır.")
            .arg(keyText(Qt::Key_Enter), keyText(Qt::Key_Escape)),
        this);
    keys->setObjectName(QStringLiteral("tuslar"));
    keys->setWordWrap(true);
    auto* find = new QLabel(QStringLiteral("Bulunacak:"), this);
    auto* form = new QFormLayout;
    form->addRow(weightHead, m_weight);
    auto* choices = new QVBoxLayout;
    choices->addWidget(m_length);
    choices->addWidget(m_count);
    form->addRow(find, choices);
    auto* all = new QVBoxLayout(this);
    all->addWidget(bar);
    all->addLayout(form);
    all->addWidget(m_answer);
    all->addWidget(keys);

    m_pause.setSingleShot(true);
    m_pause.setInterval(layout::kWeightAnswerPauseMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, &WeightBox::announcePending);
    connect(m_weight, &QLineEdit::textChanged, this, &WeightBox::update);
    connect(m_length, &QRadioButton::toggled, this, &WeightBox::update);
    m_weight->setFocus();
}

QString WeightBox::answerText() const { return m_answer->text(); }

void WeightBox::update()
{
    const Sought sought = m_count->isChecked() ? Sought::Count : Sought::Length;
    m_outcome = fromWeight(m_shape, m_texts, sought, m_weight->text().toStdString());
    const QString text = m_outcome.answer ? fromCore(answerSentence(*m_outcome.answer))
                                          : fromCore(m_outcome.problem);
    if (text == m_answer->text())
        return;
    m_answer->setText(text);
    m_answer->setAccessibleDescription(text);
    m_pending = true;
    m_pause.start();
}

void WeightBox::announcePending()
{
    m_pause.stop();
    if (!m_pending)
        return;
    m_pending = false;
    announce(m_answer->text());
    Q_EMIT announced(m_answer->text());
}

bool WeightBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_weight) {
        if (event->type() == QEvent::FocusOut)
            announcePending();
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter and Escape are the box's; any other key the weight's filter drops.
            const bool boxKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                key->key() == Qt::Key_Escape;
            return !boxKey && dropsKey(CharFilter::Decimal, *key);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void WeightBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QDialog::keyPressEvent(event);
    // Enter on the weight as first shown (no key typed yet) says what it lacks.
    update();
    if (!m_outcome.answer) {
        m_pending = true;
        announcePending();
        return;
    }
    m_taken = m_outcome.answer;
    accept();
}

} // namespace agirlik

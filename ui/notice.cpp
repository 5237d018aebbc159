#include "notice.h"

#include "layout.h"

namespace agirlik {

Notice::Notice(QWidget* window) : QLabel(window)
{
    setObjectName(QStringLiteral("notice"));
    // What the sign says is announced to screen readers by whoever shows it (the quote key,
    // F3); exploring the window, they find the sign by its name, its text while it shows as
    // its description.
    setAccessibleName(QStringLiteral("Bildirim"));
    setGeometry(layout::kNotice.x, layout::kNotice.y, layout::kNotice.w, layout::kNotice.h);
    setWordWrap(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = this->font();
    font.setPixelSize(layout::kNoticeFontPixels);
    font.setBold(true);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    hide();

    m_timer.setSingleShot(true);
    m_timer.setInterval(layout::kNoticeMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &Notice::clearText);
}

void Notice::showText(const QString& text)
{
    setText(text);
    setAccessibleDescription(text);
    show();
    m_timer.start();
}

void Notice::clearText()
{
    hide();
    clear();
    setAccessibleDescription(QString());
}

} // namespace agirlik

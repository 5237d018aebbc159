#pragma once
// The program's one window: four panels on a painted background, and the banner link.

#include <QUrl>
#include <QWidget>

#include <array>

namespace agirlik {

class Panel;
class LinkArea;
class Notice;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // The maker's web site, behind the name plate.
    static QUrl makerSite();

    // The key dispatcher: F1 (code 112) in any input of a panel calculates that panel.
    void tuskontrol(int keyCode, int panelNumber);

    // The quote key (F2), from any control: the quote of every calculated panel to the
    // clipboard, and the user told what was copied, without the focus moving.
    void copyQuote();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setTabOrder();

    std::array<Panel*, 4> m_panels{};
    LinkArea* m_label1 = nullptr;
    Notice* m_notice = nullptr;
};

} // namespace agirlik

#pragma once
// The program's one window: four panels on a painted background, and the banner link.

#include <QUrl>
#include <QWidget>

#include <array>

namespace agirlik {

class Panel;
class LinkArea;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // The maker's web site, behind the name plate.
    static QUrl makerSite();

    // The key dispatcher: F1 (code 112) in any input of a panel calculates that panel.
    void tuskontrol(int keyCode, int panelNumber);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setTabOrder();

    std::array<Panel*, 4> m_panels{};
    LinkArea* m_label1 = nullptr;
};

} // namespace agirlik

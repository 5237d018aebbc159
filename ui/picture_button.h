#pragma once

#include <QAbstractButton>
#include <QString>

namespace agirlik {

// A picture that takes clicks but never the focus: the "Hesapla" pictures, and with no
// picture the transparent area over the maker's name plate.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);
    // The name of a picture of the resources; none leaves the area transparent.
    void setPicture(const QString& name);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The second press of a double-click is no second click: a double-click acts once.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_picture;
};

} // namespace agirlik

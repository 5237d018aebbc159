#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QComboBox>

namespace agirlik {
namespace {

// Marks the controls this file speaks for, so that other widgets keep Qt's own interfaces.
constexpr char kSpoken[] = "agirlikSpoken";

class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(QAbstractButton* area) : QAccessibleWidget(area, QAccessible::Link) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<QAbstractButton*>(widget())->click();
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    const QString kind = object ? object->property(kSpoken).toString() : QString();
    if (kind == QLatin1String("list"))
        if (auto* list = qobject_cast<QComboBox*>(object))
            return new ListAccessible(list);
    if (kind == QLatin1String("link"))
        if (auto* area = qobject_cast<QAbstractButton*>(object))
            return new LinkAccessible(area);
    return nullptr;
}

void mark(QObject* object, const char* kind)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    object->setProperty(kSpoken, QString::fromLatin1(kind));
}

} // namespace

void speakAsList(QComboBox* list) { mark(list, "list"); }

void speakAsLink(QAbstractButton* area) { mark(area, "link"); }

} // namespace agirlik

#pragma once

#include "components/TwoStepDelete.h"
#include "models/Tours.h"
#include "navigation/Screen.h"
#include "records/Lookup.h"

/// What the ritual dialog and the category dialog share: a name and a description, a help tour, and the ways out.
/// A dialog sends one request at most.
class DialogScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)
    Q_PROPERTY(QString description MEMBER _description NOTIFY descriptionChanged)
    Q_PROPERTY(bool adding READ isAdding CONSTANT)
    Q_PROPERTY(TwoStepDelete *deletion READ deletion CONSTANT)

public:
    DialogScreen(const ScreenSetup &setup, Tour::Id tour);

    /// Whether the dialog was opened without a record.
    [[nodiscard]] bool isAdding() const { return data<std::monostate>() != nullptr; }
    [[nodiscard]] TwoStepDelete *deletion() { return &_deletion; }

    Q_INVOKABLE void toggleHelp() { mobile().toggleTourTip(_tour); }
    Q_INVOKABLE void save();

signals:
    void nameChanged();
    void descriptionChanged();
    void refused(const QString &message);

protected:
    [[nodiscard]] QString name() const { return _name; }
    [[nodiscard]] QString description() const { return _description; }
    void fill(const QString &name, const QString &description);
    void trimName();

    /// The record as it is listed now, since a sync may have changed its key or its fields; else as it was handed over.
    template <class Record, class List>
    [[nodiscard]] Record workingCopy(const List &listed, RecordKind kind, const Record &handedOver) const
    {
        const Record *now = findBy(listed, &Record::key, app().current(kind, handedOver.key));
        Record copy;
        copy.Clone(now ? *now : handedOver);
        return copy;
    }

    /// Tidies the form, and gives the reason why it cannot be saved, if there is one.
    [[nodiscard]] virtual std::optional<QString> check() = 0;
    virtual void sendSave() = 0;
    virtual void sendDelete() = 0;

private:
    Tour::Id _tour;
    TwoStepDelete _deletion;
    QString _name;
    QString _description;
};

#pragma once

#include "views/publishing/MonthChooser.h"
#include "views/publishing/PublishRun.h"

/// The month screen's publish panel: the start dialog and the choice of a month, in front of the run and its log.
class PublishEvernoteComponent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The month screen owns its panel")
    Q_PROPERTY(MonthChooser *chooser READ chooser CONSTANT)
    Q_PROPERTY(PublishLog *log READ log CONSTANT)
    Q_PROPERTY(Dialog dialog MEMBER _dialog NOTIFY dialogChanged)
    Q_PROPERTY(bool online READ isOnline NOTIFY onlineChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    enum Dialog { NoDialog, StartDialog, MonthDialog };
    Q_ENUM(Dialog)

    PublishEvernoteComponent(const Context &context, PublishSource &source);

    [[nodiscard]] MonthChooser *chooser() { return &_chooser; }
    [[nodiscard]] PublishLog *log() { return &_log; }
    [[nodiscard]] bool isOnline() const { return _context.mobile.bInternet(); }
    [[nodiscard]] bool isRunning() const { return _run.isRunning(); }

    /// Opens the start dialog, which proposes the given month or else the one before the present one.
    void publishStartsHere(int numRituals, std::optional<QDate> month = std::nullopt);
    [[nodiscard]] QDate chosenMonth() const { return _selDate; }
    void publishNoteNow() { _run.publishNoteNow(); }
    /// The screen has been left.
    void abandon();

    Q_INVOKABLE void chooseMonth();
    /// Returns to the start dialog, with the chooser's month or with the one from before.
    Q_INVOKABLE void monthChosen(bool accepted);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void upload();

signals:
    void dialogChanged();
    void onlineChanged();
    void runningChanged();

private:
    void open(Dialog dialog);

    Context _context;
    PublishSource &_source;
    MonthChooser _chooser;
    PublishLog _log;
    PublishRun _run;
    Dialog _dialog = NoDialog;
    QDate _selDate;
    int _numRituals = 0;
};

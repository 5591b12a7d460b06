#pragma once

#include "components/topics/TopicList.h"

/// The list of settings topics, each with a line that tells how it stands.
class EditSettings : public TopicList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    explicit EditSettings(const ScreenSetup &setup);

    Q_INVOKABLE void signIn() { push({ScreenId::SignUp}); }

protected:
    [[nodiscard]] QList<TopicRow> topics() const override;
    [[nodiscard]] Destination destinationOf(const TopicData &topic) const override;
};

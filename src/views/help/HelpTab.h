/*
 * Declares a topic list that supplies its own rows and sends each chosen topic on to the details
 * screen.
 */
#pragma once

#include "components/topics/TopicList.h"

/// The list of help topics.
class HelpTab : public TopicList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    using TopicList::TopicList;

protected:
    [[nodiscard]] QList<TopicRow> topics() const override;
    [[nodiscard]] Destination destinationOf(const TopicData &topic) const override;
};

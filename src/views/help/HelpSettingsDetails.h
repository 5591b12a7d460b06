#pragma once

#include "components/topics/TopicPager.h"

/// The help pages. Their texts and pictures are all in the layout.
class HelpSettingsDetails : public TopicPager {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    using TopicPager::TopicPager;
};

#include "components/topics/TopicPager.h"

TopicPager::TopicPager(const ScreenSetup &setup) : Screen(setup)
{
    if (const auto *given = data<TopicData>()) {
        _settingList = given->selitems;
        _settingIndex = given->selindex;
    }
}

void TopicPager::changeSetting(bool forward)
{
    const qsizetype count = _settingList.size();
    for (qsizetype step = 0; step < count; ++step) {
        _settingIndex = (_settingIndex + (forward ? 1 : count - 1)) % count;
        if (hasPage(topic()))
            break;
    }
    setupView();
    emit topicChanged();
}

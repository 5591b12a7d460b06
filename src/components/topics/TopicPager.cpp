#include "components/topics/TopicPager.h"

TopicPager::TopicPager(const ScreenSetup &setup) : Screen(setup)
{
    if (const auto *given = data<TopicData>()) {
        _settingList = given->selitems;
        _titles = given->titles;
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
    // A page that covers this one leads back to the topic on show, not to the one first opened.
    remember(TopicData{static_cast<int>(_settingIndex), _settingList, _titles});
    setupView();
    emit topicChanged();
}

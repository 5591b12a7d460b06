/*
 * Hands the opened page every topic's key and title along with the chosen index, so that it can
 * move between topics by itself.
 */
#include "components/topics/TopicList.h"

#include "components/Viewport.h"

using namespace Qt::StringLiterals;

void TopicList::open(int index)
{
    TopicData data{.selindex = index};
    for (const TopicRow &topic : topics()) {
        data.selitems.append(topic.key);
        data.titles.append(topic.title);
    }
    if (index >= 0 && index < data.selitems.size())
        push(destinationOf(data));
}

QUrl TopicList::icon(const char *name)
{
    return assetUrl(u"assets/images/settings/%1.png"_s.arg(QLatin1StringView(name)));
}

#include "components/topics/TopicList.h"

#include "components/Viewport.h"

using namespace Qt::StringLiterals;

void TopicList::open(int index)
{
    QStringList keys;
    for (const TopicRow &topic : topics())
        keys.append(topic.key);
    if (index >= 0 && index < keys.size())
        push(destinationOf({.selindex = index, .selitems = keys}));
}

QUrl TopicList::icon(const char *name)
{
    return assetUrl(u"assets/images/settings/%1.png"_s.arg(QLatin1StringView(name)));
}

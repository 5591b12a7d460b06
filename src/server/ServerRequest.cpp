/*
 * Describes calls to the sync server, turns them into HTTP and checks whether an answer belongs to
 * them. The factory methods fill in method, path, fields and the expected kind of answer. Paths
 * are percent-encoded when they are built, but field values stay plain until `toHttp` encodes
 * them. For record uploads, kind and key are kept beside the fields so that `isAnsweredBy` can
 * match the confirmation.
 */
#include "server/ServerRequest.h"

#include "services/StaticUtils.h"

using namespace Qt::StringLiterals;
using StaticUtils::escapedForUpload;

namespace {

/// A local key holds whatever the user typed, so it is encoded into one segment.
QString recordPath(const QString &folder, const QString &key)
{
    // Slashes are encoded as well: the key `__LOCAL__Run/Walk` becomes `__LOCAL__Run%2FWalk.xml`.
    return folder + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(key)) + u".xml"_s;
}

/// Sent even when empty, so that a server which keeps the fields it is not sent still clears the text.
void markPresent(decltype(ServerRequest::fields) &fields)
{
    for (auto &[name, value] : fields) {
        // Qt tells a null string from an empty one, and `toHttp` drops the null one. Converting ""
        // gives an empty string that is not null, so the field goes out as `name=`.
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            value = QString::fromLatin1("");
    }
}

// Shared by categories, rituals and logs; a record needs only `key` and `onserver`. One marked as
// deleted becomes a DELETE without fields, any other a PUT with its key as the first field.
template <class Record>
ServerRequest recordRequest(const QString &folder, const QString &kind, const Record &record,
                            const decltype(ServerRequest::fields) &fields)
{
    const bool deleted = record.onserver == SyncState::Deleted;
    ServerRequest request{.method = deleted ? "DELETE" : "PUT",
                          .path = recordPath(folder, record.key),
                          .expect = ServerRequest::Expect::Confirmation,
                          .kind = kind,
                          .key = record.key};
    if (!deleted)
        request.fields = decltype(request.fields){{"key", record.key}} + fields;
    markPresent(request.fields);
    return request;
}

} // namespace

HttpRequest ServerRequest::toHttp(const QString &baseUrl) const
{
    // Not QUrlQuery, which leaves "+" and "%41" as they are.
    QByteArrayList pairs;
    for (const auto &[name, value] : fields) {
        // Only what is absent is left out.
        if (const QString text = value.toString(); value.isValid() && !text.isNull())
            pairs.append(name + ('=' + QUrl::toPercentEncoding(text)));
    }
    const QByteArray form = pairs.join('&');
    // The path already holds percent escapes, so it is joined as bytes and parsed as encoded;
    // encoding it again would turn `%2F` into `%252F`.
    const QByteArray address = QUrl(baseUrl).toEncoded() + path.toLatin1();

    // A GET carries the fields as its query, and other methods carry them as a form in the body.
    if (method == "GET")
        return {.method = method, .url = QUrl::fromEncoded(form.isEmpty() ? address : address + '?' + form)};
    return {.method = method,
            .url = QUrl::fromEncoded(address),
            .contentType = "application/x-www-form-urlencoded",
            .body = form};
}

bool ServerRequest::isAnsweredBy(const ServerAnswer &answer) const
{
    using Type = ServerAnswer::Type;
    switch (expect) {
    case Expect::Entities:
        return answer.type == Type::Entities;
    case Expect::Confirmation:
        // A record uploaded under a local key may be confirmed under a new one, with the local key
        // in `oldkey`; then `oldkey` must match. An `oldkey` of at most one character counts as
        // absent, and `key` itself is compared.
        return answer.type == (method == "DELETE" ? Type::Delete : Type::Update) && answer.kind == kind &&
               !answer.key.isEmpty() && (answer.oldkey.size() > 1 ? answer.oldkey : answer.key) == key;
    case Expect::AnyButRefusal:
        return !answer.isRefusal();
    }
    return false;
}

QString ServerRequest::description() const
{
    // With a key set, the path is cut to its folder, so the name within a local key stays out of
    // the text: `PUT goals` instead of `PUT goals/__LOCAL__Run.xml`.
    return QString::fromLatin1(method) + u' ' + (key.isEmpty() ? path : path.section(u'/', 0, 0));
}

ServerRequest ServerRequest::upload(const CategoryVO &category)
{
    return recordRequest(u"categories"_s, u"Category"_s, category,
                         {{"name", category.name},
                          {"description", escapedForUpload(category.description)},
                          {"myorder", category.myorder}});
}

ServerRequest ServerRequest::upload(const GoalVO &goal)
{
    return recordRequest(u"goals"_s, u"Goal"_s, goal,
                         {{"name", goal.name},
                          {"shortname", goal.shortname},
                          {"description", escapedForUpload(goal.description)},
                          {"reason", escapedForUpload(goal.reason)},
                          {"categorykey", goal.categorykey},
                          {"categoryname", goal.categoryname},
                          {"numperweek", goal.numperweek},
                          {"dowtarget", goal.dowtarget.mask()},
                          {"deactive", goal.deactive},
                          {"myorder", goal.myorder}});
}

ServerRequest ServerRequest::upload(const GoalLogVO &log)
{
    // An awesome log goes to its own folder with week and value only, without the fixed ritual key
    // and name.
    if (log.isAwesome())
        return recordRequest(u"awesomes"_s, u"Awesome"_s, log, {{"week", log.week}, {"value", log.value.bits()}});
    return recordRequest(
        u"goallogs"_s, u"Goallog"_s, log,
        {{"goalkey", log.goalkey}, {"goalname", log.goalname}, {"week", log.week}, {"value", log.value.bits()}});
}

ServerRequest ServerRequest::comment(const CommentEvent &event)
{
    const CommentVO &comment = event.commentvo;
    const QString path = recordPath(u"comments"_s, comment.key);
    // Leaves before any fields are added, since the path alone names the comment.
    if (event.type == CommentEvent::POSTDELETECOMMENT)
        return {.method = "DELETE", .path = path, .expect = Expect::AnyButRefusal};
    // A new comment is posted to the collection, with its key only among the fields; any other
    // event type here puts to the comment's own path.
    const bool isNew = event.type == CommentEvent::POSTNEWCOMMENT;
    ServerRequest request{
        .method = isNew ? "POST" : "PUT",
        .path = isNew ? u"comments.xml"_s : path,
        .fields = {{"key", comment.key}, {"comment", comment.comment}, {"week", comment.week}, {"dow", comment.dow}},
        .expect = Expect::AnyButRefusal};
    markPresent(request.fields);
    return request;
}

ServerRequest ServerRequest::download(const QString &path, const DatabaseSyncEvent &event)
{
    // A positive end week asks for a range of weeks; with 0 or less the weeks are ignored and
    // `lastupdate` is sent instead.
    if (event.weeknumend > 0)
        return {
            .method = "GET", .path = path, .fields = {{"weeknum", event.weeknum}, {"weeknumend", event.weeknumend}}};
    return {.method = "GET", .path = path, .fields = {{"lastupdate", event.lastupdate}}};
}

ServerRequest ServerRequest::login(const LoginEvent &event)
{
    // Any type other than SIGNUP signs in. The fields do not pass through `markPresent`, so a null
    // text is left out of the form, while an empty one is sent.
    return {.method = "POST",
            .path = event.type == LoginEvent::SIGNUP ? u"signup"_s : u"signin"_s,
            .fields = {{"user1", event.user1},
                       {"email1", event.email1},
                       {"pass1", event.pass1},
                       {"device1", event.device1},
                       {"mcode1", event.mcode1}}};
}

ServerRequest ServerRequest::setting(const QString &path, const char *field, const QVariant &value)
{
    // An invalid or null value is not marked present either, and would leave the body empty.
    return {.method = "POST", .path = path, .fields = {{field, value}}, .expect = Expect::AnyButRefusal};
}

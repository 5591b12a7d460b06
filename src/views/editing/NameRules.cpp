/*
 * Tests names and words the refusals. The first rule that fails decides the text, and no value
 * means that the name passes. Whether a name is in use is for the caller to find out, as nothing
 * here sees the lists.
 */
#include "views/editing/NameRules.h"

#include "records/Keys.h"
#include "services/StaticUtils.h"

using namespace Qt::StringLiterals;

namespace {

// The messages spell these limits out, so both must change together.
constexpr int SHORTEST_RITUAL = 3;
constexpr int LONGEST_RITUAL = 20;
constexpr int SHORTEST_CATEGORY = 2;

bool hasAngleBracket(const QString &name)
{
    // Relies on the encoder, called this way, giving an empty string when there is no bracket.
    return !StaticUtils::EncodeAngleBrackets(name, true).isEmpty();
}

QString alreadyUsed(const QString &what, const QString &name)
{
    // Both values go in at one pass, so a "%1" or "%2" within a name stays as typed.
    return u"%1 %2 has\nalready been used.\n\nPlease choose a unique name."_s.arg(what, name);
}

} // namespace

std::optional<QString> NameRules::ritualFault(const QString &name, bool taken)
{
    if (name.size() < SHORTEST_RITUAL)
        return u"Ritual Name must be at least\n3 characters in length."_s;
    // Counts UTF-16 units: 20 pass and 21 do not, and most emoji take two or more.
    if (name.size() > LONGEST_RITUAL)
        return u"Ritual Name has exceeded\nthe maximum 20 character length."_s;
    if (hasAngleBracket(name))
        return u"Ritual Name cannot contain\nthe > or < symbol."_s;
    // The awesome days are logged under this name; they and the ritual's logs would overwrite each other.
    if (taken || name == Keys::AWESOME_NAME)
        return alreadyUsed(u"Ritual Name"_s, name);
    return std::nullopt;
}

std::optional<QString> NameRules::categoryFault(const QString &name)
{
    if (name.size() < SHORTEST_CATEGORY)
        return u"Category Name myst be at least\n2 characters in length"_s;
    if (hasAngleBracket(name))
        return u"Category Name cannot contain\nthe > or < symbol."_s;
    return std::nullopt;
}

QString NameRules::categoryTaken(const QString &name)
{
    return alreadyUsed(u"Category"_s, name);
}

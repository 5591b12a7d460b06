#include "platform/UnitFiles.h"

using namespace Qt::StringLiterals;

namespace {

/// A notifier that nobody dismissed must not keep the next day's start from happening.
constexpr auto LONGEST_RUN = "23h"_L1;
constexpr char16_t FIRST_PRINTABLE = 0x20;
constexpr char16_t DELETE = 0x7f;

bool isControl(char16_t code)
{
    return code < FIRST_PRINTABLE || code == DELETE;
}

/// The program's path, which the manager reads for specifiers only.
QString quotedProgram(const QString &program)
{
    return u'"' + QString(program).replace(u"%"_s, u"%%"_s) + u'"';
}

} // namespace

bool UnitFiles::canStart(const QString &program)
{
    return std::none_of(program.cbegin(), program.cend(), [](QChar each) {
        return isControl(each.unicode()) || each == u'"' || each == u'\'' || each == u'\\';
    });
}

QString UnitFiles::quoted(const QString &argument)
{
    QString text = u"\""_s;
    for (const QChar each : argument) {
        const char16_t code = each.unicode();
        // The manager puts in its own values for specifiers and variables, and reads C escapes.
        if (code == u'%' || code == u'$')
            text += QString(2, each);
        else if (code == u'\\' || code == u'"')
            text += u'\\' + each;
        else if (isControl(code))
            text += u"\\x%1"_s.arg(int(code), 2, 16, QChar(u'0'));
        else
            text += each;
    }
    return text + u'"';
}

QString UnitFiles::timer(const QString &description, QTime time)
{
    // A firing that passed while the machine was off is not made up for, as in the program itself.
    return u"[Unit]\nDescription=%1\n\n[Timer]\nOnCalendar=*-*-* %2\nAccuracySec=1s\nPersistent=false\n\n"
           "[Install]\nWantedBy=timers.target\n"_s.arg(description, time.toString(u"HH:mm:00"));
}

QString UnitFiles::service(const QString &description, const QStringList &command)
{
    QStringList line{quotedProgram(command.value(0))};
    for (const QString &argument : command.mid(1))
        line.append(quoted(argument));
    return u"[Unit]\nDescription=%1\n\n[Service]\nType=exec\nExecStart=%2\nRuntimeMaxSec=%3\n"_s.arg(
        description, line.join(u' '), LONGEST_RUN);
}

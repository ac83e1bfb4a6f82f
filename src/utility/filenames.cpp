#include "filenames.h"

namespace utility {
namespace {

bool is_path_separator_or_control(QChar c)
{
    return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
}

bool is_leading_dot_or_blank(QChar c)
{
    return c == u'.' || c.isSpace();
}

} // namespace

FileNames::FileNames(QObject* parent)
    : QObject(parent)
{
}

QString FileNames::proposed_base_name(const QString& name, const QString& fallback)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name)
        safe.append(is_path_separator_or_control(c) ? QChar(u'_') : c);
    qsizetype first = 0;
    while (first < safe.size() && is_leading_dot_or_blank(safe.at(first)))
        ++first;
    safe.remove(0, first);
    return safe.isEmpty() ? fallback : safe;
}

QString FileNames::proposedBaseName(const QString& name, const QString& fallback) const
{
    return proposed_base_name(name, fallback);
}

} // namespace utility
